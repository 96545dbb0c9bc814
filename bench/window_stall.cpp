// Benchmark: how long the program's event loop stands still while a window
// of its own, the 5-tone window, opens, alone or over three dialogs (the
// port, write and Open dialogs), which go off the screen and are mapped
// again on it.  It runs the program's main window on the X display it is
// given, under a window manager, as tests/support/on_x_server.sh starts one:
//   RP_WM=openbox build/tests/on_x_server.sh build/bench_window_stall [repeats]
// The stall is the largest gap between two timeouts of a 1 ms timer (so
// 1 ms when nothing stands still), from just before the window loads until
// it and every dialog are on the screen again, each dialog having gone off
// it, and nothing of theirs has come or gone for 500 ms.  Four cases: alone
// and over the dialogs, each with the window manager at work and stopped
// for 1.5 s from the moment the 5-tone window is on the screen (SIGSTOP to
// its process group, which on_x_server.sh gives in RP_WM_GROUP).  The cases
// take turns, each run `repeats` times (5), the windows closed in between.
// It prints the median and the largest stall of each case; the last line is
// "stall alone A ms, over three dialogs B ms; window manager stopped: ...",
// the medians.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "link/link_monitor.h"
#include "main/form_table.h"
#include "main/mdi_main.h"
#include "platform/message.h"
#include "platform/port_map.h"

namespace {

const char* const kOwn = "frm_5tone";
const char* const kDialogs[] = {"Form_setup", "Form_Comm_Write", "Form_open_chann"};
constexpr int kQuietMs = 500;
constexpr int kStopMs = 1500;
constexpr int kLimitMs = 30000;

QElapsedTimer clock_ms;

// The largest gap between two timeouts of a 1 ms timer since Start.  A
// handler that keeps the event loop busy, or a sleep on its thread, delays
// the next timeout by as long.
class Stall_Meter {
  public:
    Stall_Meter() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_ms.elapsed();
            largest_ = std::max(largest_, now - last_);
            last_ = now;
        });
        timer_.start(1);
    }
    void Start() {
        last_ = clock_ms.elapsed();
        largest_ = 0;
    }
    qint64 Largest() const { return largest_; }

  private:
    QTimer timer_;
    qint64 last_ = 0;
    qint64 largest_ = 0;
};

// Watches the program's windows come onto the screen and go off it, and
// stops the window manager as the 5-tone window comes on, when asked.
class Watcher : public QObject {
  public:
    void Reset(pid_t stop_group) {
        went_off_.clear();
        last_change_ = clock_ms.elapsed();
        stop_group_ = stop_group;
    }
    bool Went_Off(const QWidget* w) const { return went_off_.contains(w->windowHandle()); }
    qint64 Quiet_For() const { return clock_ms.elapsed() - last_change_; }
    bool Stopped() const { return stopped_; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Expose || !o->isWindowType()) return false;
        const auto* w = static_cast<QWindow*>(o);
        last_change_ = clock_ms.elapsed();
        if (!w->isExposed()) went_off_.insert(w);
        const QWidget* own = Loaded_Form(kOwn);
        if (stop_group_ && own && own->windowHandle() == w && w->isExposed()) {
            // Before the program hears of it: this filter was installed last.
            kill(-stop_group_, SIGSTOP);
            stopped_ = true;
            QTimer::singleShot(kStopMs, [this, group = stop_group_] {
                kill(-group, SIGCONT);
                stopped_ = false;
            });
            stop_group_ = 0;
        }
        return false;
    }

  private:
    std::set<const QObject*> went_off_;
    qint64 last_change_ = 0;
    pid_t stop_group_ = 0;
    bool stopped_ = false;
};

// Runs the event loop until done() holds; false when it has not by kLimitMs.
bool Until(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    const qint64 start = clock_ms.elapsed();
    bool ok = false;
    QObject::connect(&check, &QTimer::timeout, [&] {
        ok = done();
        if (ok || clock_ms.elapsed() - start > kLimitMs) loop.quit();
    });
    check.start(10);
    loop.exec();
    return ok;
}

bool On_Screen(const char* name) {
    const QWidget* w = Loaded_Form(name);
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

// One load of the 5-tone window; its stall in ms, or -1 when the windows did
// not come onto the screen.
qint64 Run_Once(Watcher& watcher, Stall_Meter& meter, bool dialogs, pid_t stop_group) {
    std::vector<const char*> open;
    if (dialogs) open.assign(std::begin(kDialogs), std::end(kDialogs));
    for (const char* d : open) Load_Form(d);
    bool ok = Until([&] {
        return std::all_of(open.begin(), open.end(), On_Screen) && watcher.Quiet_For() >= kQuietMs;
    });
    watcher.Reset(stop_group);
    meter.Start();
    Load_Form(kOwn);
    ok = ok && Until([&] {
             return On_Screen(kOwn) && !watcher.Stopped() &&
                    std::all_of(open.begin(), open.end(),
                                [&](const char* d) {
                                    return On_Screen(d) && watcher.Went_Off(Loaded_Form(d));
                                }) &&
                    watcher.Quiet_For() >= kQuietMs;
         });
    const qint64 stall = meter.Largest();
    for (const char* d : open) Unload_Form(d);
    Unload_Form(kOwn);
    ok = Until([&] { return !Loaded_Form(kOwn) && watcher.Quiet_For() >= kQuietMs; }) && ok;
    return ok ? stall : -1;
}

struct Case {
    const char* name;
    bool dialogs;
    bool stop;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
    if (argc > 2 || repeats < 1) {
        std::fprintf(stderr, "usage: bench_window_stall [repeats]\n");
        return 2;
    }
    if (QGuiApplication::platformName() != "xcb") {
        std::fprintf(stderr,
                     "bench_window_stall: needs an X display (tests/support/on_x_server.sh)\n");
        return 1;
    }
    // on_x_server.sh starts the window manager in a session of its own.
    const char* group_env = std::getenv("RP_WM_GROUP");
    const pid_t group = group_env ? pid_t(std::atol(group_env)) : 0;
    if (group <= 1 || group == getpgrp()) {
        std::fprintf(stderr,
                     "bench_window_stall: RP_WM_GROUP names no window manager's process "
                     "group (run it under tests/support/on_x_server.sh)\n");
        return 1;
    }
    clock_ms.start();
    platform::set_message_sink([](const platform::Message&) { return platform::MsgResult::Ok; });
    // No real serial device is opened: the start-up probe finds no port.
    for (int p = platform::kFirstPort; p <= platform::kLastPort; ++p)
        platform::Port_Map_Set(p, "/nonexistent/tty" + std::to_string(p));
    Forms_Set_Program_Table(Form_Table());
    Watcher watcher;
    app.installEventFilter(&watcher);
    MDImain win;
    Stall_Meter meter;
    if (!Until([&] {
            return win.windowHandle() && win.windowHandle()->isExposed() &&
                   win.Link().engine().state() == comm::Engine::State::Comm_Idle &&
                   watcher.Quiet_For() >= kQuietMs;
        })) {
        std::fprintf(stderr, "bench_window_stall: the main window did not come onto the screen\n");
        return 1;
    }

    const Case cases[] = {{"alone", false, false},
                          {"over three dialogs", true, false},
                          {"alone, window manager stopped", false, true},
                          {"over three dialogs, window manager stopped", true, true}};
    // In turn, so that what else the machine does meanwhile weighs on each
    // case alike.
    std::vector<qint64> stalls[4];
    bool all_ok = true;
    for (int r = 0; r < repeats; ++r)
        for (int c = 0; c < 4; ++c) {
            const qint64 stall =
                Run_Once(watcher, meter, cases[c].dialogs, cases[c].stop ? group : 0);
            if (stall >= 0) {
                stalls[c].push_back(stall);
                continue;
            }
            std::fprintf(stderr, "bench_window_stall: %s: the windows did not settle\n",
                         cases[c].name);
            all_ok = false;
        }
    qint64 medians[4] = {};
    for (int c = 0; c < 4; ++c) {
        if (stalls[c].empty()) continue;
        std::sort(stalls[c].begin(), stalls[c].end());
        medians[c] = stalls[c][stalls[c].size() / 2];
        std::printf("5-tone window %-44s median %5lld ms, max %5lld ms\n", cases[c].name,
                    (long long)medians[c], (long long)stalls[c].back());
    }
    std::printf(
        "stall alone %lld ms, over three dialogs %lld ms; window manager stopped: alone %lld ms, "
        "over three dialogs %lld ms\n",
        (long long)medians[0], (long long)medians[1], (long long)medians[2], (long long)medians[3]);
    return all_ok ? 0 : 1;
}
