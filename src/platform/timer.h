#pragma once
// A periodic timer with the behaviour the windows rely on:
//  - an interval of 0 keeps the timer silent;
//  - giving a new interval, or enabling a disabled timer, starts the
//    countdown anew;
//  - giving a running timer the interval it already has does not.
// Timers are created enabled with interval 0, so nothing fires until an
// interval is set.  Ticks come from platform::clock().
#include <functional>

#include "platform/clock.h"

namespace platform {

class Timer {
public:
    explicit Timer(std::function<void()> on_tick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setHandler(std::function<void()> on_tick) { on_tick_ = std::move(on_tick); }
    // Whether a tick is scheduled.
    bool running() const { return pending_ != 0; }

private:
    void restart();
    void stop();
    void fire();

    std::function<void()> on_tick_;
    int interval_ = 0;
    bool enabled_ = true;
    Clock::Handle pending_ = 0;
    Clock* scheduled_on_ = nullptr;
};

}  // namespace platform
