#pragma once
// Shared set-up of the channel editor tests: a fresh image with the start-up
// band windows and tone table, and records written from hexadecimal texts.
#include <sstream>
#include <string>

#include "model/shared_state.h"
#include "model/tone_tables.h"
#include "support/image_checks.h"

namespace channel_test {

inline void Fresh_Image() {
    Shared_State_Reset();
    Chann_Num = 200;
    Band1_Low = 136, Band1_High = 174, Band2_Low = 200, Band2_High = 270;
    Band3_Low = 400, Band3_High = 520, Band4_Low = 350, Band4_High = 390;
    Tone_Table_Load();
    for (int r = 0; r < kMemRows; ++r)
        for (int c = 0; c < 16; ++c) Radio_Mem[r][c] = 255;
}

// "00 25 50 15 ..." into columns 0.. of an image row.
inline void Set_Row(int row, const std::string& hex) {
    std::istringstream in(hex);
    int c = 0, v = 0;
    while (in >> std::hex >> v) Radio_Mem[row][c++] = static_cast<std::int16_t>(v);
}

inline std::string Row(int row) { return test_support::Row_Hex(Radio_Mem, row); }

inline const std::string kFF = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

}  // namespace channel_test
