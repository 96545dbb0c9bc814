#pragma once
// Reading and writing the DTMF editor's values in the image: code records as
// text, single bits of the control bytes, list indexes.
#include <string>

// The digits of the code record in row, in order; a byte of 16 or more adds
// nothing, wherever it stands.
std::string Dtmf_Code_Text(int row);

// Rewrites the whole record in row: the DTMF characters of text from byte 0
// on (at most 16; letters in either case), 0xFF after them.  Anything else in
// the text (blanks, other letters, punctuation) is not a digit and is left out.
void Dtmf_Code_Store(int row, const std::string& text);

// Sets (on) or clears the bits of mask in one image byte; the others stay.
void Mem_Bits_Put(int row, int col, int mask, bool on);
