#include "sim/wire.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sim {

Wire::~Wire() {
    for (auto h : pending_) platform::clock().cancel(h);
}

void Wire::carry(const comm::Bytes& bytes, std::int64_t from_us, int delay_ms,
                 const Deliver& deliver) {
    const std::int64_t start = from_us + std::int64_t{delay_ms} * 1000;
    if (pace_ <= 0) {
        schedule(start, bytes, deliver);
        return;
    }
    // Each byte arrives when its last bit has crossed the line, after the
    // byte before it.
    const double per_byte_us = 1e6 / pace_;
    double t = std::max(static_cast<double>(start), free_us_);
    for (std::uint8_t b : bytes) {
        t += per_byte_us;
        schedule(std::llround(t), {b}, deliver);
    }
    free_us_ = t;
}

void Wire::answer(const Answer& a, std::int64_t from_us, const Deliver& deliver) {
    const std::size_t pieces = static_cast<std::size_t>(std::max(1, a.pieces));
    const std::size_t size = (a.bytes.size() + pieces - 1) / pieces;
    for (std::size_t i = 0; i * size < a.bytes.size(); ++i) {
        comm::Bytes piece(a.bytes.begin() + i * size, a.bytes.begin() + std::min(a.bytes.size(), (i + 1) * size));
        carry(piece, from_us, a.delay_ms + static_cast<int>(i) * a.gap_ms, deliver);
    }
}

void Wire::schedule(std::int64_t due_us, comm::Bytes bytes, Deliver deliver) {
    auto handle = std::make_shared<platform::Clock::Handle>(0);
    auto run = [this, handle, due_us, bytes = std::move(bytes), deliver] {
        pending_.erase(*handle);
        deliver(bytes, due_us);  // may close the port and so end this wire: nothing after it
    };
    *handle = platform::clock().call_at(due_us, std::move(run));
    pending_.insert(*handle);
}

void Radio_Hears(Radio_Sim& radio, const comm::Bytes& bytes, std::int64_t at_us,
                 const std::function<void(const Answer&)>& reply) {
    for (std::uint8_t b : bytes)
        for (const Answer& a : radio.receive(b, at_us / 1000)) reply(a);
}

}  // namespace sim
