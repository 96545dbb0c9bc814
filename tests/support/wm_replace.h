#pragma once
// The window manager replaced by another while the program runs, as a
// person does who tries another desktop.  Each one started here runs in a
// process group of its own (so that it too can be held still, see
// wm_stop.h), with a private home as on_x_server.sh gives one, and ends with
// this object at the latest.
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "support/x_windows.h"

namespace test_support {

class Window_Manager_Swap {
  public:
    // Those installed that start alone, with no session bus of their own.
    static std::vector<std::string> Installed() {
        std::vector<std::string> found;
        for (const char* wm : {"openbox", "icewm", "fluxbox"})
            if (!QStandardPaths::findExecutable(wm).isEmpty()) found.push_back(wm);
        return found;
    }

    Window_Manager_Swap() {
        // fluxbox's style sets a wallpaper through a helper that, with no
        // image viewer installed, puts up a message box instead; "unset"
        // never runs it (as on_x_server.sh).
        QDir(home_.path()).mkpath(".fluxbox");
        QFile overlay(home_.path() + "/.fluxbox/overlay");
        if (overlay.open(QIODevice::WriteOnly)) overlay.write("background: unset\n");
    }
    ~Window_Manager_Swap() {
        for (const auto& p : started_) Stop(*p);
    }
    Window_Manager_Swap(const Window_Manager_Swap&) = delete;
    Window_Manager_Swap& operator=(const Window_Manager_Swap&) = delete;

    // Starts `wm` in place of the window manager whose process group is
    // `group`: once that one has ended where `kill_first`, else asking to
    // take the screen over from it.  fluxbox neither asks nor gives the
    // screen up: it comes and goes only so.  True once it manages the
    // screen; its process group is then the return of Group().
    bool Replace(pid_t group, const std::string& wm, bool kill_first) {
        const std::vector<std::uint32_t> before = X_Numbers(X_Root(), "_NET_SUPPORTING_WM_CHECK");
        if (kill_first && !before.empty()) {
            // Gone once its check window is, which goes with its connection.
            const auto gone = [&] { return X_Numbers(before[0], "_NET_SUPPORTING_WM_CHECK").empty(); };
            ::kill(-group, SIGTERM);
            // fluxbox at times hangs for good in its own handler of the
            // signal, waiting on a lock: it is killed then, as one that
            // crashes ends.
            if (!QTest::qWaitFor(gone, kTerm_Ms)) {
                ::kill(-group, SIGKILL);
                if (!QTest::qWaitFor(gone, kAmple_Ms)) return false;
            }
        }
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            env.insert(name, home_.path());
        env.remove("QT_QPA_PLATFORM");
        process->setProcessEnvironment(env);
        log_ = home_.filePath(QString::fromStdString(wm) + "-" +
                              QString::number(started_.size()) + ".log");
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardOutputFile(log_);
        process->setChildProcessModifier([] { ::setsid(); });
        QStringList args;
        if (!kill_first) args << "--replace";
        if (wm == "openbox") args << "--sm-disable";
        process->start(QString::fromStdString(wm), args);
        if (!process->waitForStarted()) return false;
        group_ = pid_t(process->processId());
        started_.push_back(std::move(process));
        // It names a check window of its own on the root once it manages the
        // screen (an id the server may hand out again once its owner ended);
        // the one replaced lets the screen go and ends, its helpers (a
        // session bus) with it.
        const bool up = QTest::qWaitFor(
            [&] {
                const auto now = X_Numbers(X_Root(), "_NET_SUPPORTING_WM_CHECK");
                return !now.empty() && (kill_first || now != before) &&
                       X_Numbers(now[0], "_NET_SUPPORTING_WM_CHECK") == now;
            },
            kAmple_Ms);
        if (!kill_first) ::kill(-group, SIGTERM);
        return up;
    }

    // The process group of the one started last; 0 before the first.
    pid_t Group() const { return group_; }

    // The end of what the one started last wrote, which says why it did
    // not start.
    std::string Log_End() const {
        QFile log(log_);
        if (!log.open(QIODevice::ReadOnly)) return "(no log)";
        const QByteArray text = log.readAll();
        return text.right(2000).toStdString();
    }

  private:
    static constexpr int kAmple_Ms = 60000;
    // What a window manager takes to end when asked, even on a busy machine.
    static constexpr int kTerm_Ms = 10000;

    static void Stop(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        const pid_t group = pid_t(p.processId());
        ::kill(-group, SIGTERM);
        if (!p.waitForFinished(5000)) ::kill(-group, SIGKILL);
        p.waitForFinished();
    }

    QTemporaryDir home_;
    std::vector<std::unique_ptr<QProcess>> started_;
    pid_t group_ = 0;
    QString log_;
};

}  // namespace test_support
