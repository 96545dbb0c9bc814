#include "editors/channel/channel_records.h"

#include <cmath>

#include "model/codecs.h"
#include "model/mem_rows.h"
#include "model/shared_state.h"
#include "model/tone_tables.h"
#include "platform/numbers.h"

namespace {

using platform::Num_Text;
using platform::Trim;
using platform::Val;

int Byte(int ch, int n) { return Radio_Mem[Chann_Row(ch)][n] & 0xFF; }
void Set_Byte(int ch, int n, int v) { Radio_Mem[Chann_Row(ch)][n] = static_cast<std::int16_t>(v); }

// The fixed lists, index = stored value.
const std::vector<std::string> kBand = {"VHF/UHF"};
const std::vector<std::string> kPower = {"HIGH", "MID", "LOW"};
const std::vector<std::string> kWidth = {"W", "N"};
const std::vector<std::string> kPttId = {"OFF", "BOT", "EOT", "BOTH"};
const std::vector<std::string> kOffOn = {"OFF", "ON"};
const std::vector<std::string> kOptSig = {"OFF", "DTMF", "2TONE", "5TONE"};
const std::vector<std::string> kMute = {"QT", "AND", "OR"};

std::vector<std::string> Sig_Codes() {
    std::vector<std::string> v;
    for (int n = 1; n <= 15; ++n) v.push_back(std::to_string(n));
    return v;
}

// The item's text, or "" for a value the list does not have.
std::string Item_Text(const std::vector<std::string>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : "";
}

std::string Freq_Text(int ch, int first) {
    return Cov_Bcd2Str(Byte(ch, first), Byte(ch, first + 1), Byte(ch, first + 2),
                       Byte(ch, first + 3));
}

// A name is counted and stored by characters, not by the bytes of their
// UTF-8 form.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80 && !out.empty())
            out.back() += static_cast<char>(c);
        else
            out.emplace_back(1, static_cast<char>(c));
    }
    return out;
}

bool Name_Char(const std::string& c) {
    return c.size() == 1 && ((c[0] >= '0' && c[0] <= '9') || (c[0] >= 'A' && c[0] <= 'Z'));
}

// A plain decimal number: digits with at most one ".".
bool Plain_Number(const std::string& t) {
    int digits = 0, points = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

void Store_Tone_Word(int ch, int col, int word) {
    const int first = 2 * col;  // bytes 8-9 for column 4, 10-11 for column 5
    Word_Put(Radio_Mem, Chann_Row(ch), first, word);
    if (col == Col_Rx_Tone) Word_Put(Radio_Mem, Chann_Row(ch), 10, word);
}

void Freq_Put(const std::string& text, int ch, int col) {
    std::string t = text;
    Freq_Store(t, Chann_Row(ch), col);
}

}  // namespace

int Chann_Row(int ch) { return mem::kChannFirst + ch; }
int Name_Row(int ch) { return mem::kNameFirst + ch; }

bool Chann_Empty(int ch) { return Byte(ch, 0) == 0xFF; }

std::string Tone_Word_Text(int low, int high) {
    low &= 0xFF, high &= 0xFF;
    if ((low == 0 && high == 0) || (low == 0xFF && high == 0xFF)) return "OFF";
    if (high >= 1 && high <= 127) {
        const double hz = (high * 256 + low) / 10.0;
        std::string t = Num_Text(hz);
        return hz == std::floor(hz) ? t + ".0" : t;
    }
    // A DCS code 1..210; a larger low byte indexes no tone name.
    if (high == 0 && low <= 2 * kDcsCount) return Tone_Name[low + kCtcssLast];
    return "";
}

Chann_Cells Chann_Cell_Texts(int ch) {
    Chann_Cells c;
    c[Col_Band] = kBandText;
    c[Col_Rx_Freq] = Freq_Text(ch, 0);
    c[Col_Rx_Tone] = Tone_Word_Text(Byte(ch, 8), Byte(ch, 9));
    if (Byte(ch, 4) != 0xFF) {
        c[Col_Tx_Freq] = Freq_Text(ch, 4);
        c[Col_Tx_Tone] = Tone_Word_Text(Byte(ch, 10), Byte(ch, 11));
    }
    const int b12 = Byte(ch, 12), b13 = Byte(ch, 13), b14 = Byte(ch, 14), b15 = Byte(ch, 15);
    c[Col_Sig_Code] = Item_Text(Sig_Codes(), b12 & 0x0F);
    c[Col_Opt_Sig] = Item_Text(kOptSig, b13 & 0x0F);
    c[Col_Mute] = Item_Text(kMute, b13 >> 4);
    c[Col_Scrambler] = Item_Text(kOffOn, b14 >> 4);
    // Bits 0..2 of byte 14: 1 MID, 2 LOW, anything else HIGH.
    c[Col_Power] = (b14 & 7) == 2 ? "LOW" : (b14 & 7) == 1 ? "MID" : "HIGH";
    c[Col_Ptt_Id] = kPttId[b15 & 3];
    c[Col_Scan_Add] = kOffOn[(b15 >> 2) & 1];
    c[Col_Busy_Lock] = kOffOn[(b15 >> 3) & 1];
    c[Col_Width] = kWidth[(b15 >> 6) & 1];
    return c;
}

std::string Name_Text(int ch) {
    std::string name;
    const auto& rec = Radio_Mem[Name_Row(ch)];
    if ((rec[0] & 0xFF) == 0xFF) return name;
    for (int i = 0; i < 8; ++i) {
        const char c = static_cast<char>(rec[i] & 0xFF);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) name += c;
    }
    return name;
}

std::string Rx_Name_Text(const std::int16_t* bytes) {
    std::string name;
    if ((bytes[0] & 0xFF) == 0xFF) return name;
    for (int i = 0; i < 8; ++i) {
        const int v = bytes[i] & 0xFF;
        int code = -1;
        if (v <= 9)
            code = '0' + v;
        else if (v >= 17 && v <= 37)
            code = v + 48;
        else if (v >= 48 && v <= 250)
            code = v;
        else if (v == 251)
            code = '+';
        else if (v == 253)
            code = '-';
        if (code < 0) continue;
        // Codes above 127 are taken as Latin-1, written as UTF-8.
        if (code < 0x80) {
            name += static_cast<char>(code);
        } else {
            name += static_cast<char>(0xC0 | (code >> 6));
            name += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return name;
}

void Chann_Default_Rec(int ch) {
    Row_Put(Radio_Mem, Chann_Row(ch), 8, {0, 0, 0, 0, 0, 0, 0, 4});
    Rows_Fill(Radio_Mem, Name_Row(ch), Name_Row(ch), 0xFF);
}

void Chann_Clear_Rec(int ch) {
    Rows_Fill(Radio_Mem, Chann_Row(ch), Chann_Row(ch), 0xFF);
    Rows_Fill(Radio_Mem, Name_Row(ch), Name_Row(ch), 0xFF);
}

std::vector<std::string> Chann_List_Items(int col) {
    switch (col) {
        case Col_Band:
            return kBand;
        case Col_Rx_Tone:
        case Col_Tx_Tone:
            return {Tone_Name.begin(), Tone_Name.end()};
        case Col_Power:
            return kPower;
        case Col_Width:
            return kWidth;
        case Col_Ptt_Id:
            return kPttId;
        case Col_Busy_Lock:
        case Col_Scan_Add:
        case Col_Scrambler:
            return kOffOn;
        case Col_Sig_Code:
            return Sig_Codes();
        case Col_Opt_Sig:
            return kOptSig;
        case Col_Mute:
            return kMute;
        default:
            return {};
    }
}

int Tone_Word_Of(double hz) {
    // Round the whole word first: splitting first could give a low byte of 256.
    return static_cast<int>(std::nearbyint(hz * 10));
}

void Chann_Choice_Store(int ch, int col, int i) {
    if (i < 0 || i >= static_cast<int>(Chann_List_Items(col).size())) return;
    const int b12 = Byte(ch, 12), b13 = Byte(ch, 13), b14 = Byte(ch, 14), b15 = Byte(ch, 15);
    switch (col) {
        case Col_Rx_Tone:
        case Col_Tx_Tone: {
            Store_Tone_Word(ch, col, Tone_Word_Of_Index(i));
            break;
        }
        case Col_Power:
            Set_Byte(ch, 14, (b14 & 0xFC) + i);
            break;
        case Col_Width:
            Set_Byte(ch, 15, i == 0 ? (b15 & 0xBF) : (b15 | 0x40));
            break;
        case Col_Ptt_Id:
            Set_Byte(ch, 15, (b15 & 0xFC) + i);
            break;
        case Col_Busy_Lock:
            Set_Byte(ch, 15, (b15 & 0xF7) + 8 * i);
            break;
        case Col_Scan_Add:
            Set_Byte(ch, 15, i > 0 ? (b15 | 0x04) : (b15 & 0xFB));
            break;
        case Col_Sig_Code:
            Set_Byte(ch, 12, (b12 & 0xF0) + i);
            break;
        case Col_Opt_Sig:
            Set_Byte(ch, 13, (b13 & 0xF0) + i);
            break;
        case Col_Mute:
            Set_Byte(ch, 13, (b13 & 0x0F) + 16 * i);
            break;
        case Col_Scrambler:
            Set_Byte(ch, 14, (b14 & 0x0F) + 16 * i);
            break;
        default:
            break;
    }
}

std::string Typed_Tone_Store(int ch, int col, const std::string& text) {
    const std::string t = Trim(text);
    const double v = Val(t);
    if (!Plain_Number(t) || v < 60 || v > 259.9) return "";
    const int word = Tone_Word_Of(v);
    Store_Tone_Word(ch, col, word);
    return Tone_Word_Text(word & 0xFF, word >> 8);
}

int Tone_Index_Of(const std::string& text) {
    for (int i = 0; i < kToneCount; ++i)
        if (Tone_Name[i] == text) return i;
    return -1;
}

std::string Enter_Freq_Text(const std::string& box) {
    std::string t = Trim(box);
    if (t.empty()) return t;
    if (t.find('.') == std::string::npos) t += '.';
    const std::size_t width = Val(t) < 100 ? 8 : 9;
    if (t.size() < width) t.append(width - t.size(), '0');
    return t;
}

std::string Lower_Limit_Text() { return Enter_Freq_Text(Num_Text(Band1_Low)); }

bool Freq_Blank(const std::string& text) { return Trim(text).empty(); }
bool Freq_In_Band(const std::string& text) { return Freq_Out_Of_Band(Val(text)) == 0; }

Freq_Commit Freq_Commit_Outcome(int ch, bool tx, const std::string& box) {
    if (Freq_Blank(box)) return Freq_Commit::Cleared;
    if (tx && Chann_Empty(ch)) return Freq_Commit::Rx_First;
    return Freq_In_Band(box) ? Freq_Commit::Stored : Freq_Commit::Out_Of_Range;
}

Freq_Commit Rx_Freq_Commit(int ch, const std::string& box) {
    const Freq_Commit outcome = Freq_Commit_Outcome(ch, false, box);
    if (outcome == Freq_Commit::Cleared) {
        Chann_Clear_Rec(ch);
        return outcome;
    }
    const bool in_band = outcome == Freq_Commit::Stored;
    const std::string f = in_band ? box : Lower_Limit_Text();
    // A refused frequency leaves a used channel's transmit frequency alone.
    if (Chann_Empty(ch)) {
        Chann_Default_Rec(ch);
        Freq_Put(f, ch, 4);
    } else if (in_band) {
        Freq_Put(f, ch, 4);
    }
    Freq_Put(f, ch, 0);
    return outcome;
}

Freq_Commit Tx_Freq_Commit(int ch, const std::string& box) {
    const Freq_Commit outcome = Freq_Commit_Outcome(ch, true, box);
    switch (outcome) {
        case Freq_Commit::Rx_First:
            break;
        case Freq_Commit::Cleared:
            Row_Put(Radio_Mem, Chann_Row(ch), 4, {0xFF, 0xFF, 0xFF, 0xFF});
            Row_Put(Radio_Mem, Chann_Row(ch), 10, {0xFF, 0xFF});
            break;
        case Freq_Commit::Stored:
            Freq_Put(box, ch, 4);
            break;
        case Freq_Commit::Out_Of_Range:
            Freq_Put(Lower_Limit_Text(), ch, 4);
            Row_Put(Radio_Mem, Chann_Row(ch), 10, {0xFF, 0xFF});
            break;
    }
    return outcome;
}

bool Name_Too_Long(const std::string& box) { return Characters(Trim(box)).size() > 8; }

void Name_Store(int ch, const std::string& box) {
    std::vector<std::string> chars = Characters(Trim(box));
    if (chars.size() > 8) chars.resize(8);
    // Trailing blanks of the cut name go; inner ones keep their positions.
    while (!chars.empty() && chars.back() == " ") chars.pop_back();
    const int row = Name_Row(ch);
    Row_Put(Radio_Mem, row, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    for (int p = 0; p < static_cast<int>(chars.size()); ++p) {
        std::string c = chars[p];
        if (c.size() == 1 && c[0] >= 'a' && c[0] <= 'z') c[0] = static_cast<char>(c[0] - 'a' + 'A');
        if (Name_Char(c)) Radio_Mem[row][p] = static_cast<unsigned char>(c[0]);
    }
}
