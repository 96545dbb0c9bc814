#include "editors/adjust/adj_transfer.h"

#include "editors/adjust/adj_area.h"
#include "link/plans.h"
#include "model/status_panels.h"

namespace adj {
namespace {

// What both exchanges share: a 2 s pause before each of three retries, and
// giving up shown in the main window's model panel only.
comm::Plan Adj_Plan() {
    comm::Plan p;
    p.pause_ms = 2000;
    p.retries = 3;
    p.port_err = comm::Msg_Port_Err_Short;
    p.give_up = {false, -1, false, std::nullopt, {{Panel_Model, comm::Msg_Link_Fault}}};
    return p;
}

}  // namespace

comm::Plan Adj_Read_Plan() {
    comm::Plan p = Adj_Plan();
    p.steps = comm::Read_Steps(kAdjBase, kReadBlocks, false);
    // The blocks after the first count on from 3, the bar from 33 to 100.
    comm::Number_Steps(p.steps, 1, 2, kReadBlocks + 1);
    p.store = {{&Adj_Work[0], kAdjBase, kRows}};
    p.finish_progress = 100;
    p.ok = Text2{"调整参数读出正常 ！", "Read optional parameters in gear. "};
    p.ok_first = true;
    p.done = comm::Msg_Text{{"从对讲机中读取调整数据完毕 ！",
                             "Complete reading the data from transceiver."},
                            PromptTitle::Capital};
    return p;
}

comm::Plan Adj_Write_Plan() {
    comm::Plan p = Adj_Plan();
    p.write = true;
    p.steps = comm::Write_Steps(kAdjBase + 16 * kWriteFirstRow, &Adj_Work[kWriteFirstRow],
                                kWriteRows);
    // The first frame fills the bar; the next ones count rows 24..26 done.
    p.steps[0].progress = 100;
    for (int i = 1; i < kWriteRows; ++i) {
        p.steps[i].label_n = kWriteFirstRow + i - 1;
        p.steps[i].progress = (kWriteFirstRow + i) * 100 / (kWriteFirstRow + kWriteRows);
    }
    p.step_n = comm::Msg_Writing_N;
    p.done = comm::Msg_Text{{"调整参数写入完毕 ！",
                             "Complete writing optional parameters to the transceiver."},
                            PromptTitle::Capital};
    p.ok = Text2{"调整参数写入完毕 ！", "Complete writing optional parameters "};
    return p;
}

}  // namespace adj
