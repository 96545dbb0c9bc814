#include <gtest/gtest.h>

#include <clocale>

#include "platform/numbers.h"
#include "platform/twips.h"

using platform::Num_Text;
using platform::Str;
using platform::Val;

TEST(Numbers, ValReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"146.0125", 146.0125}, {"  145", 145},   {"145.5MHz", 145.5}, {"", 0},
        {"abc", 0},             {"-5.5", -5.5},   {"+7", 7},           {".5", 0.5},
        {"1e3", 1000},          {"145e", 145},    {"5.5.", 5.5},       {".", 0},
        {"12,5", 12},           {"\t 3.25 x", 3.25},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Numbers, TextsIgnoreTheLocale) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may not exist; the C locale is fine too
    EXPECT_DOUBLE_EQ(Val("146.0125"), 146.0125);
    EXPECT_EQ(Num_Text(146.0125), "146.0125");
    std::setlocale(LC_ALL, "C");
}

TEST(Numbers, NumTextIsShortestAndStrHasSignBlank) {
    EXPECT_EQ(Num_Text(136), "136");
    EXPECT_EQ(Num_Text(146.0125), "146.0125");
    EXPECT_EQ(Num_Text(0.1 + 0.2), "0.3");  // 15 significant digits hide the noise
    EXPECT_EQ(Num_Text(0), "0");
    EXPECT_EQ(Num_Text(0.00005), "0.00005");  // never "5e-05"
    EXPECT_EQ(Num_Text(-0.000012345), "-0.000012345");
    EXPECT_EQ(Str(136), " 136");
    EXPECT_EQ(Str(-5), "-5");
}

TEST(Numbers, TwipsToPixels) {
    static_assert(platform::Twips_To_Px(15) == 1);
    EXPECT_EQ(platform::Twips_To_Px(1440), 96);
    EXPECT_EQ(platform::Twips_To_Px(-1440), -96);
    EXPECT_EQ(platform::Px_To_Twips(1280), 19200);
}
