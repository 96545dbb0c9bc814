#pragma once
// A clock that only moves when a test advances it.  Callbacks due at the same
// time run in the order they were scheduled.
#include <map>
#include <utility>

#include "platform/clock.h"

namespace platform {

class VirtualClock : public Clock {
public:
    std::int64_t now_us() const override { return now_; }
    Handle call_at(std::int64_t due_us, std::function<void()> fn) override;
    void cancel(Handle h) override;

    // Runs everything due up to now + ms, moving time to each due point.
    void advance(std::int64_t ms);
    // Runs until nothing is pending or max_ms have passed; returns true when
    // the queue ran empty.
    bool run_until_idle(std::int64_t max_ms = 24 * 3600 * 1000);
    // Advances until pred() holds (checked after each callback) or max_ms
    // have passed; returns pred().
    bool run_until(const std::function<bool()>& pred, std::int64_t max_ms);
    bool idle() const { return queue_.empty(); }

private:
    bool run_next(std::int64_t limit);

    std::int64_t now_ = 0;  // microseconds
    Handle next_handle_ = 1;
    // (due time in microseconds, handle) -> callback; handles grow, so ties keep their order.
    std::map<std::pair<std::int64_t, Handle>, std::function<void()>> queue_;
};

// Installs a VirtualClock for the life of the object.
class ScopedVirtualClock {
public:
    ScopedVirtualClock() { set_clock(&clock_); }
    ~ScopedVirtualClock() { set_clock(nullptr); }
    VirtualClock* operator->() { return &clock_; }
    VirtualClock& get() { return clock_; }

private:
    VirtualClock clock_;
};

}  // namespace platform
