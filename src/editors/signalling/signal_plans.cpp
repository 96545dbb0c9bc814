#include "editors/signalling/signal_plans.h"

#include "model/shared_state.h"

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

// The area in blocks of 64 bytes (four rows each).
comm::Plan Read_Plan(int base, int first_row, int rows, const Finish_Texts& t) {
    return comm::Area_Read_Plan(base, rows / 4, &Radio_Mem[first_row], rows, t.read_ok);
}

comm::Plan Write_Plan(int base, int first_row, int rows, const Finish_Texts& t) {
    return comm::Area_Write_Plan(base, &Radio_Mem[first_row], rows, t.write_done, t.write_ok);
}

}  // namespace

comm::Plan Dtmf_Read_Plan() { return Read_Plan(kDtmfBase, mem::kDtmfFirst, kDtmfRows, kDtmfTexts); }
comm::Plan Dtmf_Write_Plan() {
    return Write_Plan(kDtmfBase, mem::kDtmfFirst, kDtmfRows, kDtmfTexts);
}
comm::Plan Tone2_Read_Plan() {
    return Read_Plan(kTone2Base, mem::kTone2First, kTone2Rows, kTone2Texts);
}
comm::Plan Tone2_Write_Plan() {
    return Write_Plan(kTone2Base, mem::kTone2First, kTone2Rows, kTone2Texts);
}
