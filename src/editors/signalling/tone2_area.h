#pragma once
// The 2-tone area of the memory image, radio 0x2D00..0x2FFF (rows 720..767):
// 15 encode tone pairs, the encode timing, 15 decode codes of four groups,
// the tones A..D of each decode code with their periods, the reset time.
#include <cstdint>

#include "model/shared_state.h"

namespace tone2 {
inline constexpr int kCodes = 15;                 // codes 1..15
inline constexpr int kEncPage = 45;               // row 720 = 16 * 45
inline constexpr int kSetPage = 47;               // row 752 = 16 * 47
inline constexpr int kEncRow = mem::kTone2First;  // Tone2_Enc_Rec of code i: row 719 + i
inline constexpr int kTimingRow = 735;            // Tone2_Timing
inline constexpr int kDecRow = 736;               // Tone2_Dec_Rec of code i: row 735 + i
inline constexpr int kSpareRow = 751;
inline constexpr int kSetRow = 752;                // Tone2_Set_Rec of code i: row 751 + i
inline constexpr int kResetRow = mem::kTone2Last;  // Tone2_Reset, row 767

// Tone2_Enc_Rec: frequency words in Hz; outside 300..3000 is no tone.
inline constexpr int kEncFirstTone = 0;
inline constexpr int kEncSecondTone = 8;
// Tone2_Timing: units of 10 ms, 0..100.
inline constexpr int kTimingFirst = 0, kTimingSecond = 1, kTimingGap = 2;
// Tone2_Dec_Rec: group g (0..3) at 3g: tone pair 0..11 ("A-B" .. "D-C"),
// response 0..3, alert (the entry number 1..16 the editor's list writes); 0xFF none.
inline constexpr int kDecGroups = 4;
inline constexpr int kDecPair = 0, kDecResponse = 1, kDecAlert = 2;
inline constexpr int Dec_Group_Col(int g) { return 3 * g; }
// Tone2_Set_Rec: tone of slot s (0..3 = A..D) at 2s, its Tone_Period at 2s + 8.
inline constexpr int kSetSlots = 4;
inline constexpr int Set_Freq_Col(int slot) { return 2 * slot; }
inline constexpr int Set_Period_Col(int slot) { return 2 * slot + 8; }
// Tone2_Reset byte 0: (value + 1) * 100 ms, 0..199.
inline constexpr int kResetTime = 0;
}  // namespace tone2

// Row 16 * page + index: first and second tone words at columns 0-1 and 8-9.
void Tone2_Pair_Store(int page, int index, std::int32_t first, std::int32_t second);

// Row 16 * page + index, slot 0..3: the frequency word at 2 * slot and its
// Tone_Period word at 2 * slot + 8; nothing else of the row changes.
void Tone2_Freq_Store(int page, int index, int slot, std::int32_t freq);

// Rewrites all of rows 720..767 with the defaults.
void Tone2_Default_Load();
