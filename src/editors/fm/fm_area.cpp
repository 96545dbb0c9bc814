#include "editors/fm/fm_area.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

struct Station {
    int ch;
    double mhz;
    const char* name;
};
// Not in ascending order: record 11 holds 103.9 and record 13 100.7.
const Station kStations[] = {
    {0, 88.9, "QZNEW"},   {1, 90.4, "CCTV1"},   {3, 92.3, "JTZS2"},
    {5, 95.5, "QZBBC"},   {7, 96.9, "CCTV4"},   {9, 98.3, "FJQX"},
    {11, 103.9, "CCTV6"}, {13, 100.7, "DNZS3"}, {15, 105.9, "CCTV9"},
};

}  // namespace

FM_Digits FM_Freq_Digits(double mhz) {
    // Count whole 10 Hz steps first: peeling the digits off the double one by
    // one would turn 87.02 (held as 87.01999...) into 0 8 7 0 1 9 9 9.  The
    // tiny allowance stays far below 10 Hz, so nothing is rounded up.
    long long steps = std::llround(std::floor(mhz * 100000.0 + 1e-6));
    FM_Digits d{};
    for (int k = fm::kFreqLen - 1; k >= 0; --k) {
        d[k] = static_cast<std::int16_t>(steps % 10);
        steps /= 10;
    }
    return d;
}

void FM_Freq_Store(double mhz, int ch) {
    const FM_Digits d = FM_Freq_Digits(mhz);
    for (int k = 0; k < fm::kFreqLen; ++k) Radio_Mem[fm::kRow + ch][fm::kFreq + k] = d[k];
}

void FM_Name_Store(const std::string& name, int ch) {
    const std::string text = platform::Trim(name);
    for (std::size_t i = 0; i < text.size() && i < fm::kNameLen; ++i)
        Radio_Mem[fm::kRow + ch][fm::kName + i] = static_cast<unsigned char>(text[i]);
}

void FM_Default_Load() {
    for (int ch = 0; ch < fm::kChannels; ++ch) {
        for (int i = 0; i < fm::kFreqLen; ++i) Radio_Mem[fm::kRow + ch][fm::kFreq + i] = 0;
        for (int i = 0; i < fm::kNameLen; ++i) Radio_Mem[fm::kRow + ch][fm::kName + i] = 0xFF;
    }
    for (const Station& s : kStations) FM_Freq_Store(s.mhz, s.ch);
    for (const Station& s : kStations) FM_Name_Store(s.name, s.ch);
}
