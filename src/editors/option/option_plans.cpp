#include "editors/option/option_plans.h"

#include "editors/option/option_area.h"

namespace {

constexpr int kBase = 0x0E00;
constexpr int kReadBlocks = 8;                                      // 64 bytes each
constexpr int kStoredRows = mem::kPonLast - opt::kBlockRow + 1;     // 224..251
constexpr int kWriteRows = opt::kAreaLastRow - opt::kBlockRow + 1;  // 224..255

// The option editor's wording of the finish texts.
constexpr Text2 Msg_Read_Ok{"可选参数读出正常 ！", "Read optional parameters in gear. "};
constexpr Text2 Msg_Write_Done{"向对讲机写入可选参数完毕 ！",
                               "Complete writing optional parameters to the transceiver."};
constexpr Text2 Msg_Write_Ok{"可选参数写入完毕 ！", "Complete writing optional parameters "};

}  // namespace

comm::Plan Option_Read_Plan() {
    return comm::Area_Read_Plan(kBase, kReadBlocks, &Radio_Mem[opt::kBlockRow], kStoredRows,
                                Msg_Read_Ok);
}

comm::Plan Option_Write_Plan() {
    return comm::Area_Write_Plan(kBase, &Radio_Mem[opt::kBlockRow], kWriteRows, Msg_Write_Done,
                                 Msg_Write_Ok);
}
