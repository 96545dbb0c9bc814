#include "editors/fm/fm_cells.h"


#include "platform/numbers.h"

namespace fm {

namespace {

constexpr int kIntDigits = 3;   // 100, 10 and 1 MHz
constexpr int kFracDigits = 5;  // 100 kHz .. 10 Hz
constexpr int kFill = 0xFF;

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
bool Shown_Char(int code) { return code > ' ' && code < 0x7F; }  // printable, no blank

// First name byte of a name of n characters (1..6): centred in bytes 8..13.
int Name_Start(int n) {
    static constexpr int kStart[kNameMax + 1] = {0, 11, 11, 10, 10, 9, 8};
    return kStart[n];
}

}  // namespace

std::string Cov_Freq(std::span<const std::int16_t, kFreqLen> d) {
    for (std::int16_t digit : d)
        if (digit < 0 || digit > 9) return "";
    // Built from the digits, not from a sum of doubles: exact, and the same
    // five-decimal form below 10 MHz as above.
    std::string s = std::to_string(100 * d[0] + 10 * d[1] + d[2]) + ".";
    for (int k = kIntDigits; k < kFreqLen; ++k) s += char('0' + d[k]);
    return s;
}

Cells Record_Cells(Const_Record rec) {
    if (rec[0] == 0 && rec[1] == 0 && rec[2] == 0) return {};
    Cells cells{Cov_Freq(rec.first<kFreqLen>()), ""};
    for (int i = kName; i < kName + kNameLen; ++i)
        if (Shown_Char(rec[i])) cells.name += char(rec[i]);
    return cells;
}

void Record_From_Cells(const Cells& cells, Record rec) {
    for (int i = kName; i < kName + kNameLen; ++i) rec[i] = kFill;
    const std::string f = platform::Trim(cells.freq);
    if (f.empty()) {
        for (int k = 0; k < kFreqLen; ++k) rec[k] = 0;
        return;
    }
    // Whole MHz right-aligned in three digits, then five decimals; a missing
    // character or one that is no digit counts as 0.
    const std::size_t point = f.find('.');
    std::string whole = f.substr(0, point);
    if (whole.size() < kIntDigits) whole.insert(0, kIntDigits - whole.size(), '0');
    const std::string frac = point == std::string::npos ? "" : f.substr(point + 1);
    auto digit = [](const std::string& s, std::size_t i) {
        return std::int16_t(i < s.size() && Is_Digit(s[i]) ? s[i] - '0' : 0);
    };
    for (int k = 0; k < kIntDigits; ++k) rec[k] = digit(whole, k);
    for (int k = 0; k < kFracDigits; ++k) rec[kIntDigits + k] = digit(frac, k);

    const std::string name = platform::Trim(cells.name);
    const int n = std::min<int>(name.size(), kNameMax);
    for (int i = 0; i < n; ++i) rec[Name_Start(n) + i] = static_cast<unsigned char>(name[i]);
}

Freq_Entry Freq_Commit(const std::string& typed, int low, int high) {
    const double x = platform::Val(typed);
    if (x >= low && x <= high) return {Cov_Freq(FM_Freq_Digits(x))};
    if (!platform::Trim(typed).empty()) return {Cov_Freq(FM_Freq_Digits(low)), true};
    return {"", false, true};
}

Name_Entry Name_Commit(const std::string& typed, bool has_freq) {
    std::string name = platform::Trim(typed);
    Name_Entry e;
    e.too_long = name.size() > kNameMax;
    if (!has_freq) name.clear();
    e.cell = name.substr(0, kNameMax);
    for (char& c : e.cell)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return e;
}

}  // namespace fm
