#pragma once
// The adjustment area, radio 0x3C00..0x3DFF, held in Adj_Work and its
// defaults in Adj_Default (model/shared_state.h), never in Radio_Mem.
// Row r, column c is the byte at 0x3C00 + 16 r + c; bands 0..3 are the
// editor's VHF, UHF0, UHF1 and UHF2.
#include <cstdint>

#include "model/shared_state.h"

namespace adj {
inline constexpr int kRows = 32;  // rows 0..31 are the area; row 32 unused
inline constexpr int kBands = 4;
inline constexpr int kPoints = 16;    // frequency points per band
inline constexpr int kSqLevels = 10;  // squelch levels 0..9; columns 10..15 carried

// Transmit power 0..63 per frequency point.
inline constexpr int Power_High_Row(int band) { return band; }     // rows 0..3
inline constexpr int Power_Low_Row(int band) { return 4 + band; }  // rows 4..7

// Row 16: deviation, volume and drive settings, one per column.
inline constexpr int kSettingsRow = 16;
enum Setting_Col : int {
    Col_Voice_Dev = 0,  // 0..127
    Col_CT_Dev = 1,     // 0..63
    Col_DCS_Dev = 2,    // 0..63
    Col_Wide_C = 3,     // 0..15 from here to Col_UHF2_Drive
    Col_Wide_F = 4,
    Col_Narror_C = 5,
    Col_Narror_F = 6,
    Col_Beep_C = 7,
    Col_Beep_F = 8,
    Col_VHF_Drive = 9,
    Col_UHF0_Drive = 10,
    Col_UHF1_Drive = 11,
    Col_UHF2_Drive = 12,
    Col_Tone_Dev = 13,  // 0..127
};

// Adj_Band_Rec of band b (0..3): row 24 + b.
inline constexpr int Band_Row(int band) { return 24 + band; }
inline constexpr int kBandLow = 0;      // three digits, hundreds first (MHz)
inline constexpr int kBandHigh = 3;     // three digits, hundreds first (MHz)
inline constexpr int kBandTxAllow = 7;  // 1 allowed, 0 not

// PassWord_Rec, row 31: two six-character slots of Disp_Char codes.
inline constexpr int kPassWordRow = ::kPassWordRow;
inline constexpr int kUserPassWord = 0;
inline constexpr int kSuperPassWord = 6;
inline constexpr int kPassWordLen = 6;
}  // namespace adj

// Squelch rows of the four bands, set by Adj_Default_Load: thresholds per
// squelch level and compensation per frequency point.
extern std::int16_t Row_Sq_VHF, Row_SqOfs_VHF, Row_Sq_UHF0, Row_SqOfs_UHF0, Row_Sq_UHF1,
    Row_SqOfs_UHF1, Row_Sq_UHF2, Row_SqOfs_UHF2;

// The default passwords that Adj_Default_Load puts into PassWord_Rec.
inline constexpr char kDefaultUserPassWord[] = "123456";
inline constexpr char kDefaultSuperPassWord[] = "739514";

// Sets the row-index variables and writes the factory defaults into
// Adj_Default rows 0..16, 24..27 and 31; other elements keep their value.
// Writes neither Adj_Work nor Radio_Mem: callers copy Adj_Default into
// Adj_Work themselves (Adj_Work_From_Default).
void Adj_Default_Load();

// Adj_Work rows 0..31, columns 0..15 := Adj_Default.
void Adj_Work_From_Default();
