#include "model/tone5_tables.h"

#include <cmath>

#include "model/codecs.h"
#include "platform/numbers.h"

std::array<std::array<std::string, tone5::kDigits>, 16> Tone5_Freq;
Tone5_Byte_Table Tone5_F_Lo{}, Tone5_F_Hi{}, Tone5_P_Lo{}, Tone5_P_Hi{};

namespace {

const char* const kStdNames[tone5::kStandards] = {
    "CCIR1",  "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
    "PDZVEI", "EEA",   "EIA",   "EURO",  "CCITT", "NATEL", "MODAT",
};

// Digit frequencies in Hz, digits 0..9 then A..F; 0 = no tone for that digit.
const double kStdFreqs[tone5::kStandards][tone5::kDigits] = {
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 1050, 930, 2400, 991, 2110, 0},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 2800, 810, 970, 885, 2600, 680},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 885, 810, 740, 680, 970, 2600},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 885, 0, 0, 0, 2400, 0},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 970, 810, 2800, 885, 2600, 680},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 825, 740, 2600, 885, 2400, 680},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 825, 886, 2600, 856, 2400, 0},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 1055, 930, 2400, 991, 2110, 2247},
    {600, 741, 882, 1023, 1164, 1305, 1446, 1587, 1728, 1869, 2151, 2433, 2010, 2292, 459, 1091},
    {979.8, 903.1, 832.5, 767.4, 707.4, 652, 601, 554, 510.7, 470.8, 0, 0, 0, 0, 1062.9, 0},
    {400, 697, 770, 852, 941, 1209, 1335, 1477, 1633, 1800, 1900, 2000, 2100, 2200, 2300, 0},
    {1633, 631, 697, 770, 852, 941, 1040, 1209, 1336, 1477, 1995, 571, 2205, 2437, 1805, 2694},
    {657.5, 787.5, 937.5, 1087.5, 1237.5, 1387.5, 1537.5, 1687.5, 1837.5, 1987.5, 0, 0, 0, 0, 487.5,
     0},
};

// "   " + the value with one decimal + blanks up to eleven characters.
std::string Freq_Text(double f) {
    std::string t = platform::Num_Text(f);
    if (t.find('.') == std::string::npos) t += ".0";
    t = "   " + t;
    t.resize(11, ' ');
    return t;
}

void Copy_To_Image(const Tone5_Byte_Table& table, int first_row) {
    for (int s = 0; s < tone5::kStandards; ++s)
        for (int d = 0; d < tone5::kDigits; ++d) Radio_Mem[first_row + s][d] = table[s][d];
}

}  // namespace

void Tone5_Table_Load() {
    for (int s = 0; s < tone5::kStandards; ++s) {
        for (int d = 0; d < tone5::kDigits; ++d) {
            Tone5_Freq[s][d] = Freq_Text(kStdFreqs[s][d]);
            const double f = platform::Val(Tone5_Freq[s][d]);
            const int whole = static_cast<int>(std::floor(f));  // fractions are cut
            const int period = Tone_Period(f);                  // from the exact value
            Tone5_F_Hi[s][d] = static_cast<std::int16_t>(whole / 256);
            Tone5_F_Lo[s][d] = static_cast<std::int16_t>(whole % 256);
            Tone5_P_Hi[s][d] = static_cast<std::int16_t>(period / 256);
            Tone5_P_Lo[s][d] = static_cast<std::int16_t>(period % 256);
        }
    }
    Copy_To_Image(Tone5_F_Lo, tone5::kFLoRow);
    Copy_To_Image(Tone5_F_Hi, tone5::kFHiRow);
    Copy_To_Image(Tone5_P_Lo, tone5::kPLoRow);
    Copy_To_Image(Tone5_P_Hi, tone5::kPHiRow);
}

std::string Tone5_Std_Name(int index) {
    if (index < 0 || index >= tone5::kStandards) return "";
    return kStdNames[index];
}

int Tone5_Std_Index(std::string& name) {
    name = platform::Trim(name);
    for (int s = 0; s < tone5::kStandards; ++s)
        if (name == kStdNames[s]) return s;
    return 255;
}
