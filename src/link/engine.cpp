#include "link/engine.h"

#include "model/image_events.h"
#include "model/status_panels.h"
#include "platform/numbers.h"

namespace comm {
namespace {

constexpr const char* kSettings = "9600,N,8,1";
// How long the finish of a write looks for a refusal after its last answer:
// that answer may be a late second acknowledgement of the frame before, and
// a radio refuses a frame well within this.
constexpr int kLast_Look_Ms = 100;

// Arms a timer so that it fires `ms` from now, whatever it was doing.
void Arm(platform::Timer& t, int ms) {
    t.setEnabled(false);
    t.setInterval(ms);
    t.setEnabled(true);
}

void Prompt_Msg(const Msg_Text& m) { Prompt(m.text, m.title); }

}  // namespace

void Show_Identity(const Ident& id) {
    double* low[4] = {&Band1_Low, &Band2_Low, &Band3_Low, &Band4_Low};
    double* high[4] = {&Band1_High, &Band2_High, &Band3_High, &Band4_High};
    const int panel[4] = {Panel_BandA, Panel_BandB, Panel_BandC, Panel_BandD};
    for (int k = 0; k < 4; ++k) {
        *low[k] = id.low[k];
        *high[k] = id.high[k];
    }
    for (int k = 0; k < 4; ++k) Status_Set(panel[k], platform::Str(id.low[k]) + "--" + platform::Str(id.high[k]));
    Status_Set(Panel_Model, id.model);
    Status_Set(Panel_Sim, "");
    Status_Set(Panel_Mcu, id.version);
}

namespace {
std::vector<const Engine*>& Live_Engines() {
    static std::vector<const Engine*> live;
    return live;
}
}  // namespace

Engine::Engine()
    : timer1_([this] { Send_Tick(); }),
      timer2_([this] { Reply_Timeout(); }),
      timer3_([this] { Retry_Pause(); }) {
    port_.setOnComm([this] { MSC_OnComm(); });
    Live_Engines().push_back(this);
}

Engine::~Engine() {
    *alive_ = false;
    image::Sending(this, {});
    port_.setOnComm({});
    std::erase(Live_Engines(), this);
}

bool Engine::Other_Running(const Engine& self) {
    for (const Engine* e : Live_Engines())
        if (e != &self && e->state() != State::Comm_Idle) return true;
    return false;
}

bool Engine::Any_Writing() {
    for (const Engine* e : Live_Engines())
        if (e->Writing() || (e->plan_.write && e->state() == State::Comm_Retry_Wait)) return true;
    return false;
}

void Engine::Tell_Sending() const {
    std::vector<image::Span> spans;
    if (plan_.write && state() != State::Comm_Idle) {
        for (const Step& s : plan_.steps) {
            if (s.kind != Step::Kind::Write) continue;
            // Rows in a row make one span.
            if (!spans.empty() && spans.back().last + 1 == s.address)
                spans.back().last = s.address + kRowLen - 1;
            else
                spans.push_back({s.address, s.address + kRowLen - 1});
        }
    }
    image::Sending(this, std::move(spans));
}

Engine::State Engine::state() const {
    if (Busy()) return linked_ ? State::Comm_Transfer : State::Comm_Linking;
    return timer3_.running() ? State::Comm_Retry_Wait : State::Comm_Idle;
}

void Engine::Command_Start(const Plan& plan) {
    if (Busy()) {
        Prompt(Msg_Busy, PromptTitle::Lower);
        return;
    }
    if (!Start(plan)) return;
    Show_Progress(0);
    Show_Label(Tr(Msg_Connecting));
}

bool Engine::Start(const Plan& plan) {
    if (Busy()) return false;
    // A start during the pause before a retry ends that exchange; when the
    // port then does not open, the bar and label must not go on telling of it.
    const bool retry_pending = state() == State::Comm_Retry_Wait;
    plan_ = plan;
    retry_left_ = plan.retries;
    const std::shared_ptr<bool> alive = alive_;
    if (Exchange_Start()) return true;
    if (*alive && retry_pending) Show_Give_Up(false);
    return false;
}

bool Engine::Comm_Open(const Msg_Text* err) {
    Port_Err = 0;
    port_.setCommPort(Comm_Port);
    // Another window's transfer holds the port, or takes it again after its
    // pause: it is not taken from under it.
    if (Port_Held_Elsewhere() || port_.isOpen() || !port_.setSettings(kSettings) || !port_.open()) {
        Port_Err = -1;
        if (err) Prompt_Msg(Open_Failure(*err));
        return false;
    }
    return true;
}

bool Engine::Port_Held_Elsewhere() const {
    for (const Engine* e : Live_Engines())
        if (e != this && e->state() != State::Comm_Idle && e->port_.commPort() == Comm_Port)
            return true;
    return false;
}

Msg_Text Engine::Open_Failure(const Msg_Text& port_err) const {
    return Port_Held_Elsewhere() ? Msg_Text{Msg_Busy, PromptTitle::Lower} : port_err;
}

void Engine::Stop() { End_Exchange(); }

bool Engine::Exchange_Start() {
    if (Busy()) return false;
    // A pending watchdog or pause belongs to an earlier attempt: it must not
    // touch this one.
    timer1_.setEnabled(false);
    timer2_.setEnabled(false);
    timer3_.setEnabled(false);
    if (!port_.isOpen() && !Comm_Open(nullptr)) {
        // A write waiting to retry has ended: its rows are free again.
        Tell_Sending();
        Prompt_Msg(Open_Failure(plan_.port_err));
        return false;
    }
    linked_ = false;
    port_.clearInput();
    replies_.clear();
    next_step_ = 0;
    fixed_block_due_ = false;
    acked_ = false;
    wrote_ = false;
    last_answer_ = -1;
    (plan_.write ? writing_ : reading_) = true;
    Send_Start(Bytes(Start_Cmd.begin(), Start_Cmd.end()), Awaiting::Identity);
    Tell_Sending();
    return true;
}

void Engine::Send_Start(Bytes frame, Awaiting awaiting) {
    tx_ = std::move(frame);
    tx_pos_ = 0;
    tx_done_ = false;
    awaiting_ = awaiting;
    // Nothing to do before a whole identity or reply is in.
    int need = 1;
    if (awaiting == Awaiting::Identity) need = kIdentTake;
    if (awaiting == Awaiting::Reply) need = kReplyHead + plan_.steps[next_step_ - 1].length;
    port_.setRThreshold(need);
    Arm(timer1_, plan_.first_tick_ms);
}

void Engine::Send_Tick() {
    if (awaiting_ == Awaiting::Last_Look) {
        timer1_.setEnabled(false);
        if (Refusal_Waiting())
            Reply_Timeout();
        else
            Finish();
        return;
    }
    // An answer can only follow its frame: whatever came before (a second
    // acknowledgement of the frame before, the tail of a reply) is dropped
    // here, or it would be taken for this frame's answer.  Before a write
    // frame it is looked at first: a refusal among it still ends the attempt.
    if (awaiting_ != Awaiting::Answer) {
        port_.clearInput();
    } else {
        if (Write_Step()) return;
        wrote_ = true;
    }
    if (plan_.sender == Sender_Form::Whole_Frame) {
        // The UART spaces the bytes; the frame goes out in one write.
        port_.output(tx_.data() + tx_pos_, tx_.size() - tx_pos_);
        tx_pos_ = tx_.size();
    } else {
        timer1_.setInterval(plan_.next_tick_ms);
        port_.output(tx_[tx_pos_++]);
        if (tx_pos_ < tx_.size()) {
            Arm(timer2_, plan_.watchdog_byte_ms);
            return;
        }
    }
    timer1_.setEnabled(false);
    Arm(timer2_, plan_.watchdog_last_ms);
    tx_done_ = true;
}

void Engine::Reply_Timeout() {
    timer1_.setEnabled(false);
    timer2_.setEnabled(false);
    Arm(timer3_, plan_.pause_ms);
    port_.close();
    reading_ = writing_ = false;
    awaiting_ = Awaiting::Nothing;
    Tell_Sending();
}

void Engine::Retry_Pause() {
    timer1_.setEnabled(false);
    timer2_.setEnabled(false);
    timer3_.setEnabled(false);
    if (retry_left_ < 1) {
        Tell_Sending();
        Show_Give_Up();
        return;
    }
    --retry_left_;
    // The port gone meanwhile (a cable pulled): its message is shown; the bar
    // and label must not go on telling of a transfer that has ended.
    const std::shared_ptr<bool> alive = alive_;
    if (!Exchange_Start() && *alive) Show_Give_Up(false);
}

void Engine::MSC_OnComm() {
    switch (awaiting_) {
        case Awaiting::Identity: Identity_Step(); break;
        case Awaiting::Reply: Read_Step(); break;
        case Awaiting::Answer: Write_Step(); break;
        case Awaiting::Last_Look:
            if (Refusal_Waiting()) Reply_Timeout();
            break;
        case Awaiting::Nothing: port_.clearInput(); break;
    }
}

void Engine::Identity_Step() {
    if (port_.inBufferCount() < kIdentTake) return;
    std::uint8_t b[kIdentTake];
    for (std::uint8_t& x : b) x = static_cast<std::uint8_t>(port_.input());
    port_.clearInput();
    auto id = Ident_Reply_Parse(b);
    if (!id) return;  // not an identity: the watchdog ends the attempt
    linked_ = true;
    timer2_.setEnabled(false);
    timer3_.setEnabled(false);
    identity_ = id;
    if (plan_.show_identity) Show_Identity(*id);
    fixed_block_due_ = plan_.fixed_block;
    Send_Next();
}

void Engine::Read_Step() {
    const Step& s = plan_.steps[next_step_ - 1];
    const int need = kReplyHead + s.length;
    if (port_.inBufferCount() < need) return;
    Bytes r(need);
    for (std::uint8_t& x : r) x = static_cast<std::uint8_t>(port_.input());
    port_.clearInput();
    // A reply out of step or out of shape counts as no reply at all.
    const auto data = Read_Reply_Data(r.data(), need, s.address, s.length);
    if (!data) return;
    timer2_.setEnabled(false);
    port_.output(Ack_Byte);
    acked_ = true;
    replies_.push_back({s.address, Bytes(r.begin() + *data, r.begin() + *data + s.length)});
    if (plan_.check && !plan_.check(next_step_ - 1, replies_.back().data.data(), s.length)) {
        Refuse();
        return;
    }
    Send_Next();
}

// No byte tells which frame it answers, so a 0x06 may be a late second
// acknowledgement of the frame before; a refusal is never ambiguous.  Once a
// write frame has gone out, a 0x15 among the waiting bytes ends the attempt,
// whatever came with it.  Otherwise only a 0x06 after the whole frame went
// out is its answer (a step that takes any answer takes the first byte);
// the other bytes are dropped.
bool Engine::Write_Step() {
    const bool any = Takes_Any_Answer();
    bool refused = false, acked = false;
    int first = -1;
    while (port_.inBufferCount() > 0) {
        const int b = port_.input();
        refused = refused || (wrote_ && b == Nak_Byte);
        acked = acked || b == Ack_Byte;
        if (first < 0) first = b;
    }
    int answer = -1;
    if (refused)
        answer = Nak_Byte;
    else if (tx_done_ && any)
        answer = first;
    else if (tx_done_ && acked)
        answer = Ack_Byte;
    if (answer < 0) return false;  // not the answer to this frame: the watchdog runs on
    timer2_.setEnabled(false);
    // A frame that takes any answer takes a refusal once it went out; one
    // waiting before it refuses the frame before.
    if (refused && (!any || !tx_done_)) {
        // As if no answer had come: the pause, then the plan's retry or give-up.
        Reply_Timeout();
        return true;
    }
    last_answer_ = answer;
    acked_ = false;
    Send_Next();
    return true;
}

bool Engine::Takes_Any_Answer() const {
    return next_step_ > 0 && plan_.steps[next_step_ - 1].any_answer;
}

bool Engine::Refusal_Waiting() {
    bool refused = false;
    while (port_.inBufferCount() > 0) refused = port_.input() == Nak_Byte || refused;
    return refused;
}

void Engine::Send_Next() {
    if (fixed_block_due_) {
        fixed_block_due_ = false;
        Send_Start(Fixed_Block_Frame(), Awaiting::Answer);
        return;
    }
    if (next_step_ >= plan_.steps.size()) {
        // An answer that may be any byte is the answer once taken: nothing
        // after it changes how the exchange ends.
        if (!wrote_ || Takes_Any_Answer()) return Finish();
        awaiting_ = Awaiting::Last_Look;
        port_.setRThreshold(1);
        Arm(timer1_, kLast_Look_Ms);
        return;
    }
    const Step& s = plan_.steps[next_step_++];
    if (s.progress >= 0) Show_Progress(s.progress);
    if (s.label_n >= 0) Show_Label(Tr_N(plan_.step_n, s.label_n));
    // Every frame is preceded by one 0x06 on the wire: the acknowledgement
    // just sent on its own, or the frame's own leading byte.
    if (s.kind == Step::Kind::Read) {
        Send_Start(Read_Req(s.address, s.length, !acked_), Awaiting::Reply);
    } else {
        std::uint8_t data[kRowLen];
        for (int c = 0; c < kRowLen; ++c) data[c] = static_cast<std::uint8_t>(s.source[c] & 0xFF);
        Send_Start(Write_Frame(s.address, data, !acked_), Awaiting::Answer);
    }
}

void Engine::End_Exchange() {
    timer1_.setEnabled(false);
    timer2_.setEnabled(false);
    timer3_.setEnabled(false);
    reading_ = writing_ = false;
    awaiting_ = Awaiting::Nothing;
    port_.close();
    Tell_Sending();
}

void Engine::Finish() {
    if (plan_.end_byte) port_.output(End_Byte);
    End_Exchange();
    Rx_Unpack();
    const std::shared_ptr<bool> alive = alive_;
    if (plan_.after_store) plan_.after_store();
    if (!*alive) return;
    if (plan_.finish_progress >= 0) Show_Progress(plan_.finish_progress);
    if (plan_.ok && plan_.ok_first) Show_Label(Tr(*plan_.ok));
    if (plan_.done) Prompt_Msg(*plan_.done);
    if (*alive && plan_.ok && !plan_.ok_first) Show_Label(Tr(*plan_.ok));
}

void Engine::Refuse() {
    if (plan_.end_byte) port_.output(End_Byte);
    End_Exchange();
    if (plan_.refused) plan_.refused();
}

void Engine::Rx_Unpack() {
    for (const Reply& r : replies_) {
        for (std::size_t i = 0; i < r.data.size(); ++i) {
            const int address = r.address + static_cast<int>(i);
            for (const Store_Area& a : plan_.store) {
                const int off = address - a.first_address;
                if (off < 0 || off >= a.rows * kRowLen) continue;
                a.first_row[off / kRowLen][off % kRowLen] = r.data[i];
            }
        }
    }
}

void Engine::Show_Give_Up(bool box) {
    const Give_Up& g = plan_.give_up;
    if (g.progress >= 0) Show_Progress(g.progress);
    if (g.hide_progress) {
        if (view.hide_progress) view.hide_progress();
        Show_Label("");
    }
    const std::shared_ptr<bool> alive = alive_;
    if (g.box && box) Prompt(Msg_Link_Fail, PromptTitle::Lower);
    if (!*alive) return;
    if (g.label) Show_Label(Tr(*g.label));
    for (const auto& [panel, text] : g.panels) Status_Set(panel, Tr(text));
}

void Engine::Show_Progress(int value) {
    if (view.progress) view.progress(value);
}

void Engine::Show_Label(const std::string& text) {
    if (view.label) view.label(text);
}

}  // namespace comm
