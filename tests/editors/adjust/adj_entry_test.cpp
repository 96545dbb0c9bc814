// The entry rules of the adjustment editor: numeric boxes, passwords and
// band limits.
#include "editors/adjust/adj_entry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AdjEntry, NumericBoxTakesDigitsUpToItsMaximum) {
    struct Case {
        const char* text;
        int max;
        std::optional<int> stored;
    } cases[] = {
        {"63", 63, 63},       {"063", 63, 63},   {" 7 ", 63, 7},        {"", 63, 0},
        {"  ", 63, 0},        {"64", 63, {}},    {"257", 63, {}},       {"6a", 63, {}},
        {"6.5", 63, {}},      {"-1", 63, {}},    {"1 2", 63, {}},       {"100", 100, 100},
        {"101", 100, {}},     {"10", 10, 10},    {"11", 10, {}},
        {"000000000000000000000000063", 63, 63}, {"99999999999999999999999", 100, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(adj::Num_Entry(c.text, c.max), c.stored) << c.text;
}

TEST(AdjEntry, PassWordIsCentredInItsSlotAndOtherBytesStay) {
    struct Case {
        const char* text;
        std::vector<int> cells;
    } cases[] = {
        {"", {32, 32, 32, 32, 32, 32}},
        {"A", {32, 32, 65, 32, 32, 32}},
        {"AB", {32, 32, 65, 66, 32, 32}},
        {"123", {32, 49, 50, 51, 32, 32}},
        {"1234", {32, 49, 50, 51, 52, 32}},
        {"12345", {49, 50, 51, 52, 53, 32}},
        {"123456", {49, 50, 51, 52, 53, 54}},
        {"1234567", {49, 50, 51, 52, 53, 54}},
        {"  ab  ", {32, 32, 65, 66, 32, 32}},
        {"+-", {32, 32, 43, 45, 32, 32}},
        {"A B", {32, 65, 11, 66, 32, 32}},  // no blank inside is a radio character
        {"a#", {32, 32, 65, 11, 32, 32}},
    };
    for (int slot : {adj::kUserPassWord, adj::kSuperPassWord})
        for (const auto& c : cases) {
            AdjTable t{};
            for (auto& row : t) row.fill(7);
            adj::PassWord_Put(t, slot, c.text);
            AdjTable want{};
            for (auto& row : want) row.fill(7);
            for (int k = 0; k < 6; ++k) want[31][slot + k] = c.cells[k];
            EXPECT_EQ(t, want) << c.text << " slot " << slot;
        }
}

TEST(AdjEntry, PassWordShowsItsCharactersWithoutPadding) {
    struct Case {
        std::vector<int> cells;
        const char* shown;
    } cases[] = {
        {{49, 50, 51, 52, 53, 54}, "123456"},
        {{32, 32, 65, 66, 32, 32}, "AB"},
        {{32, 32, 32, 32, 32, 32}, ""},
        {{255, 255, 255, 255, 255, 255}, ""},  // a radio that was never programmed
        {{32, 65, 11, 66, 32, 32}, "AB"},
    };
    for (const auto& c : cases) {
        AdjTable t{};
        for (int k = 0; k < 6; ++k) t[31][6 + k] = c.cells[k];
        EXPECT_EQ(adj::PassWord_Show(t, adj::kSuperPassWord), c.shown);
        EXPECT_EQ(adj::PassWord_Show(t, adj::kUserPassWord), "");
    }
}

TEST(AdjEntry, LimitCommitComparesEachBoxWithItsBoundAndItsPartner) {
    using F = adj::Limit_Fault;
    struct Case {
        int band;
        bool upper_box;
        double lower, upper;
        F fault;
    } cases[] = {
        {0, true, 130, 180, F::Upper_Above_Max},
        {0, true, 130, 179, F::None},
        {0, true, 150, 140, F::Lower_Above_Upper},
        {0, true, 150, 150, F::None},
        {0, true, 150, 0, F::Lower_Above_Upper},  // an emptied upper box
        {0, true, 100, 120, F::None},             // the upper box never meets the minimum
        {2, false, 390, 480, F::Lower_Below_Min},
        {2, false, 0, 480, F::Lower_Below_Min},   // an emptied lower box
        {2, false, 500, 480, F::Upper_Below_Lower},
        {2, false, 600, 700, F::None},            // the lower box never meets the maximum
        {3, true, 300, 399, F::None},
        {3, true, 300, 399.5, F::Upper_Above_Max},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adj::Limit_Check(c.band, c.upper_box, c.lower, c.upper), c.fault)
            << c.band << " " << c.upper_box << " " << c.lower << " " << c.upper;
    EXPECT_EQ(adj::Limit_Reset(0, true), 179);
    EXPECT_EQ(adj::Limit_Reset(2, false), 400);
}

TEST(AdjEntry, LimitsAreStoredAsThreeDigitsAndReadBack) {
    AdjTable t{};
    adj::Limit_Put(t, 1, adj::kBandLow, 200);
    adj::Limit_Put(t, 1, adj::kBandHigh, 270);
    const std::array<std::int16_t, 8> want = {2, 0, 0, 2, 7, 0, 0, 0};
    EXPECT_TRUE(std::equal(want.begin(), want.end(), t[25].begin()));
    for (int v : {0, 7, 99, 130, 999}) {
        adj::Limit_Put(t, 3, adj::kBandHigh, v);
        EXPECT_EQ(adj::Limit_Get(t, 3, adj::kBandHigh), v);
    }
    struct Case {
        const char* text;
        std::optional<int> whole;
    } cases[] = {{" 150", 150}, {"150.7", 150}, {"150abc", 150}, {"", 0},
                 {"1000", {}},  {"-5", {}},     {" 28305", {}}};
    for (const auto& c : cases) EXPECT_EQ(adj::Limit_Whole(c.text), c.whole) << c.text;
}

}  // namespace
