#include "editors/adjust/adj_area.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/image_checks.h"

using test_support::Expect_Rows;
using test_support::Fill_Pattern;
using test_support::Row_Hex;

namespace {

class AdjArea : public ::testing::Test {
  protected:
    void SetUp() override { Shared_State_Reset(); }
};

TEST_F(AdjArea, DefaultsAtStartUp) {
    Adj_Default_Load();

    Expect_Rows(Adj_Default,
                {
                    {0, "3C 3C 3C 3C 3C 3C 3C 3C 3C 3C 3C 3C 3C 3C 3C 3C"},  // 60
                    {1, "32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32"},  // 50
                    {2, "28 28 28 28 28 28 28 28 28 28 28 28 28 28 28 28"},  // 40
                    {3, "3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F"},  // 63
                    {4, "1E 1E 1E 1E 1E 1E 1E 1E 1E 1E 1E 1E 1E 1E 1E 1E"},  // 30
                    {5, "14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14"},  // 20
                    {6, "0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A"},  // 10
                    {7, "0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F 0F"},  // 15
                    {8, "26 23 24 25 26 27 29 2B 2D 30 30 30 30 30 30 30"},
                    {9, "08 08 08 05 05 05 02 02 00 00 00 00 00 00 00 00"},
                    {10, "26 1F 20 21 22 23 24 25 27 29 29 29 29 29 29 29"},
                    {11, "01 01 01 01 00 00 00 00 00 00 00 00 00 00 00 00"},
                    {12, "26 1F 20 21 22 23 24 25 27 29 29 29 29 29 29 29"},
                    {13, "01 01 01 01 00 00 00 00 00 00 00 00 00 00 00 00"},
                    {14, "26 1F 20 21 22 23 24 25 27 29 29 29 29 29 29 29"},
                    {15, "01 01 01 01 00 00 00 00 00 00 00 00 00 00 00 00"},
                    {16, "3C 15 10 09 0F 0F 0F 0C 0C 02 02 02 03 32 00 00"},
                    {24, "01 03 00 01 07 09 00 01 00 00 00 00 00 00 00 00"},  // 130..179
                    {25, "02 00 00 02 07 00 00 01 00 00 00 00 00 00 00 00"},  // 200..270
                    {26, "04 00 00 04 08 00 00 01 00 00 00 00 00 00 00 00"},  // 400..480
                    {27, "03 05 00 03 09 00 00 01 00 00 00 00 00 00 00 00"},  // 350..390
                });
    for (int row : {17, 18, 19, 20, 21, 22, 23, 28, 29, 30, 32})
        EXPECT_EQ(Row_Hex(Adj_Default, row), Row_Hex(AdjTable{}, 0)) << row;

    // Passwords: six digit characters each, no blank; then 00 00 01 12.
    for (int c = 0; c < 12; ++c) {
        EXPECT_GE(Adj_Default[adj::kPassWordRow][c], '0') << c;
        EXPECT_LE(Adj_Default[adj::kPassWordRow][c], '9') << c;
    }
    EXPECT_EQ(Adj_Default[31][adj::kUserPassWord], kDefaultUserPassWord[0]);
    EXPECT_EQ(Adj_Default[31][adj::kSuperPassWord + 5], kDefaultSuperPassWord[5]);
    EXPECT_EQ(Row_Hex(Adj_Default, 31).substr(36), "00 00 01 12");
    for (int r = 0; r < kAdjRows; ++r) EXPECT_EQ(Adj_Default[r][16], 0);

    const std::int16_t* rows_by_name[] = {&Row_Sq_VHF,     &Row_SqOfs_VHF, &Row_Sq_UHF0,
                                          &Row_SqOfs_UHF0, &Row_Sq_UHF1,   &Row_SqOfs_UHF1,
                                          &Row_Sq_UHF2,    &Row_SqOfs_UHF2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(*rows_by_name[i], 8 + i);
    EXPECT_EQ(Adj_Work, AdjTable{});  // the loader leaves the working table alone
}

TEST_F(AdjArea, LoaderWritesOnlyItsElementsAndCopyTakesRowsZeroToThirtyOne) {
    Fill_Pattern(Adj_Default);
    const AdjTable before = Adj_Default;
    Adj_Default_Load();
    const AdjTable once = Adj_Default;

    for (int r = 0; r < kAdjRows; ++r) {
        for (int c = 0; c < kMemCols; ++c) {
            const bool band = r >= 24 && r <= 27 && (c <= 5 || c == 7);
            const bool written = c < 16 && (r <= 16 || band || (r == 31 && c != 12 && c != 13));
            if (!written) {
                EXPECT_EQ(Adj_Default[r][c], before[r][c]) << r << "," << c;
            }
        }
    }
    Adj_Default_Load();
    EXPECT_EQ(Adj_Default, once);

    Fill_Pattern(Adj_Work);
    const AdjTable work_before = Adj_Work;
    Adj_Work_From_Default();
    for (int r = 0; r < kAdjRows; ++r) {
        for (int c = 0; c < kMemCols; ++c) {
            EXPECT_EQ(Adj_Work[r][c], (r < 32 && c < 16) ? Adj_Default[r][c] : work_before[r][c])
                << r << "," << c;
        }
    }
}

}  // namespace
