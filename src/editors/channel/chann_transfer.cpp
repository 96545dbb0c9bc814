#include "editors/channel/chann_transfer.h"

#include "model/status_panels.h"

namespace chann {

namespace {

constexpr int kRecordsPerBlock = comm::kBlockLen / comm::kRowLen;  // 4

constexpr Text2 Msg_Read_Ok{"信道数据读出正常 ！", "Read Channel Data is Ok ！"};
constexpr Text2 Msg_Write_Done{"向对讲机写入数据完毕 ！",
                               "Complete writing the data to transceiver."};
constexpr Text2 Msg_Write_Ok{"信道数据写入完毕 ！", "Channel Data Writed ！"};
constexpr comm::Text_N Msg_Writing_N{{"正在写入  ", "Writeing  "}, {"  信道", "  Channel"}};

comm::Plan Common_Plan() {
    comm::Plan p;
    p.pause_ms = 1500;
    // The give-up goes to the main window's model panel; the window's bar
    // and label keep what the failed attempt left.
    p.give_up = {true, -1, false, std::nullopt, {{Panel_Model, comm::Msg_Link_Fault}}};
    return p;
}

}  // namespace

int Read_Blocks(int chann_num) { return (chann_num + kRecordsPerBlock - 1) / kRecordsPerBlock + 1; }

comm::Plan Read_Plan(int chann_num) {
    const int blocks = Read_Blocks(chann_num);
    comm::Plan p = Common_Plan();
    p.retries = 3;
    // The label and bar count the pairs: channel block m + 1 and the name
    // block m before it both show m + 2, and the bar reaches 100 with the
    // last name block.
    for (int m = 0; m < blocks; ++m) {
        comm::Step chann{comm::Step::Kind::Read, comm::Read_Block_Address(kChannBase, m)};
        comm::Step name{comm::Step::Kind::Read, comm::Read_Block_Address(kNameBase, m)};
        if (m > 0) chann.label_n = m + 1;
        name.label_n = m + 2;
        for (comm::Step* s : {&chann, &name})
            if (s->label_n >= 0) s->progress = s->label_n * 100 / (blocks + 1);
        p.steps.push_back(chann);
        p.steps.push_back(name);
    }
    p.store = {{&Radio_Mem[mem::kChannFirst], kChannBase, chann_num},
               {&Radio_Mem[mem::kNameFirst], kNameBase, chann_num}};
    p.done = comm::Msg_Text{comm::Msg_Read_Done, PromptTitle::Lower};
    p.ok = Msg_Read_Ok;
    return p;
}

comm::Plan Write_Plan(const comm::Table_Row* channels, const comm::Table_Row* names, int rows) {
    comm::Plan p = Common_Plan();
    p.write = true;
    p.retries = 1;
    p.fixed_block = true;
    const std::vector<comm::Step> chann = comm::Write_Steps(kChannBase, channels, rows);
    const std::vector<comm::Step> name = comm::Write_Steps(kNameBase, names, rows);
    // Only the channel rows move the label and the bar.
    for (int n = 0; n < rows; ++n) {
        p.steps.push_back(name[n]);
        p.steps.push_back(chann[n]);
        p.steps.back().label_n = n;
        p.steps.back().progress = (n + 1) * 100 / rows;
    }
    p.step_n = Msg_Writing_N;
    p.done = comm::Msg_Text{Msg_Write_Done, PromptTitle::Lower};
    p.ok = Msg_Write_Ok;
    return p;
}

std::vector<Name_Place> Name_Places(const std::vector<comm::Reply>& replies, int chann_num) {
    std::vector<Name_Place> places;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        const int first = replies[i].address - kNameBase;
        if (first < 0 || first >= chann_num * comm::kRowLen) continue;
        for (int k = 0; k < kRecordsPerBlock; ++k) {
            const int row = first / comm::kRowLen + k + 1;
            if (row <= chann_num) places.push_back({i, k * comm::kRowLen, row});
        }
    }
    return places;
}

}  // namespace chann
