#pragma once
// The 15 built-in 5-tone standards, their digit frequencies and the tone
// table that the radio keeps at 0x2000..0x23FF (image rows 512..575).
#include <array>
#include <cstdint>
#include <string>

#include "model/shared_state.h"

namespace tone5 {
inline constexpr int kStandards = 15;  // indexes 0..14; slot 15 is never filled
inline constexpr int kDigits = 16;     // "0".."9", "A".."F"
// Tone5_Tab: standard s, digit d at column d of these rows + s.
inline constexpr int kFLoRow = mem::kTone5TabFirst;  // 512: frequency low byte
inline constexpr int kFHiRow = 528;                  // frequency high byte
inline constexpr int kPLoRow = 544;                  // Tone_Period low byte
inline constexpr int kPHiRow = 560;                  // Tone_Period high byte
}  // namespace tone5

using Tone5_Byte_Table = std::array<std::array<std::int16_t, tone5::kDigits>, 16>;

// Frequency texts of (standard, digit), eleven characters ("   1981.0  ").
extern std::array<std::array<std::string, tone5::kDigits>, 16> Tone5_Freq;
// Bytes of the whole-Hz frequency and of its Tone_Period, per (standard, digit).
extern Tone5_Byte_Table Tone5_F_Lo, Tone5_F_Hi, Tone5_P_Lo, Tone5_P_Hi;

// Rebuilds Tone5_Freq and the four byte tables for standards 0..14 from the
// built-in values and copies them into rows 512..575 (not 527, 543, 559, 575).
void Tone5_Table_Load();

// Name of standard 0..14 ("CCIR1" .. "MODAT"); "" for any other value.
std::string Tone5_Std_Name(int index);

// Trims the blanks around name (in place) and returns the index of the
// standard of exactly that name, or 255.
int Tone5_Std_Index(std::string& name);
