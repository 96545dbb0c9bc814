#include "platform/timer.h"

namespace platform {

Timer::Timer(std::function<void()> on_tick) : on_tick_(std::move(on_tick)) {}

Timer::~Timer() { stop(); }

void Timer::setInterval(int ms) {
    if (ms < 0) ms = 0;
    if (ms == interval_) return;  // same interval: the countdown runs on
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    restart();
}

void Timer::stop() {
    if (pending_ && scheduled_on_) scheduled_on_->cancel(pending_);
    pending_ = 0;
    scheduled_on_ = nullptr;
}

void Timer::restart() {
    stop();
    if (!enabled_ || interval_ == 0) return;
    scheduled_on_ = &clock();
    pending_ = scheduled_on_->call_after(interval_, [this] { fire(); });
}

void Timer::fire() {
    pending_ = 0;
    scheduled_on_ = nullptr;
    restart();  // periodic: the next tick is counted from this one
    if (on_tick_) on_tick_();
}

}  // namespace platform
