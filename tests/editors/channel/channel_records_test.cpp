#include "editors/channel/channel_records.h"

#include <gtest/gtest.h>

#include "channel_test_util.h"
#include "model/tone_tables.h"

using namespace channel_test;

namespace {

class ChannelRecords : public ::testing::Test {
  protected:
    void SetUp() override { Fresh_Image(); }
};

// Cells 1..14 joined by "|".
std::string Cells(int ch) {
    const Chann_Cells c = Chann_Cell_Texts(ch);
    std::string s;
    for (int col = Col_Band; col <= Col_Scrambler; ++col) s += (col > Col_Band ? "|" : "") + c[col];
    return s;
}

}  // namespace

TEST_F(ChannelRecords, RecordBytesGiveTheCellTexts) {
    const struct {
        const char* rec;
        const char*
            cells;  // band|rx|tx|rx tone|tx tone|power|W/N|PTT-ID|busy|scan|sig|opt|mute|scr
    } cases[] = {
        {"50 12 60 14 00 00 55 15 9E 02 E8 03 00 00 00 04",
         "VHF/UHF |146.01250|155.50000|67.0|100.0|HIGH|W|OFF|OFF|ON|1|OFF|QT|OFF"},
        // DCS 1 and 210; no transmit frequency hides the transmit tone.
        {"00 00 85 08 FF 00 00 00 01 00 D2 00 0E 00 01 4E",
         "VHF/UHF |88.50000||D023N||MID|N|EOT|ON|ON|15|OFF|QT|OFF"},
        {"00 00 60 13 00 00 60 13 00 00 FF FF 0F 23 02 03",
         "VHF/UHF |136.00000|136.00000|OFF|OFF|LOW|W|BOTH|OFF|OFF||5TONE|OR|OFF"},
        // Tone words the tone table cannot name show nothing.
        {"00 00 60 13 00 00 60 13 D3 00 01 FF F3 34 05 00",
         "VHF/UHF |136.00000|136.00000|||HIGH|W|OFF|OFF|OFF|4|||OFF"},
        {"00 00 60 13 00 00 60 13 00 80 01 FF 00 4F 12 00",
         "VHF/UHF |136.00000|136.00000|||LOW|W|OFF|OFF|OFF|1|||ON"},
        {"00 00 60 13 00 00 60 13 33 01 00 00 00 00 06 00",
         "VHF/UHF |136.00000|136.00000|30.7|OFF|HIGH|W|OFF|OFF|OFF|1|OFF|QT|OFF"},
    };
    for (const auto& c : cases) {
        Set_Row(0, c.rec);
        EXPECT_EQ(Cells(0), c.cells) << c.rec;
        EXPECT_EQ(Row(0), c.rec) << "decoding changes no byte";
    }
}

TEST_F(ChannelRecords, EveryListChoiceChangesOnlyItsBitsAndReadsBack) {
    // The bits each column owns, per byte 8..15.
    const struct {
        int col;
        std::array<int, 8> mask;
    } owners[] = {
        {Col_Rx_Tone, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {Col_Tx_Tone, {0, 0, 0xFF, 0xFF, 0, 0, 0, 0}},
        {Col_Power, {0, 0, 0, 0, 0, 0, 0x03, 0}},
        {Col_Width, {0, 0, 0, 0, 0, 0, 0, 0x40}},
        {Col_Ptt_Id, {0, 0, 0, 0, 0, 0, 0, 0x03}},
        {Col_Busy_Lock, {0, 0, 0, 0, 0, 0, 0, 0x08}},
        {Col_Scan_Add, {0, 0, 0, 0, 0, 0, 0, 0x04}},
        {Col_Sig_Code, {0, 0, 0, 0, 0x0F, 0, 0, 0}},
        {Col_Opt_Sig, {0, 0, 0, 0, 0, 0x0F, 0, 0}},
        {Col_Mute, {0, 0, 0, 0, 0, 0xF0, 0, 0}},
        {Col_Scrambler, {0, 0, 0, 0, 0, 0, 0xF0, 0}},
    };
    for (const auto& o : owners) {
        const auto items = Chann_List_Items(o.col);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            for (int base : {0x00, 0xFF}) {
                Set_Row(0, "00 00 60 13 00 00 60 13");
                for (int b = 8; b < 16; ++b) Radio_Mem[0][b] = static_cast<std::int16_t>(base);
                Chann_Choice_Store(0, o.col, i);
                for (int b = 8; b < 16; ++b)
                    EXPECT_EQ(Radio_Mem[0][b] & ~o.mask[b - 8], base & ~o.mask[b - 8])
                        << "column " << o.col << " item " << items[i] << " byte " << b;
                // Read back; a set bit 2 of byte 14 shows HIGH whatever the choice.
                if (base == 0 || o.col != Col_Power) {
                    EXPECT_EQ(Chann_Cell_Texts(0)[o.col], items[i]) << "column " << o.col;
                }
                if (o.col == Col_Rx_Tone) {
                    EXPECT_EQ(Chann_Cell_Texts(0)[Col_Tx_Tone], items[i]);
                }
            }
        }
    }
    // The stored words of a few tones.
    Chann_Choice_Store(0, Col_Rx_Tone, 1);
    EXPECT_EQ(Row(0).substr(24, 11), "9E 02 9E 02");
    Chann_Choice_Store(0, Col_Tx_Tone, 260);
    EXPECT_EQ(Row(0).substr(24, 11), "9E 02 D2 00");
    Chann_Choice_Store(0, Col_Rx_Tone, 0);
    EXPECT_EQ(Row(0).substr(24, 11), "00 00 00 00");
}

TEST_F(ChannelRecords, TypedTonesStoreTheWordRoundedWhole) {
    const struct {
        int col;
        const char* typed;
        const char* cell;   // "" when refused
        const char* bytes;  // bytes 8..11 afterwards
    } cases[] = {
        {Col_Rx_Tone, "100", "100.0", "E8 03 E8 03"},
        {Col_Rx_Tone, " 67.0 ", "67.0", "9E 02 9E 02"},
        {Col_Rx_Tone, "76.75", "76.8", "00 03 00 03"},  // 767.5 rounds to 768, not a low byte of
                                                        // 256
        {Col_Tx_Tone, "259.9", "259.9", "11 11 27 0A"},
        {Col_Tx_Tone, "60", "60.0", "11 11 58 02"},
        {Col_Rx_Tone, "260", "", "11 11 11 11"},
        {Col_Rx_Tone, "59.9", "", "11 11 11 11"},
        {Col_Rx_Tone, "88.5N", "", "11 11 11 11"},
        {Col_Rx_Tone, "023N", "", "11 11 11 11"},
        {Col_Rx_Tone, "", "", "11 11 11 11"},
    };
    for (const auto& c : cases) {
        Set_Row(0, "00 00 60 13 00 00 60 13 11 11 11 11 00 00 00 04");
        EXPECT_EQ(Typed_Tone_Store(0, c.col, c.typed), c.cell) << c.typed;
        EXPECT_EQ(Row(0).substr(24, 11), c.bytes) << c.typed;
    }
    EXPECT_EQ(Tone_Index_Of("D023N"), 51);
    EXPECT_EQ(Tone_Index_Of("D754I"), 260);
    EXPECT_EQ(Tone_Index_Of("d023n"), -1);
    EXPECT_EQ(Tone_Index_Of("023N"), -1);
}

TEST_F(ChannelRecords, FrequencyCommitsInsideAndOutsideTheBandWindows) {
    const std::string kUsed = "50 12 60 14 00 00 50 15 9E 02 E8 03 32 10 21 4C";
    const std::string kName = "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
    const struct {
        bool used;
        bool rx;  // receive column, else transmit
        const char* box;
        Freq_Commit result;
        std::string rec, name;
    } cases[] = {
        {false, true, "145.5", Freq_Commit::Stored,
         "00 00 55 14 00 00 55 14 00 00 00 00 00 00 00 04", kFF},
        {true, true, "147", Freq_Commit::Stored, "00 00 70 14 00 00 70 14 9E 02 E8 03 32 10 21 4C",
         kName},
        {true, true, "174.99", Freq_Commit::Stored,
         "00 90 49 17 00 90 49 17 9E 02 E8 03 32 10 21 4C", kName},
        {true, true, "175", Freq_Commit::Out_Of_Range,
         "00 00 60 13 00 00 50 15 9E 02 E8 03 32 10 21 4C", kName},
        {false, true, "600", Freq_Commit::Out_Of_Range,
         "00 00 60 13 00 00 60 13 00 00 00 00 00 00 00 04", kFF},
        {true, true, "  ", Freq_Commit::Cleared, kFF, kFF},
        {true, false, "160", Freq_Commit::Stored, "50 12 60 14 00 00 00 16 9E 02 E8 03 32 10 21 4C",
         kName},
        {true, false, "", Freq_Commit::Cleared, "50 12 60 14 FF FF FF FF 9E 02 FF FF 32 10 21 4C",
         kName},
        {true, false, "600", Freq_Commit::Out_Of_Range,
         "50 12 60 14 00 00 60 13 9E 02 FF FF 32 10 21 4C", kName},
        {false, false, "145", Freq_Commit::Rx_First, kFF, kFF},
    };
    for (const auto& c : cases) {
        Set_Row(0, c.used ? kUsed : kFF);
        Set_Row(256, c.used ? kName : kFF);
        const Freq_Commit r = c.rx ? Rx_Freq_Commit(0, c.box) : Tx_Freq_Commit(0, c.box);
        EXPECT_EQ(r, c.result) << c.box;
        EXPECT_EQ(Row(0), c.rec) << c.box;
        EXPECT_EQ(Row(256), c.name) << c.box;
    }
}

TEST_F(ChannelRecords, EnterTextAndLowerLimitText) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"145", "145.00000"}, {" 145 ", "145.00000"},     {"145.5", "145.50000"},
                 {"50.5", "50.50000"}, {"146.00625", "146.00625"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Enter_Freq_Text(c.in), c.out) << c.in;
    EXPECT_EQ(Lower_Limit_Text(), "136.00000");
    Band1_Low = 87;
    EXPECT_EQ(Lower_Limit_Text(), "87.00000");
    Band1_Low = 5;
    EXPECT_EQ(Lower_Limit_Text(), "5.000000");
}

TEST_F(ChannelRecords, NamesKeepTheirPositionsAndShowWhatTheBytesHold) {
    const struct {
        const char* typed;
        bool too_long;
        const char* bytes;  // name bytes 0..7
        const char* shown;
    } cases[] = {
        {"ab-1cd2ef", true, "41 42 FF 31 43 44 32 45", "AB1CD2E"},
        {" Ch 1 ", false, "43 48 FF 31 FF FF FF FF", "CH1"},
        {"-AB", false, "FF 41 42 FF FF FF FF FF", ""},  // byte 0 empty: no name
        {"ÄB", false, "FF 42 FF FF FF FF FF FF", ""},
        {"12345678", false, "31 32 33 34 35 36 37 38", "12345678"},
        {"", false, "FF FF FF FF FF FF FF FF", ""},
    };
    for (const auto& c : cases) {
        Set_Row(256, "00 00 00 00 00 00 00 00 11 22 33 44 55 66 77 88");
        EXPECT_EQ(Name_Too_Long(c.typed), c.too_long) << c.typed;
        Name_Store(0, c.typed);
        EXPECT_EQ(Row(256), std::string(c.bytes) + " 11 22 33 44 55 66 77 88") << c.typed;
        EXPECT_EQ(Name_Text(0), c.shown) << c.typed;
    }
    // The radio's raw name bytes allow more than the image's name cell.
    const struct {
        const char* bytes;
        const char* image;
        const char* radio;
    } raw[] = {
        {"41 FF 42 FF FF FF FF FF", "AB", "AB"},
        {"61 62 FF FF FF FF FF FF", "", "ab"},
        {"11 12 FB 01 FD 0A FF FF", "", "AB+1-"},
        {"FF 41 42 FF FF FF FF FF", "", ""},
    };
    for (const auto& r : raw) {
        Set_Row(256, r.bytes);
        EXPECT_EQ(Name_Text(0), r.image) << r.bytes;
        EXPECT_EQ(Rx_Name_Text(&Radio_Mem[256][0]), r.radio) << r.bytes;
    }
}

TEST_F(ChannelRecords, NewAndClearedChannels) {
    Set_Row(5, "50 12 60 14 00 00 50 15 9E 02 E8 03 32 10 21 4C");
    Set_Row(261, "41 42 FF FF FF FF FF FF 00 00 00 00 00 00 00 00");
    Chann_Default_Rec(5);
    EXPECT_EQ(Row(5), "50 12 60 14 00 00 50 15 00 00 00 00 00 00 00 04");
    EXPECT_EQ(Row(261), kFF);
    EXPECT_EQ(Cells(5), "VHF/UHF |146.01250|155.00000|OFF|OFF|HIGH|W|OFF|OFF|ON|1|OFF|QT|OFF");
    Set_Row(261, "41 42 FF FF FF FF FF FF 00 00 00 00 00 00 00 00");
    Chann_Clear_Rec(5);
    EXPECT_EQ(Row(5), kFF);
    EXPECT_EQ(Row(261), kFF);
    EXPECT_TRUE(Chann_Empty(5));
}
