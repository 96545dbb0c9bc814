#pragma once
// How the 5-tone editor shows and stores the bytes of the 5-tone area: digit
// texts, the texts of its value lists, the encode frames and the frame masks.
// Every function works on Radio_Mem and nothing else.
#include <string>
#include <vector>

#include "editors/signalling/tone5_area.h"

namespace tone5 {
// List lengths; a stored code is the list position of its text.
inline constexpr int kPeriodItems = 19;  // "20" .. "200", 20 + 10 code ms
inline constexpr int kDelayItems = 101;  // "0" .. "1000", 10 code ms
inline constexpr int kResetItems = 200;  // "100" .. "20000", 100 (code + 1) ms
}  // namespace tone5

// A digit byte as shown: "0".."9", "A".."F", one blank above 15, "" below 0.
std::string Hex_Val_Char(int v);

// The hex digit 0..15 of a character (either case), 255 for anything else.
int Hex_Digit(char ch);

// The decimal texts first, first + step, ... (count of them).
std::vector<std::string> Step_List(int first, int step, int count);
// The items of each list of the editor.
std::vector<std::string> Tone5_Std_List();     // "CCIR1" .. "MODAT"
std::vector<std::string> Tone5_Period_List();  // standards grid, period column
std::vector<std::string> Tone5_Digit_List();   // standards grid, tone columns
std::vector<std::string> Tone5_Delay_List();
std::vector<std::string> Tone5_Reset_List();

// The period of a stored code as shown, 10 code + 20 ms, for any code.
std::string Tone5_Period_Text(int code);

// Frame 1..3 of encode entry 1..15 as five characters (a blank per missing digit).
std::string Enc_Frame_Text(int entry, int frame);
// Stores a typed code into frame 1..3 of entry 1..15: the trimmed text's
// first five characters as hex digits (either case), 0xFF for any other
// character and after the last one.
void Enc_Frame_Store(int entry, int frame, const std::string& text);

// Sets or clears bit `bit` of settings byte `col`; the other bits stay.
void Tone5_Setting_Bit(int col, int bit, bool on);
