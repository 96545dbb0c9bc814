// The DTMF editor's code records and bits, and the 2-tone editor's cell
// texts and tone entries.
#include <gtest/gtest.h>

#include "editors/signalling/dtmf_codes.h"
#include "editors/signalling/tone2_cells.h"
#include "model/lang_texts.h"
#include "model/mem_rows.h"
#include "model/shared_state.h"
#include "support/image_checks.h"

using test_support::Row_Hex;

namespace {

constexpr int kRow = 672;

TEST(DtmfCodes, RecordToTextSkipsEveryByteOf16OrMore) {
    struct Case {
        std::initializer_list<int> bytes;
        const char* text;
    };
    const Case cases[] = {
        {{}, ""},
        {{1, 0xFF, 2}, "12"},
        {{10, 11, 12, 13, 14, 15, 0, 9}, "*#ABCD09"},
        {{16, 254, 3}, "3"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6}, "1234567890123456"},
    };
    for (const Case& c : cases) {
        Rows_Fill(Radio_Mem, kRow, kRow, 0xFF);
        Row_Put(Radio_Mem, kRow, 0, c.bytes);
        EXPECT_EQ(Dtmf_Code_Text(kRow), c.text);
    }
}

TEST(DtmfCodes, StoreKeepsOnlyDtmfCharactersAndRewritesTheWholeRecord) {
    const std::string ff = " FF FF FF FF FF FF FF FF FF FF FF FF";
    struct Case {
        const char* text;
        std::string hex;
    };
    const Case cases[] = {
        {"", "FF FF FF FF" + ff},
        {"a1#", "0C 01 0B FF" + ff},
        {"  12  ", "01 02 FF FF" + ff},
        // Not digits: a pasted separator or letter is left out, never read as 0.
        {"1-2 E3", "01 02 03 FF" + ff},
        {"12345678901234567890", "01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06"},
    };
    for (const Case& c : cases) {
        Rows_Fill(Radio_Mem, kRow - 1, kRow + 1, 0x42);
        Dtmf_Code_Store(kRow, c.text);
        EXPECT_EQ(Row_Hex(Radio_Mem, kRow), c.hex) << c.text;
        EXPECT_EQ(Radio_Mem[kRow + 1][0], 0x42) << "the next record is untouched";
        EXPECT_EQ(Radio_Mem[kRow][16], 0) << "column 16 is never written";
    }
}

TEST(DtmfCodes, BitsChangeOnlyTheirMask) {
    Radio_Mem[687][1] = 0xE3;
    Mem_Bits_Put(687, 1, 4, true);
    EXPECT_EQ(Radio_Mem[687][1], 0xE7);
    Mem_Bits_Put(687, 1, 1, false);
    EXPECT_EQ(Radio_Mem[687][1], 0xE6);
}

TEST(Tone2Cells, DecodeCellsShowTheirNamesAndNothingForUnknownCodes) {
    Lang_Chn = false;
    Lang_Texts_Load();
    struct Case {
        int v;
        const char *pair, *resp, *alert;
    };
    const Case cases[] = {
        {0, "A-B", "0.None", "0"}, {3, "B-A", "3.Alert+Transpond", "3"},
        {4, "B-C", "", "4"},       {7, "C-B", "", "7"},
        {11, "D-C", "", "11"},     {12, "", "", "12"},
        {16, "", "", "16"},        {17, "", "", ""},
        {255, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pair_Str(c.v), c.pair) << c.v;
        EXPECT_EQ(Resp_Str(c.v), c.resp) << c.v;
        EXPECT_EQ(Alert_Str(c.v), c.alert) << c.v;
    }
}

TEST(Tone2Cells, ToneWordsShownByTheirRules) {
    struct Case {
        int word;
        const char *enc, *dec;
    };
    const Case cases[] = {
        {300, "300.0", "300.0"},
        {3000, "3000.0", "3000.0"},
        {299, "", "299.0"},
        {3001, "", "3001.0"},
        {0, "", ""},
        {0xFFFF, "", ""},
        {0x00FF, "", "255.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Enc_Tone_Text(c.word), c.enc) << c.word;
        EXPECT_EQ(Dec_Tone_Text(c.word), c.dec) << c.word;
    }
}

TEST(Tone2Cells, TypedTonesRoundAndCheckTheRangeAsEachEditorDoes) {
    using K = Tone_Entry::Kind;
    struct Case {
        const char* text;
        K enc_kind;
        int enc_hz;
        K dec_kind;
        int dec_hz;
    };
    const Case cases[] = {
        {"", K::Empty, 0, K::Empty, 0},
        {"   ", K::Empty, 0, K::Empty, 0},
        {"1000", K::Tone, 1000, K::Tone, 1000},
        {"300", K::Tone, 300, K::Tone, 300},
        {"2999.5", K::Tone, 3000, K::Tone, 3000},
        // The encode range holds for the number typed, the tone boxes' for the rounded one.
        {"299.6", K::Refused, 0, K::Tone, 300},
        {"3000.4", K::Refused, 0, K::Tone, 3000},
        {"3000.6", K::Refused, 0, K::Refused, 0},
        {"1000.5", K::Tone, 1001, K::Tone, 1000},  // tone boxes: a half to even
        {"1001.5", K::Tone, 1002, K::Tone, 1002},
        {".", K::Refused, 0, K::Refused, 0},
        {"-1000", K::Refused, 0, K::Refused, 0},
        {"99999999999999999999", K::Refused, 0, K::Refused, 0},
    };
    for (const Case& c : cases) {
        const Tone_Entry e = Enc_Tone_Entry(c.text), d = Dec_Tone_Entry(c.text);
        EXPECT_EQ(e.kind, c.enc_kind) << c.text;
        EXPECT_EQ(d.kind, c.dec_kind) << c.text;
        if (e.kind == K::Tone) {
            EXPECT_EQ(e.hz, c.enc_hz) << c.text;
        }
        if (d.kind == K::Tone) {
            EXPECT_EQ(d.hz, c.dec_hz) << c.text;
        }
    }
}

}  // namespace
