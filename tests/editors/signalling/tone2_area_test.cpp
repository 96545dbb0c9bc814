#include "editors/signalling/tone2_area.h"

#include <gtest/gtest.h>

#include "support/image_checks.h"

using test_support::Expect_Rows;
using test_support::Fill_Pattern;
using test_support::Row_Hex;
using test_support::Same_On_Second_Run;
using test_support::Same_Outside;

namespace {

const std::string kFF = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

TEST(Tone2Area, DefaultsWhateverTheAreaHeld) {
    Shared_State_Reset();
    Fill_Pattern(Radio_Mem);
    const MemTable before = Radio_Mem;
    Tone2_Default_Load();

    Expect_Rows(
        Radio_Mem,
        {
            {720, "BD 07 FF FF FF FF FF FF 64 04 FF FF FF FF FF FF"},  // code 1: 1981, 1124
            {722, "04 06 FF FF FF FF FF FF 68 06 FF FF FF FF FF FF"},  // code 3: 1540, 1640
            {731, "98 08 FF FF FF FF FF FF CA 03 FF FF FF FF FF FF"},  // code 12: 2200, 970
            {734, "86 06 FF FF FF FF FF FF 26 07 FF FF FF FF FF FF"},  // code 15: 1670, 1830
            {735, "3C 3C 1E FF FF FF FF FF FF FF FF FF FF FF FF FF"},
            {736, "00 01 01 04 02 02 08 03 03 09 00 04 FF FF FF FF"},
            {737, "00 01 01 04 02 02 08 03 03 09 00 04 FF FF FF FF"},
            {749, "00 01 01 04 02 02 08 03 03 09 00 04 FF FF FF FF"},
            {750, "09 00 04 08 03 03 04 02 02 00 01 01 FF FF FF FF"},
            {751, kFF},
            {752, "BD 07 64 04 AD 04 FB 04 B8 13 C1 22 A2 20 A3 1E"},
            {766, "78 05 FA 05 86 06 26 07 E7 1B 88 19 64 17 58 15"},  // 1400 1530 1670 1830
            {767, "3B FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},
        });
    for (int row = 723; row <= 730; ++row) EXPECT_EQ(Row_Hex(Radio_Mem, row), kFF) << row;
    for (int row = 738; row <= 748; ++row) EXPECT_EQ(Row_Hex(Radio_Mem, row), kFF) << row;
    for (int row = 754; row <= 764; ++row) EXPECT_EQ(Row_Hex(Radio_Mem, row), kFF) << row;
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, 720, 767));

    EXPECT_TRUE(Same_On_Second_Run(Radio_Mem, Tone2_Default_Load));
}

TEST(Tone2Area, StoresWriteOnlyTheirBytes) {
    Shared_State_Reset();
    Fill_Pattern(Radio_Mem);
    MemTable expected = Radio_Mem;

    Tone2_Freq_Store(tone2::kSetPage, 2, 3, 300);  // tone D of decode code 3
    expected[754][6] = 0x2C;
    expected[754][7] = 0x01;
    expected[754][14] = 0x35;
    expected[754][15] = 0x82;
    Tone2_Pair_Store(tone2::kEncPage, 4, 1000, 2000);  // encode code 5
    expected[724][0] = 0xE8;
    expected[724][1] = 0x03;
    expected[724][8] = 0xD0;
    expected[724][9] = 0x07;
    EXPECT_EQ(Radio_Mem, expected);
}

}  // namespace
