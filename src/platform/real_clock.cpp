// The program's clock: the system's monotonic clock, callbacks run from Qt's
// event loop.  One timerfd wakes the loop at the earliest due time, to the
// microsecond.  A QTimer counts whole milliseconds and the event loop rounds
// its waits up to the next one, which made each 15 ms wait of the sender up
// to a millisecond late, frame after frame.
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/clock.h"

namespace platform {
namespace {

std::int64_t Monotonic_Us() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

class RealClock : public Clock {
  public:
    ~RealClock() override {
        notifier_.reset();
        if (fd_ >= 0) ::close(fd_);
    }

    std::int64_t now_us() const override { return Monotonic_Us(); }

    Handle call_at(std::int64_t due_us, std::function<void()> fn) override {
        Start();
        const Handle h = next_++;
        queue_.emplace(std::make_pair(due_us, h), std::move(fn));
        due_of_[h] = due_us;
        if (queue_.begin()->first.second == h) Arm();
        return h;
    }

    void cancel(Handle h) override {
        auto it = due_of_.find(h);
        if (it == due_of_.end()) return;
        const bool first = queue_.begin()->first.second == h;
        queue_.erase({it->second, h});
        due_of_.erase(it);
        // A sender tick cancels the next one as each frame goes out: no
        // wake-up for nothing.
        if (first) Arm();
    }

  private:
    // The notifier needs the event loop of the thread, so it is made on
    // first use, not when the clock is.
    void Start() {
        if (notifier_) return;
        fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        // Without it no timer would ever fire: say so rather than hang.
        if (fd_ < 0) qFatal("no timer from the system: %s", std::strerror(errno));
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Run_Due(); });
    }

    void Run_Due() {
        std::uint64_t expired = 0;
        [[maybe_unused]] const auto n = ::read(fd_, &expired, sizeof expired);
        while (!queue_.empty() && queue_.begin()->first.first <= now_us()) {
            auto it = queue_.begin();
            auto fn = std::move(it->second);
            due_of_.erase(it->first.second);
            queue_.erase(it);
            // Armed for the next one before running this: fn may open a
            // modal box, whose event loop must go on serving the others.
            Arm();
            fn();
        }
        Arm();
    }

    void Arm() {
        itimerspec when{};  // all zero: disarmed
        if (!queue_.empty()) {
            // A time already past fires at once; zero would disarm.
            const std::int64_t due = std::max<std::int64_t>(queue_.begin()->first.first, 1);
            when.it_value.tv_sec = due / 1000000;
            when.it_value.tv_nsec = (due % 1000000) * 1000;
        }
        ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr);
    }

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    Handle next_ = 1;
    // (due time, handle) -> callback; handles grow, so ties keep their order.
    std::map<std::pair<std::int64_t, Handle>, std::function<void()>> queue_;
    std::unordered_map<Handle, std::int64_t> due_of_;
};

Clock* g_override = nullptr;

}  // namespace

Clock& clock() {
    // One per thread: each runs its callbacks on its own event loop.
    static thread_local RealClock real;
    return g_override ? *g_override : real;
}

void set_clock(Clock* c) { g_override = c; }

}  // namespace platform
