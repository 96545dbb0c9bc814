// The program's clock: Qt's event loop.
#include <QElapsedTimer>
#include <QTimer>
#include <unordered_map>

#include "platform/clock.h"

namespace platform {
namespace {

class RealClock : public Clock {
public:
    RealClock() { elapsed_.start(); }

    std::int64_t now_ms() const override { return elapsed_.elapsed(); }

    Handle call_after(std::int64_t delay_ms, std::function<void()> fn) override {
        Handle h = next_++;
        auto* t = new QTimer;
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, [this, h, fn = std::move(fn)]() {
            cancel(h);  // forget (and free) the timer before running, fn may schedule anew
            fn();
        });
        pending_[h] = t;
        t->start(static_cast<int>(delay_ms < 0 ? 0 : delay_ms));
        return h;
    }

    void cancel(Handle h) override {
        auto it = pending_.find(h);
        if (it == pending_.end()) return;
        it->second->stop();
        it->second->deleteLater();
        pending_.erase(it);
    }

private:
    QElapsedTimer elapsed_;
    Handle next_ = 1;
    std::unordered_map<Handle, QTimer*> pending_;
};

Clock* g_override = nullptr;

}  // namespace

Clock& clock() {
    static RealClock real;
    return g_override ? *g_override : real;
}

void set_clock(Clock* c) { g_override = c; }

}  // namespace platform
