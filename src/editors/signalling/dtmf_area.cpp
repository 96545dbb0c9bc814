#include "editors/signalling/dtmf_area.h"

#include <initializer_list>

#include "model/mem_rows.h"

namespace {

struct Row_Default {
    int row;
    std::initializer_list<int> bytes;  // from byte 0; the rest stays 0xFF
};
const Row_Default kDefaults[] = {
    {dtmf::kEncRow + 0, {2, 0, 2, 0, 2}},   // group 1: 20202
    {dtmf::kEncRow + 14, {3, 0, 3, 0, 3}},  // group 15: 30303
    {dtmf::kTimingRow, {3, 3}},             // 80 ms on, 80 ms off
    {dtmf::kXcRow, {2, 0, 2}},
    {dtmf::kJtRow, {3, 0, 3}},
    {dtmf::kBjRow, {1, 1, 9}},
    {dtmf::kYyRow, {5, 0, 5}},
    {dtmf::kYbRow, {6, 6, 6}},
    {dtmf::kKjRow, {7, 7, 7}},
    {dtmf::kMidRow, {6, 0, 6, 0, 6}},
    {dtmf::kSidRow, {7, 0, 7, 0, 7}},
    // Control by ID, master may do all five, vice inspect and monitor, radio
    // enabled, group call "*", separator "#", end delay 500 ms, reset 16 s.
    {dtmf::kCtrlRow, {1, 0x1F, 0x03, 0, 10, 11, 4, 159}},
};

}  // namespace

void Dtmf_Default_Load() {
    Rows_Fill(Radio_Mem, mem::kDtmfFirst, mem::kDtmfLast, 0xFF);
    for (const Row_Default& d : kDefaults) Row_Put(Radio_Mem, d.row, 0, d.bytes);
}
