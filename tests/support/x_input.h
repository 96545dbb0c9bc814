#pragma once
// The mouse and keyboard as a person's reach the program on a desktop:
// through the X server (xdotool, which uses its XTest extension), so that the
// window manager sees them too and raises, focuses and closes windows as it
// does for a person.  Input that Qt makes up itself never reaches the window
// manager.  The program handles none of its events while the input goes in,
// so what one call sends arrives together, queued.  Input that could not be
// sent fails the test: what it was to show was never tried.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>

#include "support/x_pixels.h"

namespace test_support {

inline bool X_Input(const QStringList& args) {
    QCoreApplication::processEvents();  // moves and shows the program asked for go out first
    QProcess xdotool;
    xdotool.start("xdotool", args);
    // Ample on a busy machine; a call that hangs still fails the test.
    const bool exited =
        xdotool.waitForFinished(30000) && xdotool.exitStatus() == QProcess::NormalExit;
    if (exited && xdotool.exitCode() == 0) return true;
    xdotool.kill();
    xdotool.waitForFinished();
    ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << ": "
                  << (exited ? "exit status " + std::to_string(xdotool.exitCode())
                             : xdotool.errorString().toStdString())
                  << "\n"
                  << xdotool.readAllStandardError().toStdString();
    return false;
}

// When a window of the program last came into sight (shown, mapped again,
// restored), from the first call on.  A person sees a window before clicking
// on it, a moment later; a compositing window manager may not have drawn it
// before then, and mutter 48 drops a click that comes meanwhile.
class In_Sight_Clock : public QObject {
  public:
    static In_Sight_Clock& Get() {
        static QPointer<In_Sight_Clock> clock;
        if (!clock) {
            clock = new In_Sight_Clock(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(clock);
        }
        return *clock;
    }

    // Until nothing has come into sight for as long as a person takes to
    // see it; a person clicks at last even where windows keep coming.
    void Wait_For_A_Look() const {
        constexpr auto kLook = std::chrono::milliseconds(300);
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() - last_ < kLook &&
               std::chrono::steady_clock::now() < give_up)
            QTest::qWait(10);
    }

  private:
    using QObject::QObject;
    // Its window manager says a window is back (restored) before the X
    // server tells Qt it is drawn again.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWindowType()) return false;
        if ((e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) ||
            e->type() == QEvent::WindowStateChange)
            last_ = std::chrono::steady_clock::now();
        return false;
    }
    std::chrono::steady_clock::time_point last_{};
};

// The X server takes one client's requests in order, so a click after this
// lands there; --sync would wait for a motion that never comes when the
// pointer is there already.
inline QStringList X_Pointer_To(QPoint global) {
    const QPoint at = X_Pixels(global);
    return {"mousemove", QString::number(at.x()), QString::number(at.y())};
}

inline bool X_Click(QPoint global) {
    In_Sight_Clock::Get().Wait_For_A_Look();
    return X_Input(X_Pointer_To(global) + QStringList{"click", "1"});
}

// A click on the middle of w: it reaches w only if nothing covers it there.
inline bool X_Click_Widget(const QWidget* w) { return X_Click(w->mapToGlobal(w->rect().center())); }

// Keys as xdotool names them ("Escape", "F10"), to the window with the focus.
inline bool X_Key(const QString& keys) { return X_Input({"key", keys}); }

// Asks the window manager to minimise the window, as its title bar's button
// does (the ICCCM request to go iconic).
inline bool X_Minimise(WId window) { return X_Input({"windowminimize", QString::number(window)}); }

}  // namespace test_support
