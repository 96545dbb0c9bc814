#pragma once
// The DTMF area of the memory image, radio 0x2900..0x2AFF (rows 656..687):
// the encode page (15 code groups and the digit timing) and the decode page
// (six function codes, the master and vice control IDs and the decoder
// settings).  A code record holds one Dtmf_Code per byte, 0xFF for none.
#include "model/shared_state.h"

namespace dtmf {
inline constexpr int kEncPage = 0x29;  // rows 656..671
inline constexpr int kDecPage = 0x2A;  // rows 672..687
inline constexpr int kCodeLen = 16;
inline constexpr int kEncGroups = 15;

inline constexpr int kEncRow = mem::kDtmfFirst;  // encode group i + 1 (i = 0..14): row 656 + i
inline constexpr int kTimingRow = 671;           // Dtmf_Timing
inline constexpr int kXcRow = 672;               // inspection code
inline constexpr int kJtRow = 673;               // monitor code
inline constexpr int kBjRow = 674;               // alarm code
inline constexpr int kYyRow = 675;               // stun code
inline constexpr int kYbRow = 676;               // kill code
inline constexpr int kKjRow = 677;               // revive code
inline constexpr int kSpareFirst = 678, kSpareLast = 684;  // carried, never shown
inline constexpr int kMidRow = 685;                        // master control ID
inline constexpr int kSidRow = 686;                        // vice control ID
inline constexpr int kCtrlRow = mem::kDtmfLast;            // Dtmf_Ctrl, row 687

// Dtmf_Timing bytes: index v, 50 + 10 v ms (0..195).
inline constexpr int kOnTime = 0, kOffTime = 1;

// Dtmf_Ctrl bytes.
inline constexpr int kCtrlById = 0;      // 1: control by the IDs accepted
inline constexpr int kMasterRights = 1;  // bits below; bits 5..7 kept
inline constexpr int kViceRights = 2;
inline constexpr int kLocalState = 3;  // bit 0 receive disabled, bit 1 transmit disabled
inline constexpr int kGroupCall = 4;   // Dtmf_Code 10..15
inline constexpr int kSeparator = 5;   // Dtmf_Code 10..15
inline constexpr int kEndDelay = 6;    // index v, 100 (v + 1) ms, 0..39
inline constexpr int kResetTime = 7;   // index v, 100 (v + 1) ms, 0..199

// Bits of the rights bytes.
inline constexpr int kRightInspect = 1, kRightMonitor = 2, kRightStun = 4, kRightKill = 8,
                     kRightRevive = 16;
inline constexpr int kLocalRxOff = 1, kLocalTxOff = 2;
}  // namespace dtmf

// Sets rows 656..687 to 0xFF, then writes the default codes, timing and
// decoder settings.
void Dtmf_Default_Load();
