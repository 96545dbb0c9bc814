#include "platform/numbers.h"

#include <charconv>
#include <cmath>

namespace platform {

double Val(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    std::size_t end = i;
    // An exponent counts only when digits follow it ("1e3"; "145e" is 145).
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t k = j;
        while (k < n && text[k] >= '0' && text[k] <= '9') ++k;
        if (k > j) end = k;
    }
    std::string_view num = text.substr(start, end - start);
    if (!num.empty() && num[0] == '+') num.remove_prefix(1);
    double v = 0.0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec != std::errc()) return 0.0;
    return v;
}

std::string Num_Text(double v) {
    if (v == 0.0 || std::isnan(v)) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    // to_chars already drops trailing zeros in general format.  It writes
    // small values as "5e-05", which no frequency or value box can show:
    // spell those out ("0.00005") with the same 15 significant digits.
    if (s.find('e') != std::string::npos && std::fabs(v) < 1) {
        const int exp10 = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        if (exp10 < -40) return "0";  // nothing the program holds is that small
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 14 - exp10);
        s.assign(buf, r.ptr);
        s.erase(s.find_last_not_of('0') + 1);
    }
    return s;
}

std::string Str(double v) {
    std::string s = Num_Text(v);
    return (s[0] == '-') ? s : " " + s;
}

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace platform
