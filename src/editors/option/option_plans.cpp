#include "editors/option/option_plans.h"

#include "editors/option/option_area.h"

namespace {

constexpr int kBase = 0x0E00;
constexpr int kReadBlocks = 8;                                      // 64 bytes each
constexpr int kStoredRows = mem::kPonLast - opt::kBlockRow + 1;     // 224..251
constexpr int kWriteRows = opt::kAreaLastRow - opt::kBlockRow + 1;  // 224..255

// The option editor's wording of the finish texts.
constexpr Text2 Msg_Read_Ok{"可选参数读出正常 ！", "Read optional parameters in gear. "};
constexpr Text2 Msg_Read_Done{"从对讲机中读取数据完毕 ！",
                              "Complete reading the data from transceiver."};
constexpr Text2 Msg_Write_Done{"向对讲机写入可选参数完毕 ！",
                               "Complete writing optional parameters to the transceiver."};
constexpr Text2 Msg_Write_Ok{"可选参数写入完毕 ！", "Complete writing optional parameters "};

comm::Plan Common_Plan() {
    comm::Plan p;
    p.port_err = comm::Msg_Port_Err_Short;
    p.watchdog_byte_ms = 2000;
    p.watchdog_last_ms = 1000;
    p.pause_ms = 3000;
    p.retries = 3;
    return p;
}

}  // namespace

comm::Plan Option_Read_Plan() {
    comm::Plan p = Common_Plan();
    // The base block is asked for twice; the labels count 2..9 like the
    // block numbers of the replies still to come.
    p.steps = comm::Read_Steps(kBase, kReadBlocks, true);
    comm::Number_Steps(p.steps, 1, 1, kReadBlocks + 1);
    p.store = {{&Radio_Mem[opt::kBlockRow], kBase, kStoredRows}};
    p.ok = Msg_Read_Ok;
    p.ok_first = true;
    p.finish_progress = 100;
    p.done = comm::Msg_Text{Msg_Read_Done, PromptTitle::Capital};
    return p;
}

comm::Plan Option_Write_Plan() {
    comm::Plan p = Common_Plan();
    p.write = true;
    p.fixed_block = true;
    p.steps = comm::Write_Steps(kBase, &Radio_Mem[opt::kBlockRow], kWriteRows);
    comm::Number_Steps(p.steps, 0, 0, kWriteRows);
    p.step_n = comm::Msg_Writing_N;
    p.done = comm::Msg_Text{Msg_Write_Done, PromptTitle::Capital};
    p.ok = Msg_Write_Ok;
    return p;
}
