#include <gtest/gtest.h>

#include "editors/signalling/tone5_area.h"
#include "model/codecs.h"
#include "model/mem_rows.h"
#include "platform/numbers.h"
#include "support/image_checks.h"

using test_support::Fill_Pattern;
using test_support::Row_Hex;
using test_support::Same_On_Second_Run;
using test_support::Same_Outside;

namespace {

class Tone5 : public ::testing::Test {
  protected:
    void SetUp() override { Shared_State_Reset(); }
};

int Freq_Word(int s, int d) {
    return (Radio_Mem[tone5::kFLoRow + s][d] & 0xFF) | (Radio_Mem[tone5::kFHiRow + s][d] << 8);
}
int Period_Word(int s, int d) {
    return (Radio_Mem[tone5::kPLoRow + s][d] & 0xFF) | (Radio_Mem[tone5::kPHiRow + s][d] << 8);
}

TEST_F(Tone5, TableBytesOfTheBuiltInStandards) {
    Fill_Pattern(Radio_Mem);
    const MemTable before = Radio_Mem;
    Tone5_Table_Load();

    const struct {
        int s, d;
        double f;
        int period;
    } cases[] = {
        {0, 0, 1981, 5048},      // CCIR1 0
        {1, 11, 930, 10753},     // CCIR2 B
        {3, 0, 2400, 4167},      // ZVEI1 0
        {4, 12, 740, 13514},     // ZVEI2 C
        {6, 15, 680, 14706},     // PZVEI F
        {7, 10, 825, 12121},     // DZVEI A
        {8, 13, 856, 11682},     // PDZVEI D
        {9, 15, 2247, 4450},     // EEA F
        {10, 14, 459, 21786},    // EIA E
        {11, 0, 979.8, 10206},   // EURO 0: 979 Hz stored, period of the exact value
        {11, 14, 1062.9, 9408},  // EURO E
        {12, 0, 400, 25000},     // CCITT 0
        {13, 15, 2694, 3712},    // NATEL F
        {14, 0, 657.5, 15209},   // MODAT 0
        {2, 15, 0, 0},           // PCCIR F: no tone, four zero bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Freq_Word(c.s, c.d), static_cast<int>(c.f)) << c.s << "/" << c.d;
        EXPECT_EQ(Period_Word(c.s, c.d), c.period) << c.s << "/" << c.d;
    }
    EXPECT_EQ(Radio_Mem[512][0], 0xBD);
    EXPECT_EQ(Radio_Mem[528][0], 0x07);
    EXPECT_EQ(Radio_Mem[544][0], 0xB8);
    EXPECT_EQ(Radio_Mem[560][0], 0x13);

    // Every cell agrees with its text; the 16th standard's rows stay as they were.
    for (int s = 0; s < tone5::kStandards; ++s)
        for (int d = 0; d < tone5::kDigits; ++d) {
            const double f = platform::Val(Tone5_Freq[s][d]);
            EXPECT_EQ(Tone5_Freq[s][d].size(), 11u);
            EXPECT_EQ(Freq_Word(s, d), static_cast<int>(f));
            EXPECT_EQ(Period_Word(s, d), Tone_Period(f));
        }
    EXPECT_EQ(Tone5_Freq[0][0], "   1981.0  ");
    EXPECT_EQ(Tone5_Freq[0][11], "   930.0   ");
    EXPECT_EQ(Tone5_Freq[2][15], "   0.0     ");
    EXPECT_EQ(Tone5_Freq[11][0], "   979.8   ");
    EXPECT_EQ(Tone5_Freq[15][0], "");
    for (int row : {527, 543, 559, 575}) EXPECT_EQ(Radio_Mem[row], before[row]) << row;
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, 512, 575));
}

TEST_F(Tone5, StandardNames) {
    EXPECT_EQ(Tone5_Std_Name(0), "CCIR1");
    EXPECT_EQ(Tone5_Std_Name(9), "EEA");
    EXPECT_EQ(Tone5_Std_Name(14), "MODAT");
    EXPECT_EQ(Tone5_Std_Name(15), "");
    EXPECT_EQ(Tone5_Std_Name(255), "");
    EXPECT_EQ(Tone5_Std_Name(-1), "");

    std::string name = "  ZVEI2 ";
    EXPECT_EQ(Tone5_Std_Index(name), 4);
    EXPECT_EQ(name, "ZVEI2");
    for (std::string other : {"zvei2", "", "ZVEI"}) EXPECT_EQ(Tone5_Std_Index(other), 255);
    for (int s = 0; s < tone5::kStandards; ++s) {
        std::string n = Tone5_Std_Name(s);
        EXPECT_EQ(Tone5_Std_Index(n), s);
    }
}

TEST_F(Tone5, DefaultsRewriteTheirBytesOnly) {
    Fill_Pattern(Radio_Mem);  // as after a read: the radio's bytes everywhere
    const MemTable before = Radio_Mem;
    Tone5_Default_Load();

    EXPECT_EQ(Row_Hex(Radio_Mem, 592), "01 02 03 04 05 03 04 05 06 07 05 06 07 08 09 00");
    for (int row = 593; row <= 605; ++row)
        EXPECT_EQ(Row_Hex(Radio_Mem, row), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(Row_Hex(Radio_Mem, 606), "02 03 04 05 06 04 05 06 07 08 06 07 08 09 00 0E");
    EXPECT_EQ(Row_Hex(Radio_Mem, 607), "14 14 14 00 FF FF FF FF 00 01 06 3B FF FF FF FF");

    const int periods[15] = {8, 5, 5, 5, 5, 5, 5, 5, 5, 2, 1, 8, 5, 5, 2};
    for (int k = 0; k < 15; ++k) {
        const int row = tone5::kStdRow + k;
        EXPECT_EQ(Radio_Mem[row][tone5::kStdPeriod], periods[k]) << row;
        EXPECT_EQ(Radio_Mem[row][tone5::kStdGroup], 0xA);
        EXPECT_EQ(Radio_Mem[row][tone5::kStdRepeat], 0xE);
        for (int c = 3; c < 17; ++c) EXPECT_EQ(Radio_Mem[row][c], before[row][c]);
    }
    EXPECT_EQ(Radio_Mem[tone5::kSpareRow], before[tone5::kSpareRow]);
    EXPECT_EQ(Freq_Word(3, 0), 2400);
    EXPECT_TRUE(Same_Outside(before, Radio_Mem, 512, 607));

    EXPECT_TRUE(Same_On_Second_Run(Radio_Mem, Tone5_Default_Load));
}

}  // namespace
