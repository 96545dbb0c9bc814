#include "editors/fm/fm_password.h"

#include "model/shared_state.h"

namespace fm {

namespace {

constexpr int kUser = 0, kSuper = 6;

bool All(const std::array<std::uint8_t, 17>& block, int value) {
    for (int i = kUser; i < kUser + kPassLen; ++i)
        if (block[i] != value) return false;
    return true;
}

bool Matches(const std::array<std::uint8_t, 17>& block, int first,
             const std::array<std::int16_t, 17>& asc) {
    for (int i = 0; i < kPassLen; ++i)
        if (block[first + i] != asc[i]) return false;
    return true;
}

}  // namespace

void PassWord_Asc_Fill(const std::u32string& box_text) {
    std::size_t b = box_text.find_first_not_of(U' ');
    std::size_t e = box_text.find_last_not_of(U' ');
    const std::u32string text = b == std::u32string::npos ? U"" : box_text.substr(b, e - b + 1);
    for (int i = 0; i < kPassLen; ++i) {
        const char32_t c = i < int(text.size()) ? text[i] : U' ';
        PassWord_Asc_Buf[i] = c <= 0xFF ? std::int16_t(c) : std::int16_t(-1);
    }
}

bool PassWord_Accepts(const std::array<std::uint8_t, 17>& block,
                      const std::array<std::int16_t, 17>& asc) {
    if (All(block, 0x20) || All(block, 0xFF)) return true;
    return Matches(block, kUser, asc) || Matches(block, kSuper, asc);
}

}  // namespace fm
