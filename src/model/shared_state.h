#pragma once
// State shared by every window for the whole run: the memory image, the
// adjustment tables, the serial port in use, the band windows of the
// connected radio and the result of the last file dialog.  (The replies of a
// transfer are not shared: each window's engine keeps its own, so two windows
// can never mix their data.)  Shared_State_Reset() brings all of it back to what a freshly
// started process holds (zeros and empty texts), before start-up fills it.
#include <array>
#include <cstdint>
#include <string>

// Rows and columns of the tables.
inline constexpr int kMemRows = 1025;  // radio rows 0..1024
inline constexpr int kMemCols = 17;    // columns 0..15 hold bytes; 16 is never used
inline constexpr int kAdjRows = 33;    // adjustment rows 0..31 (32 unused)

template <int Rows, int Cols>
using Table = std::array<std::array<std::int16_t, Cols>, Rows>;

using MemTable = Table<kMemRows, kMemCols>;
using AdjTable = Table<kAdjRows, kMemCols>;

// Memory areas, as Radio_Mem rows (radio address = 16 * row + column).
namespace mem {
inline constexpr int kChannFirst = 0, kChannLast = 199;         // Chann_Area
inline constexpr int kOptFirst = 224, kOptLast = 239;           // Opt_Block
inline constexpr int kVfoFirst = 240, kVfoLast = 247;           // Vfo_Rec A..D
inline constexpr int kPonFirst = 248, kPonLast = 251;           // Pon_Msg_Rec
inline constexpr int kNameFirst = 256, kNameLast = 455;         // Name_Area
inline constexpr int kTone5TabFirst = 512, kTone5TabLast = 575; // Tone5_Tab
inline constexpr int kTone5First = 576, kTone5Last = 607;       // 5-tone records
inline constexpr int kDtmfFirst = 656, kDtmfLast = 687;         // Dtmf_Area
inline constexpr int kTone2First = 720, kTone2Last = 767;       // Tone2_Area
inline constexpr int kFmFirst = 768, kFmLast = 783;             // FM_Area
inline constexpr int kBulkReadLast = 787;                       // bulk read stores 0..787
inline constexpr int kBulkWriteLast = 783;                      // bulk write sends 0..783
}  // namespace mem

inline constexpr int kAdjBase = 0x3C00;  // radio address of Adj_Work row 0
inline constexpr int kPassWordRow = 31;  // PassWord_Rec, radio address 0x3DF0

extern MemTable Radio_Mem;
extern AdjTable Adj_Work;
extern AdjTable Adj_Default;

extern std::int16_t Comm_Port;  // COM1..COM12
extern std::int16_t Port_Err;   // 0 after a good open, -1 after a failed one
extern std::int16_t Chann_Num;
extern std::int16_t Model_Index;

extern double Band1_Low, Band1_High, Band2_Low, Band2_High;
extern double Band3_Low, Band3_High, Band4_Low, Band4_High;

extern bool Lang_Chn;  // true: Chinese, false: English

extern std::string File_Name;
extern bool Open_File_Req, Save_File_Req;  // adjustment file waits for the editor's poll
extern bool Open_Sig_Req, Save_Sig_Req;    // signalling file waits for the 5-tone editor

extern std::array<std::uint8_t, 8> Start_Cmd;
extern std::array<std::uint8_t, 17> PassWord_Block;
extern std::array<std::int16_t, 17> New_PassWord, Old_PassWord;
// The FM editor's password box as codes 0..5, padded with blanks.
extern std::array<std::int16_t, 17> PassWord_Asc_Buf;

extern std::string Title_Chn, Title_Eng, Title_Suffix_Chn, Title_Suffix_Eng;

// The 5-tone editor's decode flags, per decode entry (0..14, room for 16)
// and position (0..5 used, room for 60), and the entry its flag boxes edit.
// They belong to that window but outlive it: loading it again keeps them.
using DecFlagTable = Table<17, 61>;
extern DecFlagTable Dec_Flags;
extern std::int16_t Dec_Entry;

void Shared_State_Reset();
