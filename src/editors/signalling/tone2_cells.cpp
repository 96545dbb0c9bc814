#include "editors/signalling/tone2_cells.h"

#include <array>
#include <cmath>

#include "model/lang_texts.h"
#include "model/shared_state.h"
#include "platform/numbers.h"

namespace {
const std::array<const char*, kPairCount> kPairNames = {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D",
                                                        "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};

bool In_Range(double v) { return v >= kToneMin && v <= kToneMax; }
}  // namespace

const char* Pair_Name(int code) { return kPairNames[code]; }

std::string Pair_Str(int v) { return v >= 0 && v < kPairCount ? kPairNames[v] : ""; }

std::string Resp_Str(int v) {
    // A code the list does not hold shows as nothing, not as "0.None": the
    // byte is kept as it is and must not look like a setting it is not.
    return v >= 0 && v < kRespCount ? Lang_Text[kRespNameFirst + v] : "";
}

std::string Alert_Str(int v) { return v >= 0 && v <= kAlertCount ? std::to_string(v) : ""; }

int Mem_Word(int row, int col) { return Radio_Mem[row][col] + 256 * Radio_Mem[row][col + 1]; }

std::string Tone_Text(int hz) { return std::to_string(hz) + ".0"; }

std::string Enc_Tone_Text(int word) { return In_Range(word) ? Tone_Text(word) : ""; }

std::string Dec_Tone_Text(int word) { return word == 0 || word == 0xFFFF ? "" : Tone_Text(word); }

Tone_Entry Enc_Tone_Entry(const std::string& text) {
    if (platform::Trim(text).empty()) return {Tone_Entry::Empty, 0};
    const double v = platform::Val(text);
    if (!In_Range(v)) return {Tone_Entry::Refused, 0};
    return {Tone_Entry::Tone, static_cast<int>(std::floor(v + 0.5))};
}

Tone_Entry Dec_Tone_Entry(const std::string& text) {
    if (platform::Trim(text).empty()) return {Tone_Entry::Empty, 0};
    const double f = std::nearbyint(platform::Val(text));  // halves to even
    if (!In_Range(f)) return {Tone_Entry::Refused, 0};
    return {Tone_Entry::Tone, static_cast<int>(f)};
}
