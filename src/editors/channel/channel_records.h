#pragma once
// The channel records (Radio_Mem rows 0..199) and name records (rows
// 256..455) as the channel editor's grid shows and edits them.  Channel ch
// (0..199) is grid row ch + 1.  Everything here works on Radio_Mem only; the
// window draws the texts and shows the messages.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Columns of the channel grid.
enum Chann_Col : int {
    Col_Number = 0,
    Col_Band,
    Col_Rx_Freq,
    Col_Tx_Freq,
    Col_Rx_Tone,
    Col_Tx_Tone,
    Col_Power,
    Col_Width,
    Col_Ptt_Id,
    Col_Busy_Lock,
    Col_Scan_Add,
    Col_Sig_Code,
    Col_Opt_Sig,
    Col_Mute,
    Col_Scrambler,
    Col_Name,
    kChannCols
};

using Chann_Cells = std::array<std::string, kChannCols>;

// The band text of a used channel (with its blank at the end).
inline constexpr const char* kBandText = "VHF/UHF ";

int Chann_Row(int ch);  // Radio_Mem row of the channel record
int Name_Row(int ch);   // Radio_Mem row of the name record

// Byte 0 = 0xFF marks an empty channel.
bool Chann_Empty(int ch);

// Cells 1..14 of a used channel from its record; cells 0 and 15 stay empty.
// A field without a text (a tone word outside the tone table, a mute mode
// of 3 and above, ...) gives an empty cell; the bytes are not touched.
Chann_Cells Chann_Cell_Texts(int ch);

// The text of a tone word (low, high): "OFF", "67.0", "D023N" or "" when the
// word names no tone.
std::string Tone_Word_Text(int low, int high);

// The name as the image holds it: the digits and capitals of bytes 0..7 in
// order, anything else skipped; empty when byte 0 is 0xFF.
std::string Name_Text(int ch);

// The name of a raw 16-byte record as the radio sent it (8 bytes from
// bytes[0]), with the radio's further character codes.
std::string Rx_Name_Text(const std::int16_t* bytes);

// A new channel's settings: bytes 8..14 := 0, byte 15 := 4 (scan add on),
// the name record all 0xFF.  The frequencies are the caller's.
void Chann_Default_Rec(int ch);
// The channel and its name record all 0xFF.
void Chann_Clear_Rec(int ch);

// The items of a list column (1 and 4..14), in index order.
std::vector<std::string> Chann_List_Items(int col);

// A choice of item index in list column 4..14, stored into the record's
// bits; every other bit stays.  A receive tone sets the transmit tone too.
void Chann_Choice_Store(int ch, int col, int index);

// The tone word of a CTCSS tone in Hz: the tone x 10 rounded to a whole
// number (halves to even), then split into its two bytes.
int Tone_Word_Of(double hz);

// A tone typed into tone column 4 or 5: a plain number from 60 to 259.9 is
// stored as that CTCSS tone and its cell text returned ("100" gives
// "100.0"); anything else stores nothing and returns "".
std::string Typed_Tone_Store(int ch, int col, const std::string& text);

// The index of the tone name that equals text exactly, or -1.
int Tone_Index_Of(const std::string& text);

// The band-1 lower limit as a frequency text ("136.00000").
std::string Lower_Limit_Text();

// A frequency typed with Enter: blanks removed, "." added when missing, and
// "0"s up to 9 characters (8 below 100 MHz): "145" gives "145.00000".
std::string Enter_Freq_Text(const std::string& box);

bool Freq_Blank(const std::string& text);
bool Freq_In_Band(const std::string& text);

// Outcome of committing a typed frequency.
enum class Freq_Commit { Stored, Out_Of_Range, Cleared, Rx_First };

// What committing box as channel ch's receive (tx false) or transmit
// frequency gives, storing nothing: the commits below and a command that
// must not start on a refused edit ask the same question.
Freq_Commit Freq_Commit_Outcome(int ch, bool tx, const std::string& box);

// The receive frequency in box stored into channel ch: blank empties the
// channel; out of every band window stores the band-1 lower limit instead;
// a new channel gets the new-channel settings; the transmit frequency
// becomes the receive frequency (except when a used channel is refused).
Freq_Commit Rx_Freq_Commit(int ch, const std::string& box);

// The transmit frequency: refused while the channel has no receive
// frequency; blank makes a receive-only channel (transmit frequency and tone
// 0xFF); out of range stores the lower limit with the transmit tone off.
Freq_Commit Tx_Freq_Commit(int ch, const std::string& box);

// Names hold at most 8 characters.
bool Name_Too_Long(const std::string& box);
// The typed name, upper case and cut to 8 characters, into name bytes 0..7:
// a digit or capital at its position, 0xFF for any other character.
void Name_Store(int ch, const std::string& box);
