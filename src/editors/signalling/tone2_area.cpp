#include "editors/signalling/tone2_area.h"

#include <array>

#include "model/codecs.h"
#include "model/mem_rows.h"

namespace {

struct Pair {
    int code, first, second;
};
const Pair kEncDefaults[] = {
    {1, 1981, 1124},  {2, 1358, 1446},  {3, 1540, 1640},  {12, 2200, 970},
    {13, 1060, 1160}, {14, 1400, 1530}, {15, 1670, 1830},
};

// Decode groups as (pair, response, alert) x 4: A-B alert, B-C transpond,
// C-D both, D-A none; code 15 has them in the reverse order.
using Dec_Groups = std::array<int, 3 * tone2::kDecGroups>;
const Dec_Groups kDecForward = {0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4};
const Dec_Groups kDecBackward = {9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1};
struct Dec {
    int code;
    const Dec_Groups& groups;
};
const Dec kDecDefaults[] = {
    {1, kDecForward}, {2, kDecForward}, {14, kDecForward}, {15, kDecBackward}};

struct Set {
    int code;
    int tones[tone2::kSetSlots];  // A..D
};
const Set kSetDefaults[] = {
    {1, {1981, 1124, 1197, 1275}},
    {2, {1358, 1446, 1540, 1640}},
    {14, {2200, 970, 1060, 1160}},
    {15, {1400, 1530, 1670, 1830}},
};

}  // namespace

void Tone2_Pair_Store(int page, int index, std::int32_t first, std::int32_t second) {
    const int row = 16 * page + index;
    Word_Put(Radio_Mem, row, tone2::kEncFirstTone, first);
    Word_Put(Radio_Mem, row, tone2::kEncSecondTone, second);
}

void Tone2_Freq_Store(int page, int index, int slot, std::int32_t freq) {
    const int row = 16 * page + index;
    Word_Put(Radio_Mem, row, tone2::Set_Freq_Col(slot), freq);
    Word_Put(Radio_Mem, row, tone2::Set_Period_Col(slot), Tone_Period(freq));
}

void Tone2_Default_Load() {
    Rows_Fill(Radio_Mem, mem::kTone2First, mem::kTone2Last, 0xFF);
    for (const Pair& p : kEncDefaults)
        Tone2_Pair_Store(tone2::kEncPage, p.code - 1, p.first, p.second);
    Row_Put(Radio_Mem, tone2::kTimingRow, tone2::kTimingFirst, {60, 60, 30});
    for (const Dec& d : kDecDefaults) Row_Put(Radio_Mem, tone2::kDecRow + d.code - 1, 0, d.groups);
    for (const Set& s : kSetDefaults)
        for (int slot = 0; slot < tone2::kSetSlots; ++slot)
            Tone2_Freq_Store(tone2::kSetPage, s.code - 1, slot, s.tones[slot]);
    Radio_Mem[tone2::kResetRow][tone2::kResetTime] = 59;  // 6000 ms
}
