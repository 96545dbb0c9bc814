#include "editors/signalling/signal_plans.h"

#include "main/shared_state.h"

namespace {

constexpr int kDtmfBase = 0x2900, kTone2Base = 0x2D00;
constexpr int kDtmfRows = mem::kDtmfLast - mem::kDtmfFirst + 1;     // 32
constexpr int kTone2Rows = mem::kTone2Last - mem::kTone2First + 1;  // 48

// Each area's own wording of the finish texts.
struct Finish_Texts {
    Text2 read_ok, write_done, write_ok;
};
const Finish_Texts kDtmfTexts = {
    {"DTMF 信令参数读出正常 ！", "Read DTMF Signal parameters in gear. "},
    {"向对讲机写入 DTMF 信令参数完毕 ！",
     "Complete Written DTMF Signal parameters to the transceiver."},
    {"DTMF 信令参数写入完毕 ！", "Complete Written DTMF Signal parameters "}};
const Finish_Texts kTone2Texts = {
    {"信令参数读出正常 ！", "Read Signal parameters in gear. "},
    {"向对讲机写入信令参数完毕 ！", "Complete Written Signal parameters to the transceiver."},
    {"信令参数写入完毕 ！", "Complete Written Signal parameters "}};
constexpr Text2 Msg_Read_Done{"从对讲机中读取数据完毕 ！",
                              "Complete reading the data from transceiver."};

// The base block twice, then the area in blocks of 64 bytes; the label and
// the bar count the blocks from 2 as each next request goes out.  At the
// finish the bar shows 100 and the label its text before the message box.
comm::Plan Area_Read_Plan(int base, int first_row, int rows, const Finish_Texts& t) {
    const int blocks = rows / 4;
    comm::Plan p;  // the engine's timings: 2000/1000 ms watchdog, 3000 ms pause, 3 retries
    p.port_err = comm::Msg_Port_Err_Short;
    p.steps = comm::Read_Steps(base, blocks, true);
    comm::Number_Steps(p.steps, 1, 1, blocks + 1);
    p.store = {{&Radio_Mem[first_row], base, rows}};
    p.ok = t.read_ok;
    p.ok_first = true;
    p.finish_progress = 100;
    p.done = comm::Msg_Text{Msg_Read_Done, PromptTitle::Capital};
    return p;
}

// Fixed_Block, then one frame per row; the label counts the frames from 0,
// the bar keeps its last value at the finish, the label follows the box.
comm::Plan Area_Write_Plan(int base, int first_row, int rows, const Finish_Texts& t) {
    comm::Plan p;
    p.port_err = comm::Msg_Port_Err_Short;
    p.write = true;
    p.fixed_block = true;
    p.steps = comm::Write_Steps(base, &Radio_Mem[first_row], rows);
    comm::Number_Steps(p.steps, 0, 0, rows);
    p.step_n = comm::Msg_Writing_N;
    p.done = comm::Msg_Text{t.write_done, PromptTitle::Capital};
    p.ok = t.write_ok;
    return p;
}

}  // namespace

comm::Plan Dtmf_Read_Plan() {
    return Area_Read_Plan(kDtmfBase, mem::kDtmfFirst, kDtmfRows, kDtmfTexts);
}
comm::Plan Dtmf_Write_Plan() {
    return Area_Write_Plan(kDtmfBase, mem::kDtmfFirst, kDtmfRows, kDtmfTexts);
}
comm::Plan Tone2_Read_Plan() {
    return Area_Read_Plan(kTone2Base, mem::kTone2First, kTone2Rows, kTone2Texts);
}
comm::Plan Tone2_Write_Plan() {
    return Area_Write_Plan(kTone2Base, mem::kTone2First, kTone2Rows, kTone2Texts);
}
