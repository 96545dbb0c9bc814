#include "editors/signalling/tone5_codes.h"

#include <gtest/gtest.h>

#include "support/image_checks.h"

namespace {

class Tone5Codes : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();
        test_support::Fill_Pattern(Radio_Mem);
    }
};

TEST(Tone5Text, DigitsPeriodsAndLists) {
    const struct {
        int v;
        const char* text;
    } digits[] = {{0, "0"}, {9, "9"}, {10, "A"}, {15, "F"}, {16, " "}, {255, " "}, {-1, ""}};
    for (const auto& d : digits) EXPECT_EQ(Hex_Val_Char(d.v), d.text) << d.v;

    EXPECT_EQ(Tone5_Period_Text(0), "20");
    EXPECT_EQ(Tone5_Period_Text(8), "100");
    EXPECT_EQ(Tone5_Period_Text(255), "2570");  // shown as computed, whatever the radio holds

    const struct {
        std::vector<std::string> items;
        std::size_t size;
        const char *first, *last;
    } lists[] = {
        {Tone5_Std_List(), 15, "CCIR1", "MODAT"},  {Tone5_Period_List(), 19, "20", "200"},
        {Tone5_Digit_List(), 16, "0", "F"},        {Tone5_Delay_List(), 101, "0", "1000"},
        {Tone5_Reset_List(), 200, "100", "20000"},
    };
    for (const auto& l : lists) {
        ASSERT_EQ(l.items.size(), l.size) << l.first;
        EXPECT_EQ(l.items.front(), l.first);
        EXPECT_EQ(l.items.back(), l.last);
    }
    EXPECT_EQ(Tone5_Delay_List()[5], "50");
    EXPECT_EQ(Tone5_Reset_List()[59], "6000");
}

TEST_F(Tone5Codes, TypedCodeRewritesItsFrameOnly) {
    const struct {
        const char* typed;
        std::vector<int> bytes;
    } cases[] = {
        {"12", {1, 2, 0xFF, 0xFF, 0xFF}},
        {"1a2B3", {1, 10, 2, 11, 3}},
        {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"  7  ", {7, 0xFF, 0xFF, 0xFF, 0xFF}},  // blanks around the code do not count
        {"1 3", {1, 0xFF, 3, 0xFF, 0xFF}},       // a blank inside is no digit, as shown
        {"12-45", {1, 2, 0xFF, 4, 5}},           // pasted punctuation is no digit either
        {"123456", {1, 2, 3, 4, 5}},             // pasted: only five digits fit
        {"1G", {1, 255, 0xFF, 0xFF, 0xFF}},      // pasted: no digit, stored as none
    };
    for (const auto& c : cases) {
        const MemTable before = Radio_Mem;
        Enc_Frame_Store(3, 2, c.typed);  // entry 3, frame 2: row 594, bytes 5..9
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Radio_Mem[594][5 + i], c.bytes[i]) << c.typed << " " << i;
        MemTable expected = before;
        for (int i = 0; i < 5; ++i) expected[594][5 + i] = Radio_Mem[594][5 + i];
        EXPECT_TRUE(test_support::Same_Outside(expected, Radio_Mem, -1, -1)) << c.typed;
        Radio_Mem = before;
    }
}

TEST_F(Tone5Codes, FrameTextShowsMissingDigitsAsBlanks) {
    Radio_Mem[592] = {1, 2, 3, 0xFF, 0xFF, 10, 11, 12, 13, 14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    EXPECT_EQ(Enc_Frame_Text(1, 1), "123  ");
    EXPECT_EQ(Enc_Frame_Text(1, 2), "ABCDE");
    EXPECT_EQ(Enc_Frame_Text(1, 3), "     ");
}

TEST_F(Tone5Codes, FrameBitsLeaveTheOtherBits) {
    Radio_Mem[607][9] = 0xFF;
    Tone5_Setting_Bit(9, 1, false);
    EXPECT_EQ(Radio_Mem[607][9], 0xFD);
    Tone5_Setting_Bit(9, 1, true);
    EXPECT_EQ(Radio_Mem[607][9], 0xFF);
    Radio_Mem[607][10] = 0;
    Tone5_Setting_Bit(10, 2, true);
    EXPECT_EQ(Radio_Mem[607][10], 0x04);
}

}  // namespace
