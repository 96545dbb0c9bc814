#include "editors/signalling/tone5_transfer.h"

#include "editors/signalling/tone5_area.h"

namespace tone5 {

namespace {

inline constexpr int kReadBase = 0x2400;   // Tone5_Std_Rec 1
inline constexpr int kReadBlocks = 8;      // 8 x 64 bytes: rows 576..607
inline constexpr int kWriteBase = 0x2000;  // Tone5_Tab
inline constexpr int kWriteRows = mem::kTone5Last - mem::kTone5TabFirst + 1;  // 96

}  // namespace

// From the second request on the label counts 2..9, the bar 22..100; the
// second answer to the base block is the one kept.
comm::Plan Tone5_Read_Plan() {
    return comm::Area_Read_Plan(kReadBase, kReadBlocks, &Radio_Mem[mem::kTone5First],
                                mem::kTone5Last - mem::kTone5First + 1,
                                {"信令参数读出正常 ！", "Read Signal parameters in gear. "});
}

// Frame n shows n in the label and Int(100 n / 96) in the bar: 0..98.
comm::Plan Tone5_Write_Plan() {
    return comm::Area_Write_Plan(
        kWriteBase, &Radio_Mem[mem::kTone5TabFirst], kWriteRows,
        {"向对讲机写入信令参数完毕 ！", "Complete Written Signal parameters to the transceiver."},
        {"信令参数写入完毕 ！", "Complete Written Signal parameters "});
}

}  // namespace tone5
