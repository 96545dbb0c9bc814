#pragma once
// The FM grid's two texts of a channel record and the record written back
// from them, and the rules of an entry in either cell.
//
// Frequency text: the MHz value with five decimals ("88.90000",
// "103.90000").  Name text: at most 6 upper-case characters, stored centred
// in bytes 8..13 (bytes 14 and 15 stay 0xFF).
#include <span>
#include <string>

#include "editors/fm/fm_area.h"

namespace fm {

inline constexpr int kNameMax = 6;  // characters a typed name keeps

using Record = std::span<std::int16_t, 16>;
using Const_Record = std::span<const std::int16_t, 16>;

struct Cells {
    std::string freq;
    std::string name;
};

// The frequency text of eight digit bytes; empty when a byte is no digit
// 0..9, since such a value cannot be shown.
std::string Cov_Freq(std::span<const std::int16_t, kFreqLen> d);

// What the grid shows of a record (Row_Show): nothing for an empty channel
// (bytes 0..2 all 0); otherwise the frequency text and the name's printable
// characters, blanks and fill bytes left out.
Cells Record_Cells(Const_Record rec);

// The record written from the two texts (Row_Store): an empty frequency
// empties the channel (digits 0, name bytes 0xFF) whatever the name holds.
void Record_From_Cells(const Cells& cells, Record rec);

// A typed frequency when its cell is left: a number from low to high MHz
// (cut below 10 Hz) gives its frequency text; anything else that is not
// blank is out of range and gives the text of `low`; a blank entry empties
// the channel.
struct Freq_Entry {
    std::string cell;
    bool out_of_range = false;
    bool empties = false;
};
Freq_Entry Freq_Commit(const std::string& typed, int low, int high);

// A typed name when its cell is left: trimmed, cut to 6 characters and upper
// case; too_long when more were typed.  A channel without a frequency keeps
// no name.
struct Name_Entry {
    std::string cell;
    bool too_long = false;
};
Name_Entry Name_Commit(const std::string& typed, bool has_freq);

}  // namespace fm
