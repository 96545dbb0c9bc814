#pragma once
// The channel editor's own exchanges with the radio, as plans of the link's
// engine.  They move the channel area (radio 0x0000, image rows 0..199) and
// the name area (radio 0x1000, rows 256..455) together, a channel block and
// a name block in turn; a write sends Fixed_Block, then each channel's name
// row and channel row.  The window adds its display after the store.
#include <vector>

#include "link/plans.h"

namespace chann {

inline constexpr int kChannBase = 0x0000;
inline constexpr int kNameBase = 0x1000;

// Blocks of 64 bytes asked for in each area: one more than the records fill.
int Read_Blocks(int chann_num);

// Channel block m, then name block m, for m = 0 .. Read_Blocks - 1; only the
// first chann_num records of each area are stored.
comm::Plan Read_Plan(int chann_num);

// Fixed_Block, then name row n and channel row n for n = 0 .. rows - 1, from
// the given tables (the window's copy taken when Write was pressed).
comm::Plan Write_Plan(const comm::Table_Row* channels, const comm::Table_Row* names, int rows);

// Where a read's name records go on screen: reply `reply` (an index into the
// engine's replies), data byte `offset`, grid row `row`.
struct Name_Place {
    std::size_t reply;
    int offset;
    int row;
};
// The name records of the replies that belong to grid rows 1..chann_num.
std::vector<Name_Place> Name_Places(const std::vector<comm::Reply>& replies, int chann_num);

}  // namespace chann
