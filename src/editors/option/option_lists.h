#pragma once
// The item lists of the option editor's drop-down boxes.  Item k of a list is
// the value k the box stands for: the byte a setting stores, the index a
// frequency-mode byte holds, or the tone and offset entries the panels
// translate.  Several boxes share one list (the colours, the off/on pair).
#include <string>
#include <vector>

// clang-format off
enum class Opt_List {
    Tdr, Sql, Tot, Apo, Abr, Off_On, Dtmfst, Sc_Rev, Ptt_Id, Ptt_Lt, Emc_Tp, Emc_Ch, Ring,
    Mdf, Language, Colour, Tx_Disp, Ani_L, Rep_S, Rep_M, Tdr_Ab, Rp_Ste, Rpt_Dl, Dtmf_Gain,
    // frequency-mode panels
    Txp, Tone, Wn, Sft_D, Offset, Step, Optsig, S_Info, Spmute,
};
// clang-format on

// The items of a list in the language chosen by chn (true: Chinese).
std::vector<std::string> Opt_List_Items(Opt_List list, bool chn);

// Entries of the two lists the panels translate.
inline constexpr int kOffsetItems = 2000;  // 0.000 .. 99.950 MHz in 50 kHz steps
inline constexpr int kOffsetStepKhz = 50;
