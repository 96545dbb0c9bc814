#include "editors/signalling/tone5_codes.h"

#include "platform/numbers.h"

std::string Hex_Val_Char(int v) {
    if (v < 0) return "";
    if (v > 15) return " ";
    return std::string(1, "0123456789ABCDEF"[v]);
}

int Hex_Digit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 255;
}

std::vector<std::string> Step_List(int first, int step, int count) {
    std::vector<std::string> items;
    for (int k = 0; k < count; ++k) items.push_back(std::to_string(first + step * k));
    return items;
}

std::vector<std::string> Tone5_Std_List() {
    std::vector<std::string> items;
    for (int s = 0; s < tone5::kStandards; ++s) items.push_back(Tone5_Std_Name(s));
    return items;
}

std::vector<std::string> Tone5_Period_List() { return Step_List(20, 10, tone5::kPeriodItems); }
std::vector<std::string> Tone5_Delay_List() { return Step_List(0, 10, tone5::kDelayItems); }
std::vector<std::string> Tone5_Reset_List() { return Step_List(100, 100, tone5::kResetItems); }

std::vector<std::string> Tone5_Digit_List() {
    std::vector<std::string> items;
    for (int d = 0; d < tone5::kDigits; ++d) items.push_back(Hex_Val_Char(d));
    return items;
}

std::string Tone5_Period_Text(int code) { return std::to_string(10 * code + 20); }

std::string Enc_Frame_Text(int entry, int frame) {
    const auto& row = Radio_Mem[tone5::kEncRow + entry - 1];
    std::string text;
    for (int i = 0; i < tone5::kFrameDigits; ++i)
        text += Hex_Val_Char(row[tone5::Enc_Frame_Col(frame) + i]);
    return text;
}

void Enc_Frame_Store(int entry, int frame, const std::string& text) {
    auto& row = Radio_Mem[tone5::kEncRow + entry - 1];
    const int b = tone5::Enc_Frame_Col(frame);
    const std::string t = platform::Trim(text);
    // A character that is no hex digit (a blank inside the code, pasted
    // punctuation) is no digit, as the grid shows it: read as the digit 0 it
    // would turn the code into another one.
    for (int i = 0; i < tone5::kFrameDigits; ++i)
        row[b + i] = i < static_cast<int>(t.size()) ? static_cast<std::int16_t>(Hex_Digit(t[i]))
                                                    : 0xFF;
}

void Tone5_Setting_Bit(int col, int bit, bool on) {
    std::int16_t& b = Radio_Mem[tone5::kSettingsRow][col];
    b = static_cast<std::int16_t>(on ? (b | (1 << bit)) : (b & ~(1 << bit)));
}
