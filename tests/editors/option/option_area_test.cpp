#include "editors/option/option_area.h"

#include <gtest/gtest.h>

#include <set>

#include "model/mem_rows.h"
#include "support/image_checks.h"

using test_support::Expect_Rows;
using test_support::Fill_Pattern;
using test_support::Same_On_Second_Run;
using test_support::Same_Outside;

namespace {

const std::string kFF = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
const std::string k00 = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
const std::string k20 = "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20";

class OptionArea : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();
        Opt_Buf = {};
        Opt_Addr_Init();
    }
};

TEST_F(OptionArea, EntriesHoldTheirOffsets) {
    const struct {
        std::int16_t& pos;
        int offset;
    } cases[] = {
        {Pos_Tdr, 0x00},         {Pos_Sql, 0x02},       {Pos_Tot, 0x05},     {Pos_Dtmfst, 0x0E},
        {Pos_Emc_Tp, 0x17},      {Pos_Ring, 0x19},      {Pos_MDF_D, 0x1E},   {Pos_Language, 0x1F},
        {Pos_Stat2_Bc, 0x28},    {Pos_Tx_Disp, 0x2B},   {Pos_ANI_L, 0x31},   {Pos_Dtmf_Gain, 0x38},
        {Pos_Killed_En, 0x3B},   {Pos_Byte_84, 0x84},   {Pos_Byte_85, 0x85}, {Pos_ANI, 0xD0},
        {Pos_PttId_Begin, 0xE0}, {Pos_PttId_End, 0xF0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.pos, c.offset);

    // One entry for every offset 0x00..0x3B, 0x84 and 0x85, and no other.
    std::set<int> expected{0x84, 0x85}, offsets;
    for (int k = 0x00; k <= 0x3B; ++k) expected.insert(k);
    for (const auto& s : Opt_Settings) {
        EXPECT_EQ(*s.pos, s.offset);
        offsets.insert(*s.pos);
    }
    EXPECT_EQ(offsets, expected);
}

TEST_F(OptionArea, DefaultsAtStartUp) {
    Rows_Fill(Radio_Mem, 0, kMemRows - 1, 255);
    const MemTable before = Radio_Mem;
    Option_Default_Load();

    Expect_Rows(Radio_Mem,
                {
                    {224, "00 03 05 00 00 03 00 00 00 01 00 00 00 00 03 00"},
                    {225, "01 00 00 00 00 05 00 02 00 03 00 00 01 02 00 00"},
                    {226, "00 01 03 05 00 01 00 04 00 04 02 00 00 00 00 00"},
                    {227, "00 02 02 00 0A 01 05 00 14 00 01 00 00 00 00 00"},
                    {228, k00},
                    {229, k00},
                    {230, k00},
                    {231, k00},
                    {232, "00 00 00 00 1F 01 00 00 00 00 00 00 00 00 00 00"},
                    {233, k00},
                    {234, k00},
                    {235, k00},
                    {236, k00},
                    {237, "08 00 08 00 08 FF FF FF FF FF FF FF FF FF FF FF"},
                    {238, "01 02 03 04 05 FF FF FF FF FF FF FF FF FF FF FF"},
                    {239, "09 08 07 06 05 FF FF FF FF FF FF FF FF FF FF FF"},
                    {240, "01 03 06 00 02 05 00 00 00 01 00 06 05 05 00 00"},  // A 136.025
                    {241, "00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF"},
                    {242, "02 04 05 06 02 05 00 00 00 00 01 06 02 05 00 00"},  // B 245.625
                    {243, "00 00 00 00 0E 00 00 00 00 00 00 00 FF FF FF FF"},  // signal code 15
                    {244, "03 05 00 00 02 05 00 00 00 01 00 06 05 05 00 00"},  // C 350.025
                    {245, "00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF"},
                    {246, "04 06 00 06 02 05 00 00 00 00 01 06 02 05 00 00"},  // D 460.625
                    {247, "00 00 00 00 0E 00 00 00 00 00 00 00 FF FF FF FF"},
                    {248, k20},
                    {249, "57 45 4C 43 4F 4D 45 21 20 20 20 20 20 20 20 20"},  // WELCOME!
                    {250, k20},
                    {251, "20 20 20 20 20 20 20 20 55 4C 56 41 52 44 2D 32"},  // ULVARD-2
                    {252, kFF},
                    {253, kFF},
                    {254, kFF},
                    {255, kFF},
                });
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, 224, 251));
    for (int i = 0; i < 256; ++i) EXPECT_EQ(Opt_Buf[i], Opt_Mem(i)) << "offset " << i;
}

// The Default button after a read: the settings, code fields, records and
// texts get their defaults, everything without a default keeps the radio's bytes.
TEST_F(OptionArea, DefaultKeepsBytesWithoutDefaultAndIsIdempotent) {
    Fill_Pattern(Radio_Mem);
    for (int i = 0; i < 256; ++i) Opt_Buf[i] = Opt_Mem(i);  // the window's refresh
    const MemTable read = Radio_Mem;

    Option_Default_Load();
    EXPECT_TRUE(Same_Outside(read, Radio_Mem, 224, 251));
    for (int i = 0x3C; i <= 0xCF; ++i) {
        if (i == 0x84 || i == 0x85) continue;
        EXPECT_EQ(Opt_Mem(i), read[224 + i / 16][i % 16]) << "offset " << i;
    }
    EXPECT_EQ(Opt_Mem(Pos_Tot), 3);
    EXPECT_EQ(Opt_Mem(Pos_Byte_84), 31);
    EXPECT_EQ(Opt_Mem(Pos_PttId_End + 4), 5);
    EXPECT_EQ(Opt_Mem(Pos_PttId_End + 5), 255);
    for (int rec = 0; rec < opt::kVfoRecs; ++rec) {
        EXPECT_EQ(Vfo_Mem(rec, Vfo_Step), 0);
        for (int b = 28; b < 32; ++b)
            EXPECT_EQ(Vfo_Mem(rec, b), read[240 + 2 * rec + 1][b - 16]) << rec << " " << b;
    }
    EXPECT_EQ(Pon_Mem(2, 7), '!');
    EXPECT_EQ(Pon_Mem(opt::kPonIdleField, 0), 'U');

    EXPECT_TRUE(Same_On_Second_Run(Radio_Mem, Option_Default_Load));
}

}  // namespace
