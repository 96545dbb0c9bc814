#pragma once
// Tables built once at start-up and only read afterwards: the tone names a
// channel can carry, and the model names with their band-1 limits offered by
// the model-select dialog.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kToneCount = 261;  // 0 "OFF", 1..50 CTCSS, 51..155 DCS N, 156..260 DCS I
inline constexpr int kCtcssLast = 50;
inline constexpr int kDcsCount = 105;
inline constexpr int kModelCount = 11;

// Tone names by index, the key of a channel's tone: "OFF", "67.0" .. "254.1",
// "D023N" .. "D754N", "D023I" .. "D754I".  The entries are held without
// blanks around them: every reader shows, lists and compares them trimmed.
extern std::array<std::string, kToneCount> Tone_Name;

// Model names (0..2 named, 3..10 empty) and, per model, the band-1 window in
// MHz: column 0 lower, column 1 upper limit (columns 2..4 unused).
extern std::array<std::string, kModelCount> Model_Name;
extern std::array<std::array<std::int16_t, 5>, kModelCount> Band_Lim;

// The Tone_Word of Tone_Name entry index: 0 for "OFF", a CTCSS tone as its
// value x 10 (rounded as a whole word, so the low byte never reaches 256), a
// DCS code as index - 50 (1..210).  The tone lists of the editors hold the
// entries in index order, so a list position is this index.
int Tone_Word_Of_Index(int index);

// Builds Tone_Name.  Running it again gives the same table.
void Tone_Table_Load();

// Fills Model_Name and Band_Lim, then sets Band1_Low/Band1_High from row
// Model_Index (left alone when Model_Index is no row of the table).
// Running it again gives the same result.
void Band_Table_Load();
