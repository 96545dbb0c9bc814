#include "editors/option/option_fields.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/tone_tables.h"

namespace {

std::vector<std::int16_t> V(std::initializer_list<int> v) { return {v.begin(), v.end()}; }

template <std::size_t N>
std::vector<int> Ints(const std::array<std::uint8_t, N>& a) {
    return {a.begin(), a.end()};
}

}  // namespace

TEST(OptionFields, DigitFreqText) {
    EXPECT_EQ(Digit_Freq_Text(V({1, 4, 5, 2, 5, 0, 0, 0}).data()), "145.25000");
    EXPECT_EQ(Digit_Freq_Text(V({255, 255, 255, 255, 255, 255, 255, 255}).data()), ".");
    EXPECT_EQ(Digit_Freq_Text(V({4, 3, 10, 5, 0, 0, 0, 0}).data()), "43.50000");
}

// A typed frequency in the record's form: nothing below 250 Hz is lost or
// invented, and what does not fit eight digits is refused.
TEST(OptionFields, FreqEntryText) {
    const struct {
        const char* typed;
        const char* text;  // nullptr: refused
    } cases[] = {
        {"438.5", "438.50000"},     {"145.005", "145.00500"},  {"145.125", "145.12500"},
        {"145.0125", "145.01250"},  {"145.0625", "145.06250"}, {"145.01875", "145.01875"},
        {"145.00625", "145.00625"}, {"145.0123", "145.01225"}, {"145.0121", "145.01200"},
        {"145.0129", "145.01275"},  {"136", "136.00000"},      {"50.5", "050.50000"},
        {"999.99999", "999.99975"}, {"", "000.00000"},         {"145.1.2", "145.10000"},
        {"1000", nullptr},          {"999.999999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto got = Freq_Entry_Text(Freq_Entry_Value(c.typed));
        if (c.text) {
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, c.text);
        } else {
            EXPECT_FALSE(got.has_value());
        }
    }
    EXPECT_EQ(Ints(Digit_Freq_Of("438.50000")), (std::vector<int>{4, 3, 8, 5, 0, 0, 0, 0}));
    EXPECT_EQ(Ints(Digit_Freq_Of("050.00025")), (std::vector<int>{0, 5, 0, 0, 0, 0, 2, 5}));
}

TEST(OptionFields, OffsetShowAndDigits) {
    const struct {
        std::vector<std::int16_t> digits;
        int index;
        const char* text;
    } cases[] = {
        {V({0, 0, 5, 0, 0, 0}), 100, ""},
        {V({0, 0, 0, 6, 0, 0}), 12, ""},
        {V({0, 9, 9, 9, 5, 0}), 1999, ""},
        // Between entries or past the list: the value itself, no entry.
        {V({0, 1, 0, 6, 5, 5}), -1, "10.655MHZ"},
        {V({0, 0, 5, 0, 2, 5}), -1, "05.025MHZ"},
        {V({1, 0, 0, 0, 0, 0}), -1, "100.000MHZ"},
        {V({255, 255, 255, 255, 255, 255}), -1, ""},
    };
    for (const auto& c : cases) {
        const List_Show s = Offset_Show(c.digits.data());
        EXPECT_EQ(s.index, c.index);
        EXPECT_EQ(s.text, c.text);
    }
    EXPECT_EQ(Ints(Offset_Digits("12.350MHZ")), (std::vector<int>{0, 1, 2, 3, 5, 0}));
    EXPECT_EQ(Ints(Offset_Digits("05.000MHZ")), (std::vector<int>{0, 0, 5, 0, 0, 0}));
}

TEST(OptionFields, ToneWords) {
    Tone_Table_Load();
    const struct {
        int lo, hi, index;
        const char* text;
    } shows[] = {
        {0, 0, 0, ""},        {0xFF, 0x00, 0, ""},      {0x00, 0xFF, 0, ""}, {0xFF, 0xFF, 0, ""},
        {0x75, 0x03, 9, ""},   // 88.5
        {0xE8, 0x03, 13, ""},  // 100.0
        {0x17, 0x00, 73, ""}, {1, 0, 51, ""},           {106, 0, 156, ""},   {210, 0, 260, ""},
        {211, 0, -1, ""},     {0x74, 0x03, -1, "88.4"},  // no such tone: shown as it is
    };
    for (const auto& c : shows) {
        const List_Show s = Tone_Show(c.lo, c.hi);
        EXPECT_EQ(s.index, c.index) << c.lo << "," << c.hi;
        EXPECT_EQ(s.text, c.text) << c.lo << "," << c.hi;
    }
    const struct {
        int position;
        const char* item;
        int lo, hi;
    } words[] = {
        {0, "OFF", 0, 0},    {1, "67.0", 0x9E, 0x02}, {50, "254.1", 0xED, 0x09},
        {51, "D023N", 1, 0}, {260, "D754I", 210, 0},
    };
    for (const auto& w : words) {
        ASSERT_EQ(Tone_Name[w.position], w.item);
        EXPECT_EQ(Tone_Word_Of_Index(w.position), w.lo + 256 * w.hi) << w.item;
    }
}

TEST(OptionFields, CodeFields) {
    const struct {
        const char* text;
        std::vector<int> head;  // then 0xFF to the end
    } cases[] = {
        {"", {}},
        {"1 2 3", {1, 2, 3}},  // blanks and other characters are no digits
        {"123-456", {1, 2, 3, 4, 5, 6}},
        {"1X2", {1, 2}},
        {"ab*#", {12, 13, 10, 11}},
        {"  80808  ", {8, 0, 8, 0, 8}},
        {"12345678901234567", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6}},  // 16 kept
    };
    for (const auto& c : cases) {
        std::vector<int> want = c.head;
        want.resize(kCodeLen, 0xFF);
        EXPECT_EQ(Ints(Code_Field_Bytes(c.text)), want) << c.text;
    }
    auto field = V({1, 0xFF, 2, 10});
    field.resize(kCodeLen, 0xFF);
    EXPECT_EQ(Code_Field_Text(field.data()), "12*");
}

TEST(OptionFields, PonFields) {
    const struct {
        const char* text;
        const char* bytes;  // as characters; '~' stands for code 11
    } cases[] = {
        {"", "        "},           {"AB", "   AB   "},         {"abc", "  ABC   "},
        {"ABCDEFG", "ABCDEFG "},    {"ABCDEFGHIJ", "ABCDEFGH"}, {"HELLO!", " HELLO~ "},
        {"  HI THERE", "HI THERE"},  // an inner blank stays a blank
    };
    for (const auto& c : cases) {
        const auto f = Pon_Field_Bytes(c.text);
        std::string got;
        for (auto b : f) got += b == 11 ? '~' : static_cast<char>(b);
        EXPECT_EQ(got, c.bytes) << c.text;
    }
    EXPECT_EQ(Pon_Field_Text(V({' ', 'A', ' ', 'B', 11, 'C', ' ', 'D'}).data()), "A BC D");
    EXPECT_EQ(Pon_Field_Text(V({255, 255, 255, 255, 255, 255, 255, 255}).data()), "");
}

TEST(OptionFields, AniCheck) {
    const struct {
        const char* text;
        Ani_Fault fault;
    } cases[] = {
        {"", Ani_Fault::Length},
        {"12", Ani_Fault::Length},
        {"123456", Ani_Fault::Length},
        {"9X", Ani_Fault::Length},
        {"123", Ani_Fault::None},
        {"99999", Ani_Fault::None},
        {" 80808 ", Ani_Fault::None},
        {"00000", Ani_Fault::None},
        {"0001", Ani_Fault::None},
        // Compared as texts: a short run of zeros sorts before "00000", a
        // letter after a 9 after "99999"; any character after a first digit
        // from 1 to 8 is inside.
        {"000", Ani_Fault::Range},
        {"0000", Ani_Fault::Range},
        {"12A", Ani_Fault::None},
        {"1 2x3", Ani_Fault::None},
        {"8##", Ani_Fault::None},
        {"9*1", Ani_Fault::None},
        {"9A1", Ani_Fault::Range},
        {"*123", Ani_Fault::Range},
        {"A12", Ani_Fault::Range},
    };
    for (const auto& c : cases) EXPECT_EQ(Ani_Check(c.text), c.fault) << c.text;
}
