#pragma once
// What the 2-tone editor shows for the bytes of its area, and how it reads
// a typed tone.
#include <string>

inline constexpr int kToneMin = 300, kToneMax = 3000;  // Hz
inline constexpr int kPairCount = 12, kRespCount = 4, kAlertCount = 16;

// The tone-pair names, codes 0..11: "A-B" .. "D-C".
const char* Pair_Name(int code);

// The texts of the decode cells; a value beyond its list shows as "".
std::string Pair_Str(int v);   // 0..11 the pair name
std::string Resp_Str(int v);   // 0..3 the response name of Lang_Text
std::string Alert_Str(int v);  // 0..16 its number

// A little-endian word of the image: byte col + 256 * byte col + 1.
int Mem_Word(int row, int col);

// A tone word as the editor shows it: the whole number and ".0".
std::string Tone_Text(int hz);
// An encode tone: shown only within 300..3000 Hz.
std::string Enc_Tone_Text(int word);
// A decode tone: 0 and 0xFFFF are no tone; any other word is shown.
std::string Dec_Tone_Text(int word);

// A typed tone: nothing typed (only blanks), a tone in Hz, or refused
// (outside 300..3000 Hz, after the entry's rounding).
struct Tone_Entry {
    enum Kind { Empty, Tone, Refused } kind;
    int hz;
};
// Encode cells take the number as read, and round a half up.
Tone_Entry Enc_Tone_Entry(const std::string& text);
// Tone boxes round first, a half to the even neighbour, then check the range.
Tone_Entry Dec_Tone_Entry(const std::string& text);
