#include "sim/wire.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sim {

Wire::~Wire() {
    for (auto h : pending_) platform::clock().cancel(h);
}

void Wire::carry(const comm::Bytes& bytes, int delay_ms, const Deliver& deliver) {
    const std::int64_t now = platform::clock().now_ms();
    if (pace_ <= 0) {
        schedule(delay_ms, bytes, deliver);
        return;
    }
    // Each byte is delivered at the millisecond nearest its arrival; bytes
    // due in the same millisecond travel together.
    const double per_byte_us = 1e6 / pace_;
    double t = std::max(static_cast<double>((now + delay_ms) * 1000), free_us_);
    comm::Bytes group;
    std::int64_t group_ms = -1;
    for (std::uint8_t b : bytes) {
        t += per_byte_us;
        const auto due_ms = std::max(now + 1, static_cast<std::int64_t>(std::llround(t / 1000.0)));
        if (due_ms != group_ms && !group.empty()) {
            schedule(group_ms - now, group, deliver);
            group.clear();
        }
        group_ms = due_ms;
        group.push_back(b);
    }
    if (!group.empty()) schedule(group_ms - now, group, deliver);
    free_us_ = t;
}

void Wire::answer(const Answer& a, const Deliver& deliver) {
    const std::size_t pieces = static_cast<std::size_t>(std::max(1, a.pieces));
    const std::size_t size = (a.bytes.size() + pieces - 1) / pieces;
    for (std::size_t i = 0; i * size < a.bytes.size(); ++i) {
        comm::Bytes piece(a.bytes.begin() + i * size, a.bytes.begin() + std::min(a.bytes.size(), (i + 1) * size));
        carry(piece, a.delay_ms + static_cast<int>(i) * a.gap_ms, deliver);
    }
}

void Wire::schedule(std::int64_t delay_ms, comm::Bytes bytes, Deliver deliver) {
    auto handle = std::make_shared<platform::Clock::Handle>(0);
    *handle = platform::clock().call_after(delay_ms, [this, handle, bytes = std::move(bytes), deliver] {
        pending_.erase(*handle);
        deliver(bytes);  // may close the port and so end this wire: nothing after it
    });
    pending_.insert(*handle);
}

}  // namespace sim
