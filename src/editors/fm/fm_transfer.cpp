#include "editors/fm/fm_transfer.h"

#include "editors/fm/fm_password.h"
#include "link/plans.h"

namespace fm {

namespace {

constexpr int kReadBlocks = kChannels * 16 / comm::kBlockLen;  // 4

constexpr comm::Msg_Text Msg_PassWord_Err{
    {"读写数据命令字错误，禁止读出", "PassWord Error, Reading Stop"}, PromptTitle::Capital};
constexpr comm::Msg_Text Msg_FM_Read_Done{
    {"从对讲机中读取数据完毕 ！", "Complete reading the data from transceiver."},
    PromptTitle::Capital};
constexpr Text2 Msg_FM_Read_Ok{" FM 收音机参数读出正常 ！", "Read FM Radio parameters in gear. "};
constexpr comm::Msg_Text Msg_FM_Write_Done{
    {"向对讲机写入参数完毕 ！", "Complete Written FM parameters to the transceiver."},
    PromptTitle::Capital};
constexpr Text2 Msg_FM_Write_Ok{"收音机参数写入完毕 ！", "Complete Written FM parameters "};

// Both exchanges: the password record first, checked before any data move.
comm::Plan Checked_Plan() {
    comm::Plan p;
    p.steps = {{comm::Step::Kind::Read, kPassWordAddr, comm::kRowLen}};
    p.check = [](std::size_t step, const std::uint8_t* data, int length) {
        if (step != 0) return true;
        for (int i = 0; i < length; ++i) PassWord_Block[i] = data[i];
        return PassWord_Accepts(PassWord_Block, PassWord_Asc_Buf);
    };
    p.refused = [] { Prompt(Msg_PassWord_Err.text, Msg_PassWord_Err.title); };
    return p;
}

}  // namespace

comm::Plan Read_Plan(std::function<void()> after_store) {
    comm::Plan p = Checked_Plan();
    for (const comm::Step& s : comm::Read_Steps(kArea, kReadBlocks, false)) p.steps.push_back(s);
    // The request after the n-th data reply shows "Reading n + 2" and
    // (n + 2) / 5 of the bar: 60, 80, 100.
    comm::Number_Steps(p.steps, 2, 1, kReadBlocks + 1);
    p.store = {{&Radio_Mem[kRow], kArea, kChannels}};
    p.after_store = std::move(after_store);
    p.finish_progress = 100;
    p.ok = Msg_FM_Read_Ok;
    p.ok_first = true;
    p.done = Msg_FM_Read_Done;
    return p;
}

comm::Plan Write_Plan(const std::array<comm::Table_Row, kChannels>& rows) {
    comm::Plan p = Checked_Plan();
    p.write = true;
    for (const comm::Step& s : comm::Write_Steps(kArea, rows.data(), kChannels))
        p.steps.push_back(s);
    // The frame after the answer to frame n shows "Writing n" and n / 16.
    comm::Number_Steps(p.steps, 2, -1, kChannels);
    p.step_n = comm::Msg_Writing_N;
    // A finished write shows a full bar, not the share of the last frame sent.
    p.finish_progress = 100;
    p.done = Msg_FM_Write_Done;
    p.ok = Msg_FM_Write_Ok;
    return p;
}

}  // namespace fm
