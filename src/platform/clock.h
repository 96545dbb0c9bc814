#pragma once
// Time source behind every Timer and every delayed delivery of the serial
// layer.  The program runs on the real clock (Qt's event loop); tests install
// a VirtualClock and move time by hand, so a whole transfer runs in
// milliseconds without sleeping.
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
public:
    using Handle = std::uint64_t;
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary origin.
    virtual std::int64_t now_ms() const = 0;
    // Runs fn once after delay_ms; returns a handle for cancel().
    virtual Handle call_after(std::int64_t delay_ms, std::function<void()> fn) = 0;
    // Cancelling an unknown or already-run handle does nothing.
    virtual void cancel(Handle h) = 0;
};

// The clock in use.  Defaults to the real clock.
Clock& clock();
// Installs another clock (nullptr goes back to the real one).  The caller
// keeps ownership.
void set_clock(Clock* c);

}  // namespace platform
