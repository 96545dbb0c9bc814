#pragma once
// The 5-tone editor's decode page: 15 decode entries that live only in the
// page's grid (empty at every load of the window) and the flags of each
// entry's frames in Dec_Flags (shared_state.h), kept for the whole run.
// Nothing of it is in the memory image or goes to the radio; the signalling
// file's builder is its only reader (tone5_sig_file.h).
#include <array>
#include <string>

#include "editors/signalling/tone5_area.h"

namespace tone5 {
// Decode grid columns; column 0 holds the entry numbers.
inline constexpr int kDecCols = 9;
inline constexpr int kDecStdCol = 1;                                    // standard name
inline constexpr int Dec_Code_Col(int frame) { return 2 * frame; }      // frame 1..3: 2, 4, 6
inline constexpr int Dec_Func_Col(int frame) { return 2 * frame + 1; }  // 3, 5, 7
inline constexpr int kDecReplyCol = 8;                                  // reply code
inline constexpr bool Is_Dec_Code_Col(int c) { return c >= 2 && c <= 8 && c % 2 == 0; }

// Dec_Flags of frame f (0..2) of an entry: position 2f holds the function
// flags, 2f + 1 the group-call digit mask.
inline constexpr int kDecFuncFlags = 4;    // bits 0..3: display, light, control, alert
inline constexpr int kDecGroupDigits = 5;  // bits 0..4: digits 1..5
inline constexpr int kDecBoxes = kDecFuncFlags + kDecGroupDigits;  // boxes per frame
inline constexpr int kDecFlagPositions = 2 * kFrames;
// Where box b (0..8: the four function flags, then the five digits) of
// frame f keeps its bit.
inline constexpr int Dec_Flag_Pos(int f, int b) { return 2 * f + (b >= kDecFuncFlags); }
inline constexpr int Dec_Flag_Bit(int b) { return b < kDecFuncFlags ? b : b - kDecFuncFlags; }
}  // namespace tone5

// What the builder of the signalling file reads of the decode page, besides
// Dec_Flags: the grid's texts and the reply settings.
struct Tone5_Dec_Page {
    // cells[n][c]: decode entry n + 1 (0..14), grid column c (1..8 used).
    std::array<std::array<std::string, tone5::kDecCols>, tone5::kEntries> cells{};
    bool reply = false;       // reply after all frames are decoded
    bool reply_idle = false;  // reply only on an idle channel
    int reply_delay = -1;     // position in the reply-delay list, -1 none
};
