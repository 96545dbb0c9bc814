#include "editors/signalling/dtmf_codes.h"

#include "editors/signalling/dtmf_area.h"
#include "model/codecs.h"

std::string Dtmf_Code_Text(int row) {
    std::string text;
    for (int c = 0; c < dtmf::kCodeLen; ++c) text += Cov_Code2Dtmf(Radio_Mem[row][c]);
    return text;
}

void Dtmf_Code_Store(int row, const std::string& text) {
    // The converter reads a blank or punctuation as the digit 0; only true
    // DTMF characters may become digits, or a pasted "123-456" would turn
    // into a different code.
    int c = 0;
    for (char ch : text)
        if (c < dtmf::kCodeLen && Is_Dtmf_Char(ch))
            Radio_Mem[row][c++] = static_cast<std::int16_t>(Cov_Dtmf2Code(std::string(1, ch)));
    for (; c < dtmf::kCodeLen; ++c) Radio_Mem[row][c] = 0xFF;
}

void Mem_Bits_Put(int row, int col, int mask, bool on) {
    const int v = Radio_Mem[row][col];
    Radio_Mem[row][col] = static_cast<std::int16_t>(on ? (v | mask) : (v & ~mask & 0xFF));
}
