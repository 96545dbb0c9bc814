#pragma once
// The 5-tone area of the memory image, radio 0x2000..0x25FF (rows 512..607):
// the tone table (tone5_tables.h), one record per standard, 15 encode entries
// of three 5-digit frames and the settings row.  Digits are Hex_Code bytes.
#include "model/tone5_tables.h"

namespace tone5 {
inline constexpr int kStdRow = 576;    // Tone5_Std_Rec k (1..15): row 575 + k
inline constexpr int kSpareRow = 591;  // not used
inline constexpr int kEncRow = 592;    // Tone5_Enc_Rec n (1..15): row 591 + n
inline constexpr int kEntries = 15;
inline constexpr int kSettingsRow = mem::kTone5Last;  // Tone5_Settings, row 607

// Tone5_Std_Rec bytes; 3..15 are kept as they are.
inline constexpr int kStdPeriod = 0;  // code 0..18: 20 + 10 code ms
inline constexpr int kStdGroup = 1;   // group-call tone digit
inline constexpr int kStdRepeat = 2;  // repeat tone digit

// Tone5_Enc_Rec: frame f (1..3) at bytes 5 (f - 1) .. 5 (f - 1) + 4, 0xFF = no digit.
inline constexpr int kFrames = 3, kFrameDigits = 5;
inline constexpr int Enc_Frame_Col(int frame) { return kFrameDigits * (frame - 1); }
inline constexpr int kEncStd = 15;  // standard index 0..14, 0xFF none

// Tone5_Settings bytes.
inline constexpr int kDelay1 = 0, kDelay2 = 1, kDelay3 = 2;  // code 0..100, 10 code ms
inline constexpr int kFirstToneExt = 3;                      // code 0..100, 10 code ms
inline constexpr int kDecStd = 8;                            // standard index 0..14
inline constexpr int kCallFrames = 9;                        // bits 0..2 = frames 1..3
inline constexpr int kDispFrames = 10;                       // bits 0..2 = frames 1..3
inline constexpr int kDecReset = 11;                         // code 0..199, 100 (code + 1) ms
}  // namespace tone5

// Rebuilds the tone table, then writes bytes 0..2 of the 15 standard records
// and all of rows 592..607.  Bytes 3..15 of the standard records and row 591
// are left as they are.
void Tone5_Default_Load();
