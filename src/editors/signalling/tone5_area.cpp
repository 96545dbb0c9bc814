#include "editors/signalling/tone5_area.h"

#include "model/mem_rows.h"

namespace {

// Period code per standard: 5 (70 ms) but for CCIR1 and EURO 8, EEA and MODAT 2, EIA 1.
const int kStdPeriods[tone5::kStandards] = {8, 5, 5, 5, 5, 5, 5, 5, 5, 2, 1, 8, 5, 5, 2};
inline constexpr int kGroupTone = 0xA, kRepeatTone = 0xE;

struct Enc_Default {
    int entry;
    int bytes[16];  // three frames, then the standard
};
const Enc_Default kEncDefaults[] = {
    {1, {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}},    // CCIR1
    {15, {2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14}},  // MODAT
};

}  // namespace

void Tone5_Default_Load() {
    Tone5_Table_Load();
    for (int k = 0; k < tone5::kStandards; ++k)
        Row_Put(Radio_Mem, tone5::kStdRow + k, tone5::kStdPeriod,
                {kStdPeriods[k], kGroupTone, kRepeatTone});
    Rows_Fill(Radio_Mem, tone5::kEncRow, tone5::kSettingsRow, 0xFF);
    for (const Enc_Default& e : kEncDefaults)
        Row_Put(Radio_Mem, tone5::kEncRow + e.entry - 1, 0, e.bytes);
    // Delays 200 ms, no extension; decode CCIR1, call frame 1, display frames
    // 2 and 3, reset after 6000 ms.
    Row_Put(Radio_Mem, tone5::kSettingsRow, tone5::kDelay1, {20, 20, 20, 0});
    Row_Put(Radio_Mem, tone5::kSettingsRow, tone5::kDecStd, {0, 1, 6, 59});
}
