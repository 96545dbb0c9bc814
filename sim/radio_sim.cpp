#include "sim/radio_sim.h"

#include <algorithm>

namespace sim {
namespace {

// A frame not completed within this time is dropped, as a radio would.
constexpr std::int64_t kFrameTimeoutMs = 500;

bool Frame_Start(std::uint8_t b) {
    return b == comm::Ack_Byte || b == comm::Read_Cmd || b == comm::Write_Cmd || b == comm::End_Byte;
}

}  // namespace

Radio_Sim::Radio_Sim() { memory.fill(0xFF); }

const Fault* Radio_Sim::fault_now(Fault_Kind kind) const {
    for (const Fault& f : faults_) {
        if (f.kind != kind || answer_no_ < f.first) continue;
        if (f.count < 0 || answer_no_ < f.first + f.count) return &f;
    }
    return nullptr;
}

std::vector<Answer> Radio_Sim::receive(std::uint8_t b, std::int64_t now_ms) {
    if (!frame_.empty() && now_ms - last_byte_ms_ > kFrameTimeoutMs) frame_.clear();
    last_byte_ms_ = now_ms;
    if (session_ && (!frame_.empty() || Frame_Start(b))) return frame_byte(b, now_ms);

    // Out of a session (or a stray byte in one): watch for Start_Cmd.
    session_ = false;
    window_.push_back(b);
    if (window_.size() > comm::kStart_Cmd.size()) window_.erase(window_.begin());
    if (!std::equal(window_.begin(), window_.end(), comm::kStart_Cmd.begin(), comm::kStart_Cmd.end()))
        return {};
    window_.clear();
    transcript_.push_back({false, comm::Bytes(comm::kStart_Cmd.begin(), comm::kStart_Cmd.end()), now_ms});
    session_ = true;
    return answer(ident_reply(), now_ms);
}

std::vector<Answer> Radio_Sim::frame_byte(std::uint8_t b, std::int64_t now_ms) {
    frame_.push_back(b);
    const std::uint8_t kind = frame_[0];
    const std::size_t n = frame_.size();
    if ((kind == comm::Read_Cmd && n < 4) || (kind == comm::Write_Cmd && (n < 4 || n < 4u + frame_[3])))
        return {};
    comm::Bytes f;
    f.swap(frame_);
    transcript_.push_back({false, f, now_ms});
    const int address = ((f.size() > 2 ? (f[1] << 8) | f[2] : 0)) % kMemSize;
    switch (kind) {
        case comm::End_Byte:
            ++end_bytes_;
            session_ = false;
            return {};
        case comm::Read_Cmd:
            return answer(read_reply(address, f[3]), now_ms);
        case comm::Write_Cmd: {
            const Fault* nak = fault_now(Fault_Kind::Nak);
            const Fault* garbled = fault_now(Fault_Kind::Garbled);
            const bool stored = !fault_now(Fault_Kind::Silence) && !nak && !garbled;
            if (stored)
                for (int i = 0; i < f[3]; ++i) memory[(address + i) % kMemSize] = f[4 + i];
            comm::Bytes a{nak ? static_cast<std::uint8_t>(nak->value) : comm::Ack_Byte};
            if (garbled) a = garbled->bytes;
            if (stored && fault_now(Fault_Kind::Double_Ack)) a.push_back(comm::Ack_Byte);
            const Fault* late = stored ? fault_now(Fault_Kind::Late_Ack) : nullptr;
            std::vector<Answer> out = answer(a, now_ms);
            if (late) {
                // Not counted as an answer: the radio only repeats itself.
                transcript_.push_back({true, {comm::Ack_Byte}, now_ms + late->value});
                out.push_back({{comm::Ack_Byte}, late->value});
            }
            return out;
        }
        default:  // the program's acknowledgement: no answer
            return {};
    }
}

std::vector<Answer> Radio_Sim::answer(comm::Bytes bytes, std::int64_t now_ms) {
    std::vector<Answer> out;
    if (!fault_now(Fault_Kind::Silence)) {
        Answer a;
        if (const Fault* f = fault_now(Fault_Kind::Short))
            bytes.resize(bytes.size() - std::min<std::size_t>(bytes.size(), f->value));
        if (const Fault* f = fault_now(Fault_Kind::Long)) bytes.insert(bytes.end(), f->value, 0x00);
        if (const Fault* f = fault_now(Fault_Kind::Delay)) a.delay_ms = f->value;
        if (const Fault* f = fault_now(Fault_Kind::Pieces)) {
            a.pieces = std::max(1, f->value);
            a.gap_ms = f->gap_ms;
        }
        a.bytes = std::move(bytes);
        transcript_.push_back({true, a.bytes, now_ms});
        out.push_back(std::move(a));
    }
    ++answer_no_;
    return out;
}

comm::Bytes Radio_Sim::ident_reply() const {
    comm::Bytes r = comm::Ident_Record(identity.low, identity.high, identity.model, identity.version);
    if (fault_now(Fault_Kind::Bad_Ident)) r[48] = 0x00;
    if (identity.form_b)
        r.insert(r.begin(), comm::Ack_Byte);
    else
        r.push_back(0x00);
    return r;
}

comm::Bytes Radio_Sim::read_reply(int address, int length) const {
    if (fault_now(Fault_Kind::Wrong_Address)) address = (address + comm::kBlockLen) % kMemSize;
    comm::Bytes data(length);
    for (int i = 0; i < length; ++i) data[i] = memory[(address + i) % kMemSize];
    comm::Bytes r = comm::Read_Reply(comm::Ack_Byte, address, data.data(), length);
    if (const Fault* f = fault_now(Fault_Kind::X_Misplaced)) {
        // Move the 'X' to byte f->value and keep the length of the reply.
        const int shift = f->value - 1;
        if (shift < 0) {
            r.erase(r.begin());
            r.push_back(0x00);
        } else {
            r.insert(r.begin(), shift, comm::Ack_Byte);
            r.resize(r.size() - shift);
        }
    }
    return r;
}

}  // namespace sim
