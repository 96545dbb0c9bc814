#include "editors/option/option_fields.h"

#include <cmath>
#include <cstdio>

#include "editors/option/option_lists.h"
#include "model/codecs.h"
#include "model/tone_tables.h"
#include "platform/numbers.h"

namespace {

bool Is_Digit_Byte(int v) { return v >= 0 && v <= 9; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
int Digit_Value(char c) { return Is_Digit(c) ? c - '0' : 0; }

}  // namespace

std::string Digit_Freq_Text(const std::int16_t* digits) {
    std::string s;
    for (int i = 0; i < 8; ++i) {
        if (i == 3) s += '.';
        if (Is_Digit_Byte(digits[i])) s += static_cast<char>('0' + digits[i]);
    }
    return s;
}

double Freq_Entry_Value(std::string_view text) {
    std::size_t end = 0;
    bool point = false;
    for (; end < text.size(); ++end) {
        if (text[end] == '.' && !point)
            point = true;
        else if (!Is_Digit(text[end]))
            break;
    }
    return platform::Val(text.substr(0, end));
}

std::optional<std::string> Freq_Entry_Text(double f) {
    if (!(f >= 0)) return std::nullopt;
    // In 10 Hz units first, so that 145.0125 is not read as 145.01249999.
    const long long units = std::llround(f * 100000.0);
    const long long mhz = units / 100000;
    if (mhz > 999) return std::nullopt;
    const int khz = static_cast<int>(units / 100 % 1000);
    const int below = static_cast<int>(units % 100) / 25 * 25;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03lld.%03d%02d", mhz, khz, below);
    return std::string(buf);
}

std::array<std::uint8_t, 8> Digit_Freq_Of(std::string_view text) {
    static constexpr int kChar[8] = {0, 1, 2, 4, 5, 6, 7, 8};  // character 3 is the point
    std::array<std::uint8_t, 8> d{};
    for (int i = 0; i < 8; ++i)
        d[i] = static_cast<std::size_t>(kChar[i]) < text.size() ? Digit_Value(text[kChar[i]]) : 0;
    return d;
}

List_Show Offset_Show(const std::int16_t* digits) {
    int khz = 0;
    for (int i = 0; i < 6; ++i) {
        if (!Is_Digit_Byte(digits[i])) return {-1, ""};
        khz = 10 * khz + digits[i];
    }
    if (khz % kOffsetStepKhz == 0 && khz / kOffsetStepKhz < kOffsetItems)
        return {khz / kOffsetStepKhz, ""};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%03dMHZ", khz / 1000, khz % 1000);
    return {-1, buf};
}

std::array<std::uint8_t, 6> Offset_Digits(std::string_view item) {
    const std::string s = platform::Trim(item);
    static constexpr int kChar[5] = {0, 1, 3, 4, 5};  // character 2 is the point
    std::array<std::uint8_t, 6> d{};                  // d[0], 100 MHz, stays 0
    for (int i = 0; i < 5; ++i)
        d[i + 1] = static_cast<std::size_t>(kChar[i]) < s.size() ? Digit_Value(s[kChar[i]]) : 0;
    return d;
}

List_Show Tone_Show(int lo, int hi) {
    if (lo < 0 || lo > 255 || hi < 0 || hi > 255) return {-1, ""};
    if ((lo == 0 && hi == 0) || lo == 0xFF || hi == 0xFF) return {0, ""};
    if (hi != 0) {
        const double hz = (hi * 256 + lo) / 10.0;
        std::string text = platform::Num_Text(hz);
        if (hz == std::floor(hz)) text += ".0";
        for (int k = 1; k <= kCtcssLast; ++k)
            if (Tone_Name[k] == text) return {k, ""};
        return {-1, text};
    }
    if (lo <= 2 * kDcsCount) return {lo + kCtcssLast, ""};
    return {-1, ""};
}

std::string Code_Field_Text(const std::int16_t* field) {
    std::string s;
    for (int i = 0; i < kCodeLen; ++i) s += Cov_Code2Dtmf(field[i]);
    return s;
}

std::array<std::uint8_t, kCodeLen> Code_Field_Bytes(std::string_view text) {
    std::array<std::uint8_t, kCodeLen> f;
    f.fill(0xFF);
    std::size_t n = 0;
    for (char c : text)
        if (n < f.size() && Is_Dtmf_Char(c))
            f[n++] = static_cast<std::uint8_t>(Cov_Dtmf2Code(std::string(1, c)));
    return f;
}

std::string Pon_Field_Text(const std::int16_t* field) {
    std::string s;
    for (int i = 0; i < kPonLen; ++i) s += Cov_Code2Char(field[i]);
    return platform::Trim(s);
}

std::array<std::uint8_t, kPonLen> Pon_Field_Bytes(std::string_view text) {
    std::array<std::uint8_t, kPonLen> f;
    f.fill(' ');
    std::string s = platform::Trim(text);
    if (s.size() > f.size()) s.resize(f.size());
    const std::size_t g = (f.size() - s.size()) / 2;
    for (std::size_t i = 0; i < s.size(); ++i) f[g + i] = Cov_Char2Code(std::string(1, s[i]));
    return f;
}

Ani_Fault Ani_Check(std::string_view text) {
    const std::string t = platform::Trim(text);
    if (t.size() < 3 || t.size() > 5) return Ani_Fault::Length;
    // The range is checked on the text, character by character: "0000"
    // sorts before "00000", "12A" between the two limits.
    if (t < "00000" || t > "99999") return Ani_Fault::Range;
    return Ani_Fault::None;
}
