#include "link/plans.h"

#include "model/status_panels.h"

namespace comm {

std::vector<Step> Read_Steps(int base, int blocks, bool base_twice) {
    std::vector<Step> steps;
    if (base_twice) steps.push_back({Step::Kind::Read, base});
    for (int m = 0; m < blocks; ++m) steps.push_back({Step::Kind::Read, Read_Block_Address(base, m)});
    return steps;
}

std::vector<Step> Write_Steps(int base, const Table_Row* first_row, int rows) {
    std::vector<Step> steps;
    for (int n = 0; n < rows; ++n) {
        Step s{Step::Kind::Write, Write_Row_Address(base, n), kRowLen};
        s.source = first_row[n].data();
        steps.push_back(s);
    }
    return steps;
}

void Number_Steps(std::vector<Step>& steps, std::size_t from, int n_offset, int denom) {
    for (std::size_t i = from; i < steps.size(); ++i) {
        const int n = static_cast<int>(i) + n_offset;
        steps[i].label_n = n;
        steps[i].progress = n * 100 / denom;
    }
}

namespace {
// The plan's own copy of the rows, for its steps to send.
const Table_Row* Keep_Rows(Plan& p, const Table_Row* first_row, int rows) {
    auto copy = std::make_shared<std::vector<Table_Row>>(first_row, first_row + rows);
    p.kept_rows = copy;
    return copy->data();
}

// The editors' wording; the bulk read's own box words it differently.
constexpr Text2 Msg_Area_Read_Done{"从对讲机中读取数据完毕 ！",
                                   "Complete reading the data from transceiver."};
}  // namespace

// Both keep the engine's timings: 2000/1000 ms watchdog, 3000 ms pause, 3 retries.
Plan Area_Read_Plan(int base, int blocks, Table_Row* first_row, int rows, const Text2& read_ok) {
    Plan p;
    p.port_err = Msg_Port_Err_Short;
    p.steps = Read_Steps(base, blocks, true);
    Number_Steps(p.steps, 1, 1, blocks + 1);
    p.store = {{first_row, base, rows}};
    p.ok = read_ok;
    p.ok_first = true;
    p.finish_progress = 100;
    p.done = Msg_Text{Msg_Area_Read_Done, PromptTitle::Capital};
    return p;
}

Plan Area_Write_Plan(int base, const Table_Row* first_row, int rows, const Text2& write_done,
                     const Text2& write_ok) {
    Plan p;
    p.port_err = Msg_Port_Err_Short;
    p.write = true;
    p.fixed_block = true;
    p.steps = Write_Steps(base, Keep_Rows(p, first_row, rows), rows);
    Number_Steps(p.steps, 0, 0, rows);
    p.step_n = Msg_Writing_N;
    p.done = Msg_Text{write_done, PromptTitle::Capital};
    p.ok = write_ok;
    return p;
}

Plan Identity_Plan() {
    Plan p;
    p.sender = Sender_Form::Byte_Per_Tick;
    p.first_tick_ms = 15;
    p.next_tick_ms = 10;
    p.watchdog_byte_ms = p.watchdog_last_ms = 5000;
    p.pause_ms = 1500;
    p.retries = 3;
    p.port_err = Msg_Port_Err_Short;
    p.give_up = {false, -1, false, std::nullopt, {{Panel_Sim_Label, Msg_Stat}, {Panel_Sim, Msg_Link_Fault}}};
    return p;
}

Plan Bulk_Read_Plan() {
    constexpr int kBlocks = 200;
    Plan p;
    p.steps = Read_Steps(0x0000, kBlocks, true);
    Number_Steps(p.steps, 1, 0, kBlocks + 1);
    p.store = {{&Radio_Mem[0], 0x0000, mem::kBulkReadLast + 1}};
    p.pause_ms = 3000;
    p.retries = 3;
    p.done = Msg_Text{Msg_Read_Done, PromptTitle::Lower};
    p.ok = Msg_Read_Ok;
    return p;
}

Plan Bulk_Write_Plan() {
    constexpr int kRows = mem::kBulkWriteLast + 1;
    Plan p;
    p.write = true;
    p.fixed_block = true;
    p.steps = Write_Steps(0x0000, Keep_Rows(p, &Radio_Mem[0], kRows), kRows);
    Number_Steps(p.steps, 0, 0, kRows);
    p.step_n = Msg_Writing_N;
    p.pause_ms = 5000;
    p.retries = 0;
    p.done = Msg_Text{Msg_Write_Done, PromptTitle::Lower};
    p.ok = Msg_Write_Ok;
    p.give_up.hide_progress = true;
    return p;
}

Plan PassWord_Plan(const std::int16_t* record) {
    constexpr int kRecordBlock = kAdjBase + kPassWordRow * kRowLen - 3 * kRowLen;  // 0x3DC0
    Plan p;
    p.write = true;
    p.sender = Sender_Form::Byte_Per_Tick;
    p.first_tick_ms = p.next_tick_ms = 15;
    p.pause_ms = 5000;
    p.retries = 0;
    p.show_identity = false;
    p.end_byte = true;
    Step write{Step::Kind::Write, kAdjBase + kPassWordRow * kRowLen, kRowLen, record, true};
    p.steps = {{Step::Kind::Read, kRecordBlock}, write};
    p.give_up = {true, -1, false, std::nullopt, {}};
    return p;
}

}  // namespace comm
