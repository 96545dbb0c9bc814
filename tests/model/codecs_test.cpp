#include "model/codecs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/shared_state.h"

namespace {

struct Codecs : ::testing::Test {
    void SetUp() override {
        Shared_State_Reset();
        Band1_Low = 136, Band1_High = 174, Band2_Low = 200, Band2_High = 270;
        Band3_Low = 400, Band3_High = 520, Band4_Low = 350, Band4_High = 390;
    }
};

// The four image bytes at row 5, columns 2..5, as "50 12 60 14".
std::string Stored_Bytes() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X %02X %02X %02X", Radio_Mem[5][2], Radio_Mem[5][3],
                  Radio_Mem[5][4], Radio_Mem[5][5]);
    return buf;
}

TEST_F(Codecs, TonePeriod) {
    const struct {
        double f;
        int period;
    } cases[] = {{1000, 10000}, {300, 33333}, {3000, 3333}, {1981, 5048}, {1124, 8897}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(Tone_Period(c.f), c.period) << c.f;
}

}  // namespace

TEST_F(Codecs, FreqStoreSnapsNormalisesAndStoresLeastSignificantFirst) {
    const struct {
        const char* typed;
        const char* text;
        const char* bytes;
    } cases[] = {
        {"146.0125", "146.01250", "50 12 60 14"},
        {"146.00625", "146.00625", "25 06 60 14"},  // 6.25 kHz raster fits better
        {"146.003", "146.00250", "50 02 60 14"},    // 2.5 kHz raster fits better
        {"146.00624", "146.00500", "00 05 60 14"},  // never snaps upward
        {"145.33333", "145.33250", "50 32 53 14"},
        {"136", "136.00000", "00 00 60 13"},
        {"462.5625", "462.56250", "50 62 25 46"},
        {"155.5", "155.50000", "00 00 55 15"},
        {"  50.5MHz", "50.500000", "00 00 05 05"},
        {"5.5", "5.5000000", "00 00 55 00"},  // no second "." after "5.5"
        {"5", "5.0000000", "00 00 50 00"},
        {"abc", "0.0000000", "00 00 00 00"},
        {"999.99999", "999.99750", "50 97 99 99"},
    };
    for (const auto& c : cases) {
        std::string text = c.typed;
        EXPECT_TRUE(Freq_Store(text, 5, 2)) << c.typed;
        EXPECT_EQ(text, c.text) << c.typed;
        EXPECT_EQ(Stored_Bytes(), c.bytes) << c.typed;
    }
}

TEST_F(Codecs, FreqStoreRefusesWhatEightBcdDigitsCannotHold) {
    for (const char* typed : {"1000", "1234.5", "-0.001", "-146", "1e9"}) {
        Radio_Mem[5] = {};
        std::string text = typed;
        EXPECT_FALSE(Freq_Store(text, 5, 2)) << typed;
        EXPECT_EQ(text, typed);
        EXPECT_EQ(Stored_Bytes(), "00 00 00 00") << typed;
    }
    std::string text = "146";
    EXPECT_FALSE(Freq_Store(text, kMemRows, 0));
    EXPECT_FALSE(Freq_Store(text, 0, 13));  // would reach the unused column 16
    EXPECT_EQ(text, "146");
}

TEST_F(Codecs, StrToBcdFillsTheBufferMostSignificantFirst) {
    EXPECT_EQ(Cov_Str2Bcd("146.0125"), 0x14);
    EXPECT_EQ(Bcd_Buf, (std::array<std::uint8_t, 4>{0x14, 0x60, 0x12, 0x50}));
    Cov_Str2Bcd("146.012509");  // below 10 Hz is dropped
    EXPECT_EQ(Bcd_Buf[3], 0x50);
    EXPECT_EQ(Cov_Str2Bcd("1000"), 0xFF);  // never a wrapped frequency
    EXPECT_EQ(Bcd_Buf, (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(Codecs, BcdToStrGivesFiveDecimals) {
    const struct {
        int b0, b1, b2, b3;
        const char* text;
    } cases[] = {
        {0x50, 0x12, 0x60, 0x14, "146.01250"}, {0x25, 0x06, 0x60, 0x14, "146.00625"},
        {0x00, 0x00, 0x85, 0x08, "88.50000"},  {0x00, 0x00, 0x00, 0x00, "0.000000"},
        {0x00, 0x00, 0x55, 0x00, "5.500000"},  {0x00, 0x00, 0x00, 0x05, "50.00000"},
        {0x00, 0x00, 0x00, 0x10, "100.00000"}, {0x0A, 0x00, 0x00, 0x00, "0.000100"},
        {0x05, 0x00, 0x00, 0x00, "0.000050"},
    };
    for (const auto& c : cases) EXPECT_EQ(Cov_Bcd2Str(c.b0, c.b1, c.b2, c.b3), c.text);
}

// Every channel frequency the radio can hold in its working range comes
// back from the image exactly as stored.
TEST_F(Codecs, EveryRasterPointRoundTrips) {
    for (long step : {250L, 625L}) {  // 10 Hz units
        int failures = 0;
        for (long units = 10000000; units <= 52000000 && failures < 5; units += step) {
            char expect[32];
            std::snprintf(expect, sizeof expect, "%ld.%05ld", units / 100000, units % 100000);
            char typed[32];
            std::snprintf(typed, sizeof typed, "%.15g", units / 100000.0);
            std::string text = typed;
            const bool ok = Freq_Store(text, 5, 2) && text == expect &&
                            Cov_Bcd2Str(Radio_Mem[5][2], Radio_Mem[5][3], Radio_Mem[5][4],
                                        Radio_Mem[5][5]) == expect;
            if (!ok) ++failures;
            EXPECT_TRUE(ok) << typed << " -> " << text;
        }
    }
}

TEST_F(Codecs, DigitAndCharacterCodes) {
    const struct {
        const char* ch;
        int dtmf, hex, disp;
    } cases[] = {
        {"0", 0, 0, 48},     {"5", 5, 5, 53},      {"9", 9, 9, 57},        {"*", 10, 0, 11},
        {"#", 11, 0, 11},    {"A", 12, 10, 65},    {"d", 15, 13, 68},      {"E", 255, 14, 69},
        {"f", 255, 15, 70},  {"G", 255, 255, 71},  {"q", 255, 255, 81},    {"-", 0, 0, 45},
        {"+", 0, 0, 43},     {" ", 0, 0, 32},      {"", 0, 0, 11},         {":", 255, 255, 11},
        {"?", 255, 255, 11}, {"55", 255, 255, 11}, {"\xC3", 255, 255, 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cov_Dtmf2Code(c.ch), c.dtmf) << '"' << c.ch << '"';
        EXPECT_EQ(Cov_Hex2Code(c.ch), c.hex) << '"' << c.ch << '"';
        EXPECT_EQ(Cov_Char2Code(c.ch), c.disp) << '"' << c.ch << '"';
    }
    const struct {
        int code;
        const char* dtmf;
        const char* disp;
    } back[] = {
        {0, "0", ""},  {9, "9", ""},  {10, "*", ""}, {11, "#", ""}, {15, "D", ""},
        {16, "", ""},  {255, "", ""}, {-1, "", ""},  {32, "", " "}, {43, "", "+"},
        {45, "", "-"}, {48, "", "0"}, {90, "", "Z"}, {97, "", ""},  {300, "", ""},
    };
    for (const auto& b : back) {
        EXPECT_EQ(Cov_Code2Dtmf(b.code), b.dtmf) << b.code;
        EXPECT_EQ(Cov_Code2Char(b.code), b.disp) << b.code;
    }
}

TEST_F(Codecs, BandWindowsReachOneMegahertzAboveTheirUpperLimit) {
    const struct {
        double f;
        int result;
    } cases[] = {
        {135.99, 255}, {136, 0},    {174.99, 0}, {175, 255}, {199.99, 255},
        {270.99, 0},   {271, 255},  {350, 0},    {390.9, 0}, {391, 255},
        {399.99, 255}, {520.99, 0}, {521, 255},  {0, 255},   {-5, 255},
    };
    for (const auto& c : cases) EXPECT_EQ(Freq_Out_Of_Band(c.f), c.result) << c.f;
}
