#include "model/codecs.h"

#include <cmath>
#include <string_view>

#include "model/shared_state.h"
#include "platform/numbers.h"

std::array<std::uint8_t, 4> Bcd_Buf{};

namespace {

// Eight BCD digits in 10 Hz units hold 0 to 999.99999 MHz.
bool Fits_Bcd(double mhz) { return mhz >= 0 && mhz < 1000; }

// A whole number of MHz gets its "." (only when it has none: "5.5" must
// not become "5.5."), then "0"s up to width characters.
std::string Pad_Freq_Text(std::string t, std::size_t width) {
    if (t.size() >= 9) return t;
    if (t.find('.') == std::string::npos) t += '.';
    if (t.size() < width) t.append(width - t.size(), '0');
    return t;
}

// The frequency in kHz snapped down to the 2.5 kHz or the 6.25 kHz raster,
// whichever leaves the smaller remainder (2.5 kHz on a tie).  The 0.001 kHz
// lets a value a hair below a raster point through rounding reach it.
double Snap_To_Raster(double khz) {
    double best = 0, best_rest = 0;
    bool first = true;
    for (double step : {2.5, 6.25}) {
        const double cand = std::floor((khz + 0.001) / step) * step;
        const double rest = std::floor((khz - cand) * 100) / 100;
        if (first || rest < best_rest) best = cand, best_rest = rest;
        first = false;
    }
    return best;
}

}  // namespace

bool Freq_Store(std::string& text, int row, int col) {
    if (row < 0 || row >= kMemRows || col < 0 || col > 12) return false;
    const double f = Snap_To_Raster(platform::Val(text) * 1000) / 1000;
    if (!Fits_Bcd(f)) return false;
    text = Pad_Freq_Text(platform::Num_Text(f), 9);
    Cov_Str2Bcd(text);
    for (int i = 0; i < 4; ++i) Radio_Mem[row][col + i] = Bcd_Buf[3 - i];
    return true;
}

std::uint8_t Cov_Str2Bcd(const std::string& text) {
    const double f = platform::Val(text);
    if (!Fits_Bcd(f)) {
        Bcd_Buf.fill(0xFF);
        return Bcd_Buf[0];
    }
    // Three decimal digits of a value 0 <= v < 1000, most significant first.
    auto digits = [](double v, int out[3]) {
        out[0] = static_cast<int>(std::floor(v / 100));
        out[1] = static_cast<int>(std::floor((v - 100 * out[0]) / 10));
        out[2] = static_cast<int>(std::floor(v - 100 * out[0] - 10 * out[1]));
    };
    int d[9];
    digits(f, d);  // 100, 10, 1 MHz
    // The 1e-9 keeps a fraction such as 0.0125, held as 0.012499..., from
    // losing a digit.
    const double khz = (f - std::floor(f) + 1e-9) * 1000;
    digits(khz, d + 3);                                    // 100, 10, 1 kHz
    digits((khz - std::floor(khz) + 1e-9) * 1000, d + 6);  // 100, 10, (1) Hz
    for (int i = 0; i < 4; ++i)
        Bcd_Buf[i] = static_cast<std::uint8_t>(16 * d[2 * i] + d[2 * i + 1]);
    return Bcd_Buf[0];
}

std::string Cov_Bcd2Str(int b0, int b1, int b2, int b3) {
    // Every nibble counts with its value, also one above 9.
    auto hi = [](int b) { return (b >> 4) & 15; };
    auto lo = [](int b) { return b & 15; };
    const double v = 100.0 * hi(b3) + 10.0 * lo(b3) + hi(b2) + 0.1 * lo(b2) + 0.01 * hi(b1) +
                     0.001 * lo(b1) + 0.0001 * hi(b0) + 0.00001 * lo(b0);
    std::string t = platform::Num_Text(v);  // 15 digits drop the sum's rounding noise
    return Pad_Freq_Text(t, v >= 100 ? 9 : 8);
}

namespace {

int Ascii_Upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// The scheme shared by the DTMF and hex digit codes: a character's code is
// its position in table (letters of either case); any other text that sorts
// at or below "9" reads as its number, which is 0 for a blank, punctuation
// and the empty text; everything else is 255.
int Digit_Code(const std::string& ch, std::string_view table) {
    if (ch.empty()) return 0;
    if (ch.size() > 1) return 255;
    const auto c = static_cast<unsigned char>(ch[0]);
    const auto at = table.find(static_cast<char>(Ascii_Upper(c)));
    if (at != std::string_view::npos) return static_cast<int>(at);
    return c <= '9' ? 0 : 255;
}

constexpr std::string_view kDtmfDigits = "0123456789*#ABCD";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The characters the radio's display knows, under their ASCII codes.
bool Is_Disp_Char(int c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == ' ';
}

}  // namespace

int Cov_Dtmf2Code(const std::string& ch) { return Digit_Code(ch, kDtmfDigits); }

bool Is_Dtmf_Char(char ch) {
    const char up = static_cast<char>(Ascii_Upper(static_cast<unsigned char>(ch)));
    return ch != 0 && kDtmfDigits.find(up) != std::string_view::npos;
}

std::string Cov_Code2Dtmf(int code) {
    if (code < 0 || code > 15) return "";
    return std::string(1, kDtmfDigits[code]);
}

int Cov_Hex2Code(const std::string& ch) { return Digit_Code(ch, kHexDigits); }

std::uint8_t Cov_Char2Code(const std::string& ch) {
    if (ch.size() != 1) return 11;
    const int c = Ascii_Upper(static_cast<unsigned char>(ch[0]));
    return Is_Disp_Char(c) ? static_cast<std::uint8_t>(c) : 11;
}

std::string Cov_Code2Char(int code) {
    return Is_Disp_Char(code) ? std::string(1, static_cast<char>(code)) : "";
}
std::int16_t Freq_Out_Of_Band(double f) {
    const double bands[4][2] = {{Band1_Low, Band1_High},
                                {Band2_Low, Band2_High},
                                {Band3_Low, Band3_High},
                                {Band4_Low, Band4_High}};
    for (const auto& b : bands)
        if (b[0] <= f && f < b[1] + 1) return 0;
    return 255;
}

int Tone_Period(double f) {
    if (f <= 0) return 0;
    return static_cast<int>(std::floor(10000000.0 / f + 0.5));
}
