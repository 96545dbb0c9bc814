#include "editors/signalling/tone5_transfer.h"

#include "editors/signalling/tone5_area.h"

namespace tone5 {

namespace {

inline constexpr int kReadBase = 0x2400;   // Tone5_Std_Rec 1
inline constexpr int kReadBlocks = 8;      // 8 x 64 bytes: rows 576..607
inline constexpr int kWriteBase = 0x2000;  // Tone5_Tab
inline constexpr int kWriteRows = mem::kTone5Last - mem::kTone5TabFirst + 1;  // 96

comm::Plan Tone5_Plan() {
    comm::Plan p;
    p.pause_ms = 3000;
    p.retries = 3;
    p.port_err = comm::Msg_Port_Err_Short;
    return p;
}

}  // namespace

comm::Plan Tone5_Read_Plan() {
    comm::Plan p = Tone5_Plan();
    // The base block is asked for twice; the second answer is the one kept.
    p.steps = comm::Read_Steps(kReadBase, kReadBlocks, true);
    // From the second request on the label counts 2..9, the bar 22..100.
    comm::Number_Steps(p.steps, 1, 1, kReadBlocks + 1);
    p.store = {{&Radio_Mem[mem::kTone5First], kReadBase, mem::kTone5Last - mem::kTone5First + 1}};
    p.finish_progress = 100;
    p.ok = Text2{"信令参数读出正常 ！", "Read Signal parameters in gear. "};
    p.ok_first = true;
    p.done =
        comm::Msg_Text{{"从对讲机中读取数据完毕 ！", "Complete reading the data from transceiver."},
                       PromptTitle::Capital};
    return p;
}

comm::Plan Tone5_Write_Plan() {
    comm::Plan p = Tone5_Plan();
    p.write = true;
    p.fixed_block = true;
    p.steps = comm::Write_Steps(kWriteBase, &Radio_Mem[mem::kTone5TabFirst], kWriteRows);
    // Frame n shows n in the label and Int(100 n / 96) in the bar: 0..98.
    comm::Number_Steps(p.steps, 0, 0, kWriteRows);
    p.step_n = comm::Msg_Writing_N;
    p.done = comm::Msg_Text{
        {"向对讲机写入信令参数完毕 ！", "Complete Written Signal parameters to the transceiver."},
        PromptTitle::Capital};
    p.ok = Text2{"信令参数写入完毕 ！", "Complete Written Signal parameters "};
    return p;
}

}  // namespace tone5
