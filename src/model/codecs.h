#pragma once
// Converters between the radio's byte codes and the texts the editors show:
// frequencies (packed BCD in 10 Hz units, snapped to the channel raster),
// DTMF digits, 5-tone hex digits and display characters, plus the band test.
#include <array>
#include <cstdint>
#include <string>

// The packed-BCD result of Cov_Str2Bcd, most significant byte first (the
// opposite of the image's order).  Freq_Store reads it straight away.
extern std::array<std::uint8_t, 4> Bcd_Buf;

// Snaps the frequency in text (MHz, its leading number) to the nearer of the
// 2.5 kHz and 6.25 kHz rasters, rewrites text as the normalised frequency
// ("146.01250") and stores it as a Bcd_Freq in Radio_Mem(row, col..col+3),
// least significant byte first.  A frequency that does not fit eight BCD
// digits (negative, or 1000 MHz and above) is refused: false, and neither
// text nor the image changes.  row 0..1024, col 0..12 is the caller's duty.
bool Freq_Store(std::string& text, int row, int col);

// Fills Bcd_Buf with the frequency text (MHz) and returns Bcd_Buf[0].
// Digits below 10 Hz are dropped.  A frequency outside 0..999.99999 MHz
// gives 0xFF in all four bytes: never a wrapped, wrong frequency.
std::uint8_t Cov_Str2Bcd(const std::string& text);

// The frequency text (MHz, five decimals; eight characters below 100 MHz)
// of the Bcd_Freq bytes b0..b3, b0 the least significant.
std::string Cov_Bcd2Str(int b0, int b1, int b2, int b3);

// Period of a tone of f Hz in units of 0.1 us, halves rounded up; 0 for no tone.
int Tone_Period(double f);

// Dtmf_Code: 0-9 digits, 10 "*", 11 "#", 12-15 "A"-"D", 255 none.
// A blank, punctuation below "9" and the empty text give 0; a text of more
// than one character gives 255.
int Cov_Dtmf2Code(const std::string& ch);
std::string Cov_Code2Dtmf(int code);  // "" for anything but 0..15
// True for the characters a DTMF code may hold: 0-9, *, #, A-D and a-d.
// Only these may become digits of a stored code: the converter's 0 for a
// blank or punctuation would make the radio send a digit never typed.
bool Is_Dtmf_Char(char ch);

// Hex_Code of a 5-tone digit: 0-9, "A"-"F"/"a"-"f" 10-15, 255 none; blank,
// punctuation below "9" and the empty text give 0, longer texts 255.
int Cov_Hex2Code(const std::string& ch);

// Disp_Char: digits, capitals (lower case stored as capitals), "+", "-" and
// blank keep their ASCII codes; anything else, the empty text and longer
// texts included, is 11, which shows as nothing.
std::uint8_t Cov_Char2Code(const std::string& ch);
std::string Cov_Code2Char(int code);

// 255 when f (MHz) lies outside all four band windows, 0 when inside one.
// A window runs from its lower limit up to 1 MHz above its upper limit.
std::int16_t Freq_Out_Of_Band(double f);
