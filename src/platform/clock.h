#pragma once
// Time source behind every Timer and every delayed delivery of the serial
// layer.  The program runs on the real clock (Qt's event loop); tests install
// a VirtualClock and move time by hand, so a whole transfer runs in
// milliseconds without sleeping.
#include <algorithm>
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
public:
    using Handle = std::uint64_t;
    virtual ~Clock() = default;
    // Microseconds since an arbitrary origin.
    virtual std::int64_t now_us() const = 0;
    std::int64_t now_ms() const { return now_us() / 1000; }
    // Runs fn once at due_us, or as soon as possible when that has passed,
    // never inside this call; returns a handle for cancel().
    virtual Handle call_at(std::int64_t due_us, std::function<void()> fn) = 0;
    Handle call_after(std::int64_t delay_ms, std::function<void()> fn) {
        return call_at(now_us() + std::max<std::int64_t>(delay_ms, 0) * 1000, std::move(fn));
    }
    // Cancelling an unknown or already-run handle does nothing.
    virtual void cancel(Handle h) = 0;
};

// The clock in use.  Defaults to the real clock.
Clock& clock();
// Installs another clock (nullptr goes back to the real one).  The caller
// keeps ownership.
void set_clock(Clock* c);

}  // namespace platform
