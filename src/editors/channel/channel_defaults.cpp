#include "editors/channel/channel_defaults.h"

#include <cmath>

#include "model/codecs.h"
#include "model/mem_rows.h"
#include "model/shared_state.h"
#include "platform/numbers.h"

namespace {

// Chann_Rec columns that the defaults write.
inline constexpr int kRxFreq = 0, kTxFreq = 4, kRxTone = 8, kTxTone = 10;

// Equal receive and transmit frequency and tone; a channel has a CTCSS tone,
// a DCS table index (1..210, low byte, high byte 0) or no tone.
struct Default_Channel {
    int ch;
    const char* freq;
    const char* ctcss;  // nullptr: none
    int dcs;            // 0: none
};
const Default_Channel kChannels[] = {
    {0, "155.025", "67.0", 0},    {1, "136.1", "100.0", 0},  {2, "173.95", "127.3", 0},
    {3, "400.025", "203.5", 0},   {4, "479.95", nullptr, 0}, {5, "436.5", "250.3", 0},
    {6, "155.5", nullptr, 210},  // D754I
    {199, "480.625", nullptr, 0},
};

}  // namespace

void Ctcss_Store(const std::string& text, int row, int col) {
    if (text == "FF") {
        Word_Put(Radio_Mem, row, col, 0xFFFF);
        return;
    }
    const double v = platform::Val(text);
    if (v <= 0 || v >= 255) return;
    // Round the whole word: rounding only the low byte could give it 256.
    Word_Put(Radio_Mem, row, col, static_cast<int>(std::lround(v * 10)));
}

void Chann_Default_Load() {
    Rows_Fill(Radio_Mem, mem::kChannFirst, mem::kChannLast, 0xFF);
    for (const Default_Channel& d : kChannels)
        Row_Put(Radio_Mem, d.ch, 0, {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 4});
    for (const Default_Channel& d : kChannels) {
        for (int col : {kRxFreq, kTxFreq}) {
            std::string text = d.freq;
            Freq_Store(text, d.ch, col);
        }
        for (int col : {kRxTone, kTxTone}) {
            if (d.ctcss) Ctcss_Store(d.ctcss, d.ch, col);
            if (d.dcs) Word_Put(Radio_Mem, d.ch, col, d.dcs);
        }
    }
}
