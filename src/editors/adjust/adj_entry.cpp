#include "editors/adjust/adj_entry.h"

#include <algorithm>
#include <cmath>

#include "model/codecs.h"
#include "platform/numbers.h"

namespace adj {

std::optional<int> Num_Entry(std::string_view text, int max) {
    const std::string t = platform::Trim(text);
    long long v = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = std::min<long long>(v * 10 + (ch - '0'), 1LL << 40);  // leading zeros may be many
    }
    if (v > max) return std::nullopt;
    return static_cast<int>(v);
}

void PassWord_Put(AdjTable& t, int slot, std::string_view text) {
    const std::string s = platform::Trim(text);
    const int n = std::min<int>(static_cast<int>(s.size()), kPassWordLen);
    const int p = n >= kPassWordLen ? 0 : (kPassWordLen - n) / 2;
    for (int k = 0; k < kPassWordLen; ++k) t[kPassWordRow][slot + k] = 32;
    for (int k = 0; k < n; ++k) {
        // A blank inside the password is no character of the radio's.
        const std::string ch = s[k] == ' ' ? "" : std::string(1, s[k]);
        t[kPassWordRow][slot + p + k] = Cov_Char2Code(ch);
    }
}

std::string PassWord_Show(const AdjTable& t, int slot) {
    // Blanks pad and centre the password; they are not part of it.
    std::string s;
    for (int k = 0; k < kPassWordLen; ++k)
        for (char ch : Cov_Code2Char(t[kPassWordRow][slot + k]))
            if (ch != ' ') s += ch;
    return s;
}

int Limit_Get(const AdjTable& t, int band, int first_col) {
    const auto& r = t[Band_Row(band)];
    return 100 * r[first_col] + 10 * r[first_col + 1] + r[first_col + 2];
}

void Limit_Put(AdjTable& t, int band, int first_col, int mhz) {
    auto& r = t[Band_Row(band)];
    r[first_col] = static_cast<std::int16_t>(mhz / 100);
    r[first_col + 1] = static_cast<std::int16_t>(mhz / 10 % 10);
    r[first_col + 2] = static_cast<std::int16_t>(mhz % 10);
}

std::optional<int> Limit_Whole(std::string_view text) {
    const double v = std::floor(platform::Val(text));
    if (!(v >= 0 && v <= 999)) return std::nullopt;
    return static_cast<int>(v);
}

Limit_Fault Limit_Check(int band, bool upper_box, double lower, double upper) {
    if (upper_box) {
        if (upper > kBand_Max[band]) return Limit_Fault::Upper_Above_Max;
        if (lower > upper) return Limit_Fault::Lower_Above_Upper;
    } else {
        if (lower < kBand_Min[band]) return Limit_Fault::Lower_Below_Min;
        if (upper < lower) return Limit_Fault::Upper_Below_Lower;
    }
    return Limit_Fault::None;
}

Text2 Limit_Message(Limit_Fault f) {
    switch (f) {
        case Limit_Fault::Upper_Above_Max:
            return {"上限频率不可大于该频段最大工作频率",
                    "Receive frequency of upper limit can't more than the highest of work "
                    "frequency. "};
        case Limit_Fault::Lower_Above_Upper:
            return {"上限频率不可小于该频段下限频率",
                    "Receive frequency of lower limit can't more than receive frequency of upper "
                    "limit."};
        case Limit_Fault::Lower_Below_Min:
            return {"下限频率不可小于该频段最低工作频率",
                    "Receive frequency of lower limit can't less than the lowest of work "
                    "frequency. "};
        case Limit_Fault::Upper_Below_Lower:
            return {"下限频率不可大于该频段上限频率",
                    "Receive frequency of lower limit can't more than receive frequency of upper "
                    "limit."};
        case Limit_Fault::None:
            break;
    }
    return {"", ""};
}

int Limit_Reset(int band, bool upper_box) { return upper_box ? kBand_Max[band] : kBand_Min[band]; }

}  // namespace adj
