#include "editors/fm/fm_area.h"

#include <gtest/gtest.h>

#include "support/image_checks.h"

using test_support::Fill_Pattern;
using test_support::Row_Hex;
using test_support::Same_On_Second_Run;
using test_support::Same_Outside;

namespace {

TEST(FmArea, DefaultsOverwriteEveryRecord) {
    Shared_State_Reset();
    Fill_Pattern(Radio_Mem);  // edited channels and other areas alike
    const MemTable before = Radio_Mem;
    FM_Default_Load();

    const std::string empty = "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF";
    const std::string rows[16] = {
        "00 08 08 09 00 00 00 00 51 5A 4E 45 57 FF FF FF",  // 88.9 QZNEW
        "00 09 00 04 00 00 00 00 43 43 54 56 31 FF FF FF",  // 90.4 CCTV1
        empty,
        "00 09 02 03 00 00 00 00 4A 54 5A 53 32 FF FF FF",  // 92.3 JTZS2
        empty,
        "00 09 05 05 00 00 00 00 51 5A 42 42 43 FF FF FF",  // 95.5 QZBBC
        empty,
        "00 09 06 09 00 00 00 00 43 43 54 56 34 FF FF FF",  // 96.9 CCTV4
        empty,
        "00 09 08 03 00 00 00 00 46 4A 51 58 FF FF FF FF",  // 98.3 FJQX from byte 8
        empty,
        "01 00 03 09 00 00 00 00 43 43 54 56 36 FF FF FF",  // 103.9 CCTV6
        empty,
        "01 00 00 07 00 00 00 00 44 4E 5A 53 33 FF FF FF",  // 100.7 DNZS3
        empty,
        "01 00 05 09 00 00 00 00 43 43 54 56 39 FF FF FF",  // 105.9 CCTV9
    };
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(Row_Hex(Radio_Mem, 768 + ch), rows[ch]) << ch;
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, 768, 783));
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(Radio_Mem[768 + ch][16], before[768 + ch][16]);

    EXPECT_TRUE(Same_On_Second_Run(Radio_Mem, FM_Default_Load));
}

TEST(FmArea, FrequencyDigitsAreCutBelowTenHertz) {
    const struct {
        double mhz;
        std::string hex;
    } cases[] = {
        {95.5, "00 09 05 05 00 00 00 00"},
        {87.0, "00 08 07 00 00 00 00 00"},
        {87.02, "00 08 07 00 02 00 00 00"},  // held as 87.01999...
        {1.13, "00 00 01 01 03 00 00 00"},
        {107.95, "01 00 07 09 05 00 00 00"},
        {146.123456, "01 04 06 01 02 03 04 05"},  // sixth decimal dropped
        {146.123459, "01 04 06 01 02 03 04 05"},  // not rounded up
        {999.99999, "09 09 09 09 09 09 09 09"},
        {0, "00 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        FM_Freq_Store(c.mhz, 4);
        EXPECT_EQ(Row_Hex(Radio_Mem, 772).substr(0, 23), c.hex) << c.mhz;
    }
}

TEST(FmArea, NameStoreTrimsAndLeavesTheRest) {
    Shared_State_Reset();
    for (int c = 8; c < 16; ++c) Radio_Mem[770][c] = 0xFF;
    Radio_Mem[770][0] = 7;
    FM_Name_Store("  ab1 ", 2);
    EXPECT_EQ(Row_Hex(Radio_Mem, 770), "07 00 00 00 00 00 00 00 61 62 31 FF FF FF FF FF");
    FM_Name_Store("ABCDEFGHIJ", 2);  // no more than the eight name bytes
    EXPECT_EQ(Row_Hex(Radio_Mem, 770), "07 00 00 00 00 00 00 00 41 42 43 44 45 46 47 48");
    EXPECT_EQ(Radio_Mem[771][0], 0);
}

}  // namespace
