#pragma once
// The adjustment editor's exchanges with the radio, as plans for its own
// engine: a read of the whole area 0x3C00..0x3DFF into Adj_Work, taken over
// only at the finish, and a write of the band-limit rows 24..27 alone.  The
// window adds its Data_Show to the read.
#include "link/engine.h"

namespace adj {

inline constexpr int kReadBlocks = 8;      // 8 x 64 bytes: rows 0..31
inline constexpr int kWriteFirstRow = 24;  // band limits and transmit permission
inline constexpr int kWriteRows = 4;

comm::Plan Adj_Read_Plan();
comm::Plan Adj_Write_Plan();

}  // namespace adj
