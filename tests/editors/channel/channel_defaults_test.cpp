#include "editors/channel/channel_defaults.h"

#include <gtest/gtest.h>

#include "model/shared_state.h"
#include "support/image_checks.h"

using test_support::Expect_Rows;
using test_support::Fill_Pattern;
using test_support::Row_Hex;
using test_support::Same_On_Second_Run;
using test_support::Same_Outside;

namespace {

TEST(ChannelDefaults, EightChannelsWhateverTheAreaHeld) {
    Shared_State_Reset();
    Fill_Pattern(Radio_Mem);  // names included: a name of channel 10 stays in row 266
    const MemTable before = Radio_Mem;
    Chann_Default_Load();

    Expect_Rows(Radio_Mem,
                {
                    {0, "00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 00 04"},    // 155.025, 67.0
                    {1, "00 00 61 13 00 00 61 13 E8 03 E8 03 00 00 00 04"},    // 136.1, 100.0
                    {2, "00 50 39 17 00 50 39 17 F9 04 F9 04 00 00 00 04"},    // 173.95, 127.3
                    {3, "00 25 00 40 00 25 00 40 F3 07 F3 07 00 00 00 04"},    // 400.025, 203.5
                    {4, "00 50 99 47 00 50 99 47 FF FF FF FF 00 00 00 04"},    // 479.95, off
                    {5, "00 00 65 43 00 00 65 43 C7 09 C7 09 00 00 00 04"},    // 436.5, 250.3
                    {6, "00 00 55 15 00 00 55 15 D2 00 D2 00 00 00 00 04"},    // 155.5, D754I
                    {199, "00 25 06 48 00 25 06 48 FF FF FF FF 00 00 00 04"},  // 480.625, off
                });
    for (int row = 7; row <= 198; ++row)
        EXPECT_EQ(Row_Hex(Radio_Mem, row), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    for (int row = 0; row <= 199; ++row) EXPECT_EQ(Radio_Mem[row][16], before[row][16]);
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, 0, 199));

    EXPECT_TRUE(Same_On_Second_Run(Radio_Mem, Chann_Default_Load));
}

TEST(ChannelDefaults, CtcssStore) {
    Shared_State_Reset();
    const struct {
        const char* text;
        int low, high;  // -1: left as it was (0x11)
    } cases[] = {
        {"67.0", 0x9E, 0x02}, {"127.3", 0xF9, 0x04},  {"250.3", 0xC7, 0x09}, {"FF", 0xFF, 0xFF},
        {"0", -1, -1},        {"255", -1, -1},        {"300", -1, -1},       {"-5", -1, -1},
        {"abc", -1, -1},      {"127.96", 0x00, 0x05},  // 1280: the low byte carries into the high
                                                       // byte
    };
    for (const auto& c : cases) {
        Radio_Mem[9][8] = Radio_Mem[9][9] = 0x11;
        Ctcss_Store(c.text, 9, 8);
        EXPECT_EQ(Radio_Mem[9][8], c.low < 0 ? 0x11 : c.low) << c.text;
        EXPECT_EQ(Radio_Mem[9][9], c.high < 0 ? 0x11 : c.high) << c.text;
        EXPECT_EQ(Radio_Mem[9][7], 0) << c.text;
        EXPECT_EQ(Radio_Mem[9][10], 0) << c.text;
    }
}

}  // namespace
