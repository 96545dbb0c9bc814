#pragma once
// The one transfer engine.  Every window that talks to the radio owns an
// Engine and describes its exchanges as Plans: which frames go out in which
// order, where the read data land, the timings, retries and texts.  An
// exchange is Start_Cmd, the radio's identity, then the plan's steps, each
// sent only after the answer to the one before, driven by three timers
// (sender, reply watchdog, retry pause) and the port's receive event.
// Standard C++ apart from the platform layer; no Qt.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/link_texts.h"
#include "link/protocol.h"
#include "model/shared_state.h"
#include "platform/serial_port.h"
#include "platform/timer.h"

namespace comm {

enum class Sender_Form {
    Whole_Frame,   // the whole frame in one tick, first_tick_ms after it is queued
    Byte_Per_Tick  // one byte per tick: the first after first_tick_ms, then every next_tick_ms
};

// One frame of an exchange after the identity, and the answer it waits for.
struct Step {
    enum class Kind { Read, Write };
    Kind kind = Kind::Read;
    int address = 0;
    int length = kBlockLen;                // read: data bytes asked for
    const std::int16_t* source = nullptr;  // write: 16 values, taken when the frame is built
    bool any_answer = false;               // write: any answer byte ends the step, not only 0x06
    int label_n = -1;                      // number shown in the step label as it goes out; -1: none
    int progress = -1;                     // progress shown as it goes out; -1: unchanged
};

// Where read data land at the finish: the radio bytes from first_address on
// fill `rows` rows of 16 from first_row on.  Bytes outside every area are
// received but not stored.
using Table_Row = std::array<std::int16_t, kMemCols>;
struct Store_Area {
    Table_Row* first_row;
    int first_address;
    int rows;
};

struct Give_Up {
    bool box = true;                               // Msg_Link_Fail
    int progress = 0;                              // -1: unchanged
    bool hide_progress = false;                    // and empty the label before the box
    std::optional<Text2> label = Msg_Comm_Fault;   // after the box
    std::vector<std::pair<int, Text2>> panels;     // status panels written
};

struct Plan {
    bool write = false;  // the busy flag it sets: Writing, else Reading
    Sender_Form sender = Sender_Form::Whole_Frame;
    int first_tick_ms = 15;
    int next_tick_ms = 15;
    int watchdog_byte_ms = 2000;  // while a frame goes out
    int watchdog_last_ms = 1000;  // after its last byte
    int pause_ms = 3000;          // after the watchdog, before the retry or the give-up
    int retries = 3;
    Msg_Text port_err = Msg_Port_Err_Long;
    bool show_identity = true;  // band windows and status panels from each identity
    bool fixed_block = false;   // Fixed_Block right after the identity
    std::vector<Step> steps;
    std::vector<Store_Area> store;
    bool end_byte = false;  // End_Byte at the finish and on a refusal
    // A write's own copy of the rows its steps send, when the plan keeps one.
    std::shared_ptr<const std::vector<Table_Row>> kept_rows;

    Text_N step_n = Msg_Reading_N;
    std::optional<Msg_Text> done;  // box at the finish
    std::optional<Text2> ok;       // label at the finish
    bool ok_first = false;         // the label before the box
    int finish_progress = -1;      // -1: the bar keeps its value
    Give_Up give_up;

    // After each read reply (already acknowledged): false refuses and ends
    // the exchange with no retry.
    std::function<bool(std::size_t step, const std::uint8_t* data, int length)> check;
    std::function<void()> refused;      // after a refusal, port closed
    std::function<void()> after_store;  // at the finish, after the data are stored
};

// The window's progress bar and label.
struct Engine_View {
    std::function<void(int)> progress;  // visible, with this value
    std::function<void()> hide_progress;
    std::function<void(const std::string&)> label;
};

struct Reply {
    int address;
    Bytes data;
};

class Engine {
public:
    enum class State { Comm_Idle, Comm_Linking, Comm_Transfer, Comm_Retry_Wait };

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Engine_View view;

    // The Read or Write button: Msg_Busy while an exchange runs; otherwise
    // the plan's retries, the exchange start, and when the port opened the
    // bar at 0 and Msg_Connecting.
    void Command_Start(const Plan& plan);
    // Read_Start / Write_Start: starts unless busy; false when busy or the
    // port did not open (its message shown, Port_Err -1).
    bool Start(const Plan& plan);
    // Opens the port on Comm_Port: Port_Err 0, or -1 and the message (none
    // when err is null).  Fails on a port already open, and while another
    // engine runs an exchange on it or waits to retry one: the message then
    // says the program is busy, since the port is sound.
    bool Comm_Open(const Msg_Text* err);
    // Ends any exchange at once, with no message: the window is closing.
    void Stop();

    bool Reading() const { return reading_; }
    bool Writing() const { return writing_; }
    bool Busy() const { return reading_ || writing_; }
    // Another engine of the program is in an exchange or waits to retry one:
    // it holds, or will take again, the port that every window shares.
    static bool Other_Running(const Engine& self);
    // Some engine of the program writes to the radio, or waits to retry a
    // write: stopping it now would leave the radio half-written.
    static bool Any_Writing();
    bool Linked() const { return linked_; }
    State state() const;
    int Retry_Left() const { return retry_left_; }
    platform::Serial_Port& MSC() { return port_; }
    // The replies of the last read, in order (own buffer of this engine).
    const std::vector<Reply>& replies() const { return replies_; }
    // The answer byte to the last write frame.
    int last_answer() const { return last_answer_; }
    // The identity of the last accepted reply.
    const std::optional<Ident>& identity() const { return identity_; }

private:
    // Last_Look: a write's last frame was answered by 0x06; the finish waits
    // a moment, so that a refusal following a late second acknowledgement is
    // still seen.
    enum class Awaiting { Nothing, Identity, Reply, Answer, Last_Look };

    bool Exchange_Start();
    // Another engine is in an exchange on Comm_Port, or waits to retry one
    // there.
    bool Port_Held_Elsewhere() const;
    // What a port that did not open says: `port_err`, or Msg_Busy when
    // another engine's exchange holds the port.
    Msg_Text Open_Failure(const Msg_Text& port_err) const;
    void Send_Start(Bytes frame, Awaiting awaiting);
    void Send_Tick();
    void Reply_Timeout();
    void Retry_Pause();
    void MSC_OnComm();
    void Identity_Step();
    void Read_Step();
    // True when it ended the step: an answer taken, or a refusal.
    bool Write_Step();
    // The frame in flight ends its step on any answer byte, not only 0x06.
    bool Takes_Any_Answer() const;
    // Drops what waits on the port; true when a refusal was among it.
    bool Refusal_Waiting();
    void Send_Next();
    void Finish();
    void Refuse();
    void End_Exchange();
    void Rx_Unpack();
    // A write started, ended or paused: the rows it sends now or at its
    // retry are told to the image (model/image_events.h).
    void Tell_Sending() const;
    // The plan's give-up texts; without its box when a message was shown.
    void Show_Give_Up(bool box = true);
    void Show_Progress(int value);
    void Show_Label(const std::string& text);

    // False once the engine is gone.  A message box runs an event loop in
    // which the window that owns the engine may be destroyed: code after a
    // box (or after a hook that may show one) checks it first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    Plan plan_;
    platform::Serial_Port port_;
    platform::Timer timer1_, timer2_, timer3_;  // Send_Tick, Reply_Timeout, Retry_Pause

    Bytes tx_;
    std::size_t tx_pos_ = 0;
    bool tx_done_ = false;
    Awaiting awaiting_ = Awaiting::Nothing;
    bool linked_ = false;
    bool reading_ = false, writing_ = false;
    int retry_left_ = 0;
    std::size_t next_step_ = 0;     // the step sent next; the one in flight is next_step_ - 1
    bool fixed_block_due_ = false;  // the identity was accepted and Fixed_Block goes first
    bool acked_ = false;  // the last output was an Ack_Byte on its own
    bool wrote_ = false;  // a write frame has gone out in this attempt
    std::vector<Reply> replies_;
    int last_answer_ = -1;
    std::optional<Ident> identity_;
};

// Writes an identity into the band windows and the main window's status
// panels (band ranges as " 136-- 174", model, an empty SIM panel, version).
void Show_Identity(const Ident& id);

}  // namespace comm
