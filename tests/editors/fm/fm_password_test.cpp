// The FM transfer's password check: the box text against the radio's record.
#include "editors/fm/fm_password.h"

#include <gtest/gtest.h>

#include "model/shared_state.h"

namespace {

// A record with user password `user` and super password `super` (six bytes
// each, as given).
std::array<std::uint8_t, 17> Record(const std::string& user, const std::string& super) {
    std::array<std::uint8_t, 17> b{};
    for (int i = 0; i < 6; ++i) {
        b[i] = std::uint8_t(user[i]);
        b[6 + i] = std::uint8_t(super[i]);
    }
    for (int i = 12; i < 16; ++i) b[i] = 0xFF;
    return b;
}

TEST(FmPassword, BoxTextAgainstTheRecord) {
    const std::string ff(6, '\xFF');
    const struct {
        std::string user, super;
        std::u32string box;
        bool accepts;
    } cases[] = {
        // No user password: anything passes.
        {"      ", "888888", U"", true},
        {"      ", "888888", U"wrong", true},
        {ff, "888888", U"wrong", true},
        // User or super password.
        {"739514", "888888", U"739514", true},
        {"739514", "888888", U"888888", true},
        {"739514", "888888", U"  739514 ", true},  // blanks at the ends do not count
        {"739514", "888888", U"739515", false},
        {"739514", "888888", U"", false},
        {"ABC   ", "888888", U"ABC", true},      // padded with blanks
        {"ABC   ", "888888", U"abc", false},     // case counts
        {"739514", "888888", U"7395149", true},  // only six characters take part
        {"12 4  ", "888888", U"12 4", true},     // an inner blank is a blank
        // A character that is no byte never matches, not even by its low byte
        // (U+0137 ends in 0x37, the code of "7").
        {"739514", "888888",
         U"\u0137"
         "39514",
         false},
        {"      ", "      ", U"", true},
        {"\x01\x02\x03\x04\x05\x06", "888888", U"", false},
    };
    for (const auto& c : cases) {
        Shared_State_Reset();
        fm::PassWord_Asc_Fill(c.box);
        EXPECT_EQ(fm::PassWord_Accepts(Record(c.user, c.super), PassWord_Asc_Buf), c.accepts)
            << c.user << " / " << c.super << " / box of " << c.box.size();
    }
}

TEST(FmPassword, BufferIsPaddedAndLeavesTheRestAlone) {
    Shared_State_Reset();
    PassWord_Asc_Buf[6] = 99;
    fm::PassWord_Asc_Fill(U" ab ");
    const std::int16_t want[7] = {'a', 'b', ' ', ' ', ' ', ' ', 99};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PassWord_Asc_Buf[i], want[i]) << i;
    // Before any box text the buffer holds zeros: only a record without a
    // password passes.
    Shared_State_Reset();
    EXPECT_FALSE(fm::PassWord_Accepts(Record("739514", "888888"), PassWord_Asc_Buf));
}

}  // namespace
