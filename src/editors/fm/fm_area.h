#pragma once
// The FM area of the memory image, radio 0x3000..0x30FF (rows 768..783):
// 16 broadcast channels, each a Digit_Freq frequency in bytes 0..7 and a
// station name (character codes, 0xFF where unused) in bytes 8..15.
#include <array>
#include <cstdint>
#include <string>

#include "model/shared_state.h"

namespace fm {
inline constexpr int kBase = 0x30;          // FM_Base: channel n (1..16) is row 16 * kBase + n - 1
inline constexpr int kRow = mem::kFmFirst;  // record ch (0..15) is row 768 + ch
inline constexpr int kChannels = 16;
inline constexpr int kFreq = 0;  // Digit_Freq, 8 bytes
inline constexpr int kFreqLen = 8;
inline constexpr int kName = 8;  // name bytes 8..15
inline constexpr int kNameLen = 8;
}  // namespace fm

using FM_Digits = std::array<std::int16_t, fm::kFreqLen>;

// The decimal digits of mhz (0 <= mhz < 1000), 100 MHz first, cut below 10 Hz.
FM_Digits FM_Freq_Digits(double mhz);

// Bytes 0..7 of record ch := FM_Freq_Digits(mhz).
void FM_Freq_Store(double mhz, int ch);

// The trimmed name's character codes into record ch from byte 8 on (at most
// eight); the bytes after it keep what they hold.
void FM_Name_Store(const std::string& name, int ch);

// Empties all 16 records (digits 0, name 0xFF), then writes the nine default
// stations into records 0, 1, 3, 5, ..., 15.
void FM_Default_Load();
