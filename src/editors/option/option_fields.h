#pragma once
// How the option editor turns the bytes of the option area into the texts
// and list positions it shows, and typed texts and chosen entries back into
// bytes: frequencies (Digit_Freq), transmit offsets, tone words, DTMF code
// fields and power-on texts.  Standard C++ only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a drop-down box shows for a stored value: the entry at index, or, with
// index -1, no entry and text in the edit field (a value between or beyond
// the entries, shown as it is; "" when it cannot be shown).
struct List_Show {
    int index;
    std::string text;
};

// Digit_Freq bytes 0..7 as "DDD.DDDDD"; a byte that is no digit adds nothing.
std::string Digit_Freq_Text(const std::int16_t* digits);

// The number a frequency box's text begins with: digits with at most one
// point; anything else ends it, and an empty text reads as 0.
double Freq_Entry_Value(std::string_view text);

// The record form "DDD.DDDDD" of f MHz: three MHz digits, three kHz digits
// and the part below 1 kHz in steps of 250 Hz ("00", "25", "50", "75").
// Nothing when f does not fit the eight digits (1000 MHz and above).
std::optional<std::string> Freq_Entry_Text(double f);

// The eight digit bytes of a "DDD.DDDDD" text; a missing character reads 0.
std::array<std::uint8_t, 8> Digit_Freq_Of(std::string_view text);

// The offset digits (record bytes 8..13) against the 50 kHz offset list.
List_Show Offset_Show(const std::int16_t* digits);
// Record bytes 8..13 of an offset entry ("12.350MHZ" gives 0 1 2 3 5 0).
std::array<std::uint8_t, 6> Offset_Digits(std::string_view item);

// A Tone_Word (low, high byte) against the tone list (0 off, then Tone_Name).
List_Show Tone_Show(int lo, int hi);

// A 16-byte DTMF code field: its text (codes that are no digit show
// nothing), and the field of a typed text (its DTMF characters in order,
// anything else left out, one Dtmf_Code each, 0xFF after the last; at most
// 16 digits).
inline constexpr int kCodeLen = 16;
std::string Code_Field_Text(const std::int16_t* field);
std::array<std::uint8_t, kCodeLen> Code_Field_Bytes(std::string_view text);

// An 8-character power-on text field: its text without the blanks around it,
// and the field of a typed text, centred between blanks (the extra blank of
// an odd spare goes after it); at most 8 characters are kept.
inline constexpr int kPonLen = 8;
std::string Pon_Field_Text(const std::int16_t* field);
std::array<std::uint8_t, kPonLen> Pon_Field_Bytes(std::string_view text);

// The ANI code must have 3 to 5 characters (Length) and, compared as text,
// lie from "00000" to "99999" (Range).
enum class Ani_Fault { None, Length, Range };
Ani_Fault Ani_Check(std::string_view text);
