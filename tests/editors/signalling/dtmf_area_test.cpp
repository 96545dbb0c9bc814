#include "editors/signalling/dtmf_area.h"

#include <gtest/gtest.h>

#include "support/image_checks.h"

using test_support::Expect_Rows;
using test_support::Fill_Pattern;
using test_support::Row_Hex;
using test_support::Same_On_Second_Run;
using test_support::Same_Outside;

namespace {

TEST(DtmfArea, DefaultsWhateverTheAreaHeld) {
    Shared_State_Reset();
    Fill_Pattern(Radio_Mem);
    const MemTable before = Radio_Mem;
    Dtmf_Default_Load();

    const std::string ff = " FF FF FF FF FF FF FF FF FF FF FF";
    Expect_Rows(Radio_Mem, {
                               {656, "02 00 02 00 02" + ff},
                               {670, "03 00 03 00 03" + ff},
                               {671, "03 03 FF FF FF" + ff},
                               {672, "02 00 02 FF FF" + ff},
                               {673, "03 00 03 FF FF" + ff},
                               {674, "01 01 09 FF FF" + ff},
                               {675, "05 00 05 FF FF" + ff},
                               {676, "06 06 06 FF FF" + ff},
                               {677, "07 07 07 FF FF" + ff},
                               {685, "06 00 06 00 06" + ff},
                               {686, "07 00 07 00 07" + ff},
                               {687, "01 1F 03 00 0A 0B 04 9F FF FF FF FF FF FF FF FF"},
                           });
    for (int row = 657; row <= 669; ++row)
        EXPECT_EQ(Row_Hex(Radio_Mem, row), "FF FF FF FF FF" + ff);
    for (int row = dtmf::kSpareFirst; row <= dtmf::kSpareLast; ++row)
        EXPECT_EQ(Row_Hex(Radio_Mem, row), "FF FF FF FF FF" + ff);
    for (int row = 656; row <= 687; ++row) EXPECT_EQ(Radio_Mem[row][16], before[row][16]);
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, 656, 687));

    EXPECT_TRUE(Same_On_Second_Run(Radio_Mem, Dtmf_Default_Load));
}

}  // namespace
