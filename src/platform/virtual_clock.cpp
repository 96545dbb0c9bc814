#include "platform/virtual_clock.h"

namespace platform {

namespace {
constexpr std::int64_t kUs = 1000;  // per millisecond
}  // namespace

Clock::Handle VirtualClock::call_at(std::int64_t due_us, std::function<void()> fn) {
    Handle h = next_handle_++;
    queue_.emplace(std::make_pair(std::max(due_us, now_), h), std::move(fn));
    return h;
}

void VirtualClock::cancel(Handle h) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->first.second == h) {
            queue_.erase(it);
            return;
        }
    }
}

bool VirtualClock::run_next(std::int64_t limit) {
    if (queue_.empty() || queue_.begin()->first.first > limit) return false;
    auto it = queue_.begin();
    now_ = it->first.first;
    auto fn = std::move(it->second);
    queue_.erase(it);
    fn();
    return true;
}

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms * kUs;
    while (run_next(end)) {
    }
    now_ = end;
}

bool VirtualClock::run_until_idle(std::int64_t max_ms) {
    const std::int64_t end = now_ + max_ms * kUs;
    while (run_next(end)) {
    }
    if (queue_.empty()) return true;
    now_ = end;
    return false;
}

bool VirtualClock::run_until(const std::function<bool()>& pred, std::int64_t max_ms) {
    const std::int64_t end = now_ + max_ms * kUs;
    while (!pred()) {
        if (!run_next(end)) {
            now_ = end;
            break;
        }
    }
    return pred();
}

}  // namespace platform
