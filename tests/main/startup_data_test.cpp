#include "main/startup_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "editors/option/option_area.h"
#include "model/image_file.h"
#include "model/mem_rows.h"
#include "support/image_checks.h"

using test_support::Expect_Rows;
using test_support::Row_Hex;

namespace {

const std::string kFF = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

class StartupData : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();  // a freshly started process
        Opt_Buf = {};
        Opt_Addr_Init();  // the main window's table step
        Startup_Data_Load();
    }
};

TEST_F(StartupData, EveryAreaHoldsItsDefaultsAndTheRestIs255) {
    Expect_Rows(
        Radio_Mem,
        {
            {0, "00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 00 04"},    // channel 0
            {7, kFF},                                                  // empty channel
            {199, "00 25 06 48 00 25 06 48 FF FF FF FF 00 00 00 04"},  // channel 199
            {224, "00 03 05 00 00 03 00 00 00 01 00 00 00 00 03 00"},  // option block
            {228, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},  // no entry: Opt_Buf's 0
            {237, "08 00 08 00 08 FF FF FF FF FF FF FF FF FF FF FF"},  // ANI 80808
            {241, "00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF"},  // record A, bytes 16..31
            {249, "57 45 4C 43 4F 4D 45 21 20 20 20 20 20 20 20 20"},  // WELCOME!
            {256, kFF},                                                // name of channel 0
            {512, "BD 64 AD FB 4E A6 04 68 D3 44 60 A2 C7 DF 3E 1F"},  // CCIR1 frequency lows
            {527, kFF},                                                // no 16th standard
            {576, "08 0A 0E FF FF FF FF FF FF FF FF FF FF FF FF FF"},  // CCIR1 record
            {592, "01 02 03 04 05 03 04 05 06 07 05 06 07 08 09 00"},  // 5-tone entry 1
            {607, "14 14 14 00 FF FF FF FF 00 01 06 3B FF FF FF FF"},  // 5-tone settings
            {687, "01 1F 03 00 0A 0B 04 9F FF FF FF FF FF FF FF FF"},  // DTMF control
            {752, "BD 07 64 04 AD 04 FB 04 B8 13 C1 22 A2 20 A3 1E"},  // 2-tone set of code 1
            {767, "3B FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},  // 2-tone reset time
            {768, "00 08 08 09 00 00 00 00 51 5A 4E 45 57 FF FF FF"},  // FM 88.9 QZNEW
            {770, "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF"},  // empty FM record
        });
    for (int row : {200, 223, 252, 255, 455, 456, 511, 591, 608, 655, 688, 719, 784, 787, 1024})
        EXPECT_EQ(Row_Hex(Radio_Mem, row), kFF) << "row " << row;
    for (int row = 0; row < kMemRows; ++row) EXPECT_EQ(Radio_Mem[row][16], 0) << row;
}

TEST_F(StartupData, AdjustmentWorkingTableIsTheDefaults) {
    for (int r = 0; r < kAdjRows; ++r) {
        for (int c = 0; c < kMemCols; ++c) {
            EXPECT_EQ(Adj_Work[r][c], (r < 32 && c < 16) ? Adj_Default[r][c] : 0) << r << "," << c;
        }
    }
    EXPECT_EQ(Adj_Work[0][0], 60);
    EXPECT_EQ(Adj_Work[7][15], 15);
    EXPECT_EQ(Adj_Work[24][7], 1);
    EXPECT_EQ(Adj_Work[31][15], 18);
}

TEST_F(StartupData, SavedImageReadsBackUnchanged) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("startup_image_" + std::to_string(getpid()) + ".dat");
    const MemTable image = Radio_Mem;
    const AdjTable adj = Adj_Work;
    ASSERT_TRUE(Image_File_Save(path.string()).ok());
    Rows_Fill(Radio_Mem, 0, kMemRows - 1, 0);
    ASSERT_TRUE(Image_File_Load(path.string()).ok());
    std::filesystem::remove(path);
    EXPECT_EQ(Radio_Mem, image);
    EXPECT_EQ(Adj_Work, adj);
}

}  // namespace
