#include "editors/option/option_area.h"

std::int16_t Pos_Tdr, Pos_Sql, Pos_Tot, Pos_Apo, Pos_Abr, Pos_Beep, Pos_Dtmfst, Pos_Bcl, Pos_Sc_Add,
    Pos_Sc_Rev, Pos_Ptt_Id, Pos_Ptt_Lt, Pos_Emc_Tp, Pos_Emc_Ch, Pos_Ring, Pos_MDF_A, Pos_MDF_B,
    Pos_MDF_C, Pos_MDF_D, Pos_Language, Pos_Autolk, Pos_Main_Fc, Pos_Main_Bc, Pos_Menu_Fc,
    Pos_Menu_Bc, Pos_Stat1_Fc, Pos_Stat1_Bc, Pos_Stat2_Fc, Pos_Stat2_Bc, Pos_Rx_Fc, Pos_Tx_Fc,
    Pos_Tx_Disp, Pos_ANI_L, Pos_REP_S, Pos_REP_M, Pos_TDR_AB, Pos_STE, Pos_RP_STE, Pos_RPT_DL,
    Pos_Dtmf_Gain, Pos_Pon_Key, Pos_Killed_En;
std::int16_t Pos_Byte_01, Pos_Byte_03, Pos_Byte_04, Pos_Byte_07, Pos_Byte_0A, Pos_Byte_0B,
    Pos_Byte_0C, Pos_Byte_0D, Pos_Byte_12, Pos_Byte_13, Pos_Byte_16, Pos_Byte_1A, Pos_Byte_2C,
    Pos_Byte_2D, Pos_Byte_2E, Pos_Byte_2F, Pos_Byte_30, Pos_Byte_3A, Pos_Byte_84, Pos_Byte_85;
std::int16_t Pos_ANI, Pos_PttId_Begin, Pos_PttId_End;

std::array<std::int16_t, 513> Opt_Buf{};

const std::array<Opt_Setting, 62> Opt_Settings{{
    {&Pos_Tdr, 0x00, 0},      {&Pos_Byte_01, 0x01, 3},  {&Pos_Sql, 0x02, 5},
    {&Pos_Byte_03, 0x03, 0},  {&Pos_Byte_04, 0x04, 0},  {&Pos_Tot, 0x05, 3},
    {&Pos_Apo, 0x06, 0},      {&Pos_Byte_07, 0x07, 0},  {&Pos_Abr, 0x08, 0},
    {&Pos_Beep, 0x09, 1},     {&Pos_Byte_0A, 0x0A, 0},  {&Pos_Byte_0B, 0x0B, 0},
    {&Pos_Byte_0C, 0x0C, 0},  {&Pos_Byte_0D, 0x0D, 0},  {&Pos_Dtmfst, 0x0E, 3},
    {&Pos_Bcl, 0x0F, 0},      {&Pos_Sc_Add, 0x10, 1},   {&Pos_Sc_Rev, 0x11, 0},
    {&Pos_Byte_12, 0x12, 0},  {&Pos_Byte_13, 0x13, 0},  {&Pos_Ptt_Id, 0x14, 0},
    {&Pos_Ptt_Lt, 0x15, 5},   {&Pos_Byte_16, 0x16, 0},  {&Pos_Emc_Tp, 0x17, 2},
    {&Pos_Emc_Ch, 0x18, 0},   {&Pos_Ring, 0x19, 3},     {&Pos_Byte_1A, 0x1A, 0},
    {&Pos_MDF_A, 0x1B, 0},    {&Pos_MDF_B, 0x1C, 1},    {&Pos_MDF_C, 0x1D, 2},
    {&Pos_MDF_D, 0x1E, 0},    {&Pos_Language, 0x1F, 0}, {&Pos_Autolk, 0x20, 0},
    {&Pos_Main_Fc, 0x21, 1},  {&Pos_Main_Bc, 0x22, 3},  {&Pos_Menu_Fc, 0x23, 5},
    {&Pos_Menu_Bc, 0x24, 0},  {&Pos_Stat1_Fc, 0x25, 1}, {&Pos_Stat1_Bc, 0x26, 0},
    {&Pos_Stat2_Fc, 0x27, 4}, {&Pos_Stat2_Bc, 0x28, 0}, {&Pos_Rx_Fc, 0x29, 4},
    {&Pos_Tx_Fc, 0x2A, 2},    {&Pos_Tx_Disp, 0x2B, 0},  {&Pos_Byte_2C, 0x2C, 0},
    {&Pos_Byte_2D, 0x2D, 0},  {&Pos_Byte_2E, 0x2E, 0},  {&Pos_Byte_2F, 0x2F, 0},
    {&Pos_Byte_30, 0x30, 0},  {&Pos_ANI_L, 0x31, 2},    {&Pos_REP_S, 0x32, 2},
    {&Pos_REP_M, 0x33, 0},    {&Pos_TDR_AB, 0x34, 10},  {&Pos_STE, 0x35, 1},
    {&Pos_RP_STE, 0x36, 5},   {&Pos_RPT_DL, 0x37, 0},   {&Pos_Dtmf_Gain, 0x38, 20},
    {&Pos_Pon_Key, 0x39, 0},  {&Pos_Byte_3A, 0x3A, 1},  {&Pos_Killed_En, 0x3B, 0},
    {&Pos_Byte_84, 0x84, 31}, {&Pos_Byte_85, 0x85, 1},
}};

namespace {

// The three DTMF code fields: entry, fixed first offset and default digits
// (the rest of each field is 255).
struct Code_Field {
    std::int16_t* pos;
    int offset;
    std::array<std::uint8_t, 5> digits;
};
const Code_Field kCodeFields[] = {
    {&Pos_ANI, 0xD0, {8, 0, 8, 0, 8}},
    {&Pos_PttId_Begin, 0xE0, {1, 2, 3, 4, 5}},
    {&Pos_PttId_End, 0xF0, {9, 8, 7, 6, 5}},
};

// Default frequency-mode records: frequency and offset digits, signal code;
// every other byte of 0..27 is 0.
struct Vfo_Default {
    std::array<std::uint8_t, kDigitFreqLen> freq;
    std::array<std::uint8_t, kVfoOffsetDigits> offset;
    std::uint8_t sig_code;
};
const Vfo_Default kVfoDefaults[opt::kVfoRecs] = {
    {{1, 3, 6, 0, 2, 5, 0, 0}, {0, 1, 0, 6, 5, 5}, 0},   // A 136.02500, offset 10.655
    {{2, 4, 5, 6, 2, 5, 0, 0}, {0, 0, 1, 6, 2, 5}, 14},  // B 245.62500, offset 1.625
    {{3, 5, 0, 0, 2, 5, 0, 0}, {0, 1, 0, 6, 5, 5}, 0},   // C 350.02500
    {{4, 6, 0, 6, 2, 5, 0, 0}, {0, 0, 1, 6, 2, 5}, 14},  // D 460.62500
};

// Rows 248..251: the third power-on line greets, the idle text is the model.
const char* const kPonRows[] = {
    "                ",
    "WELCOME!        ",
    "                ",
    "        ULVARD-2",
};

}  // namespace

void Opt_Addr_Init() {
    for (const auto& s : Opt_Settings) *s.pos = s.offset;
    for (const auto& f : kCodeFields) *f.pos = static_cast<std::int16_t>(f.offset);
}

void Option_Default_Load() {
    for (const auto& s : Opt_Settings) Opt_Buf[*s.pos] = s.def;
    for (const auto& f : kCodeFields) {
        for (int i = 0; i < opt::kCodeFieldLen; ++i) Opt_Buf[f.offset + i] = 255;
        for (std::size_t i = 0; i < f.digits.size(); ++i) Opt_Buf[f.offset + i] = f.digits[i];
    }
    for (int i = 0; i < opt::kBlockBytes; ++i) Opt_Mem(i) = Opt_Buf[i];

    for (int rec = 0; rec < opt::kVfoRecs; ++rec) {
        const Vfo_Default& d = kVfoDefaults[rec];
        for (int b = 0; b < opt::kVfoDefaultBytes; ++b) Vfo_Mem(rec, b) = 0;
        for (int i = 0; i < kDigitFreqLen; ++i) Vfo_Mem(rec, Vfo_Freq + i) = d.freq[i];
        for (int i = 0; i < kVfoOffsetDigits; ++i) Vfo_Mem(rec, Vfo_Offset + i) = d.offset[i];
        Vfo_Mem(rec, Vfo_Sig_Code) = d.sig_code;
    }

    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 16; ++c)
            Radio_Mem[opt::kPonRow + r][c] = static_cast<unsigned char>(kPonRows[r][c]);
}
