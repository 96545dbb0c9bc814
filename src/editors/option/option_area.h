#pragma once
// The option area of the memory image, radio 0x0E00..0x0FFF (rows 224..255):
// the option block with one byte per setting and three DTMF code fields, the
// four frequency-mode records A..D and the power-on texts.  Every setting of
// the block is reached through its Pos_ offset entry; Opt_Addr_Init sets them.
#include <array>
#include <cstdint>

#include "model/shared_state.h"

// Rows of the area.
namespace opt {
inline constexpr int kBlockRow = mem::kOptFirst;  // 224: option block offset 0
inline constexpr int kBlockBytes = 256;
inline constexpr int kVfoRow = mem::kVfoFirst;  // 240: record A
inline constexpr int kVfoRecs = 4;              // A, B, C, D
inline constexpr int kVfoRecBytes = 32;         // two rows per record
inline constexpr int kVfoDefaultBytes = 28;     // bytes 28..31 have no default
inline constexpr int kPonRow = mem::kPonFirst;  // 248
inline constexpr int kPonFields = 8;            // 0..6 power-on lines, 7 idle text
inline constexpr int kPonFieldLen = 8;
inline constexpr int kPonIdleField = 7;
inline constexpr int kCodeFieldLen = 16;  // DTMF code fields of the block
inline constexpr int kAreaLastRow = 255;  // the editor's write sends 224..255
}  // namespace opt

// Offset entries of the option block (byte offset from radio 0x0E00).
// Settings with a control:
extern std::int16_t Pos_Tdr, Pos_Sql, Pos_Tot, Pos_Apo, Pos_Abr, Pos_Beep, Pos_Dtmfst, Pos_Bcl,
    Pos_Sc_Add, Pos_Sc_Rev, Pos_Ptt_Id, Pos_Ptt_Lt, Pos_Emc_Tp, Pos_Emc_Ch, Pos_Ring, Pos_MDF_A,
    Pos_MDF_B, Pos_MDF_C, Pos_MDF_D, Pos_Language, Pos_Autolk, Pos_Main_Fc, Pos_Main_Bc,
    Pos_Menu_Fc, Pos_Menu_Bc, Pos_Stat1_Fc, Pos_Stat1_Bc, Pos_Stat2_Fc, Pos_Stat2_Bc, Pos_Rx_Fc,
    Pos_Tx_Fc, Pos_Tx_Disp, Pos_ANI_L, Pos_REP_S, Pos_REP_M, Pos_TDR_AB, Pos_STE, Pos_RP_STE,
    Pos_RPT_DL, Pos_Dtmf_Gain, Pos_Pon_Key, Pos_Killed_En;
// Bytes that only the defaults write:
extern std::int16_t Pos_Byte_01, Pos_Byte_03, Pos_Byte_04, Pos_Byte_07, Pos_Byte_0A, Pos_Byte_0B,
    Pos_Byte_0C, Pos_Byte_0D, Pos_Byte_12, Pos_Byte_13, Pos_Byte_16, Pos_Byte_1A, Pos_Byte_2C,
    Pos_Byte_2D, Pos_Byte_2E, Pos_Byte_2F, Pos_Byte_30, Pos_Byte_3A, Pos_Byte_84, Pos_Byte_85;
// First bytes of the three DTMF code fields (16 Dtmf_Code bytes each):
extern std::int16_t Pos_ANI, Pos_PttId_Begin, Pos_PttId_End;

// The working copy of the option block: element i is the byte at offset i and
// pairs with Radio_Mem(224 + i / 16, i % 16).  Indices 256..512 are unused.
extern std::array<std::int16_t, 513> Opt_Buf;

// One row of the offset table: its entry, its offset and its default value.
struct Opt_Setting {
    std::int16_t* pos;
    std::uint8_t offset;
    std::uint8_t def;
};
// The 62 one-byte settings in offset order (0x00..0x3B, 0x84, 0x85).
extern const std::array<Opt_Setting, 62> Opt_Settings;

// Byte offsets inside a frequency-mode record (Vfo_Rec).
enum Vfo_Byte : int {
    Vfo_Freq = 0,        // Digit_Freq, 8 bytes
    Vfo_Offset = 8,      // transmit offset, six digits 100 MHz .. 1 kHz
    Vfo_Rx_Tone = 16,    // Tone_Word
    Vfo_Tx_Tone = 18,    // Tone_Word
    Vfo_Sig_Code = 20,   // 0..14, shown 1..15
    Vfo_Mute = 21,       // 0 QT, 1 QT and signalling, 2 QT or signalling
    Vfo_Opt_Sig = 22,    // 0 off, 1 DTMF, 2 2-tone, 3 5-tone
    Vfo_Scramble = 23,   // 0 off, 1 on
    Vfo_Band_Wide = 24,  // 0 wide, 1 narrow
    Vfo_Power = 25,      // 0 high, 1 middle, 2 low
    Vfo_Shift = 26,      // 0 off, 1 plus, 2 minus
    Vfo_Step = 27,       // 0 2.5, 1 5, 2 6.25, 3 10, 4 12.5, 5 25 kHz
};
inline constexpr int kVfoOffsetDigits = 6;

// Digit_Freq: one decimal digit 0..9 per byte, 100 MHz first, 10 Hz last.
// A byte of 10 or more is no digit (an erased record holds 255).
inline constexpr int kDigitFreqLen = 8;

// The image element of a byte of the option area.
inline std::int16_t& Opt_Mem(int offset) {
    return Radio_Mem[opt::kBlockRow + offset / 16][offset % 16];
}
inline std::int16_t& Vfo_Mem(int rec, int byte) {
    return Radio_Mem[opt::kVfoRow + 2 * rec + byte / 16][byte % 16];
}
// Character i (0..7) of power-on text field k (0..7).
inline std::int16_t& Pon_Mem(int field, int i) {
    return Radio_Mem[opt::kPonRow + field / 2][8 * (field % 2) + i];
}

// Sets every offset entry.  Start-up runs it once, before any default loader.
void Opt_Addr_Init();

// Writes the defaults of the option block into Opt_Buf and rows 224..239,
// then the frequency-mode records (bytes 0..27) and the text rows 248..251.
// Offsets without an entry go from Opt_Buf into the image as they stand;
// rows 252..255 and bytes 28..31 of the records are not written.
void Option_Default_Load();
