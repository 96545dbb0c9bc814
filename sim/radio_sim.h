#pragma once
// A radio of our own, written from the frames of the protocol: 16 KiB of
// memory, an identity record, the read, write and end frames and a session
// that Start_Cmd opens.  Faults can be injected per answer, and every frame
// in either direction goes into a transcript.  No clock and no I/O here: the
// transport (sim_cable.h, pty_link.h) delivers bytes and times the answers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "link/protocol.h"

namespace sim {

enum class Fault_Kind {
    Silence,        // no answer (a write is not stored either)
    Delay,          // the answer comes `value` ms late
    Pieces,         // the answer in `value` pieces, `gap_ms` apart
    Short,          // `value` bytes missing at the end
    Long,           // `value` extra bytes (0x00) at the end
    Bad_Ident,      // identity with a broken end mark
    X_Misplaced,    // the reply's 'X' at byte `value` (0..5), length kept
    Wrong_Address,  // the reply echoes another address (and carries its data)
    Nak,            // a write answered by `value` instead of 0x06 (not stored)
    Double_Ack,     // a write stored and acknowledged twice: 0x06 0x06
    Late_Ack,       // a write stored and acknowledged, and a second 0x06 `value` ms later
    Garbled,        // a write answered by `bytes` instead of 0x06 (not stored)
};

struct Fault {
    Fault_Kind kind;
    int first = 0;   // first answer it applies to (answers counted from 0 over the sim's life)
    int count = -1;  // how many answers; -1: all from `first` on
    int value = 0;
    int gap_ms = 10;
    comm::Bytes bytes = {};
};

struct Frame {
    bool from_radio;
    comm::Bytes bytes;
    std::int64_t time_ms;
};

// What the transport sends back, and when.
struct Answer {
    comm::Bytes bytes;
    int delay_ms = 0;
    int pieces = 1;
    int gap_ms = 0;
};

struct Identity {
    int low[4] = {136, 200, 400, 350};
    int high[4] = {174, 270, 520, 390};
    std::string model = "SIM-4B";
    std::string version = "V1.00 ";
    bool form_b = true;  // 0x06 before the record; else the record and one byte more
};

class Radio_Sim {
public:
    static constexpr int kMemSize = 16 * 1024;

    Radio_Sim();

    std::array<std::uint8_t, kMemSize> memory{};
    Identity identity;

    void add_fault(const Fault& f) { faults_.push_back(f); }
    void clear_faults() { faults_.clear(); }

    // One byte from the program at time now_ms; the answers it causes.
    std::vector<Answer> receive(std::uint8_t b, std::int64_t now_ms);

    const std::vector<Frame>& transcript() const { return transcript_; }
    void clear_transcript() { transcript_.clear(); }
    // Answers given (or withheld by a fault) so far.
    int answers() const { return answer_no_; }
    // Password exchanges end with End_Byte.
    int end_bytes() const { return end_bytes_; }

private:
    const Fault* fault_now(Fault_Kind kind) const;
    std::vector<Answer> frame_byte(std::uint8_t b, std::int64_t now_ms);
    std::vector<Answer> answer(comm::Bytes bytes, std::int64_t now_ms);
    comm::Bytes ident_reply() const;
    comm::Bytes read_reply(int address, int length) const;

    std::vector<Fault> faults_;
    std::vector<Frame> transcript_;
    int answer_no_ = 0;
    int end_bytes_ = 0;
    bool session_ = false;
    comm::Bytes frame_;          // the frame being received
    comm::Bytes window_;         // the last bytes, to spot Start_Cmd
    std::int64_t last_byte_ms_ = 0;
};

}  // namespace sim
