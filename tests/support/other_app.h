#pragma once
// Another program's window on the test's display, so that a test tells "in
// front of the program's windows" from "in front of everything": xmessage,
// a separate X client, showing a text and no button a click could end it
// by.  It starts with the object, which waits until the window manager
// shows it and gives it the focus (check Shown()), and ends with it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include "support/x_input.h"
#include "support/x_windows.h"

namespace test_support {

class Other_App {
  public:
    Other_App() : name_("rp_other_app_" + QString::number(++count())) {
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start("xmessage",
                       {"-name", name_, "-buttons", "", "-geometry", "300x200", "another program"});
        // A program starting on a busy machine gets ample time.
        const bool shown = QTest::qWaitFor(
            [this] {
                window_ = Managed_Window();
                return window_ != 0 || process_.state() == QProcess::NotRunning;
            },
            kAmple_Ms);
        if (!shown || !window_) {
            ADD_FAILURE() << "xmessage was not shown: " << process_.errorString().toStdString();
            return;
        }
        Focused();  // as a new program's window takes it
    }
    ~Other_App() {
        process_.kill();
        process_.waitForFinished();
    }
    Other_App(const Other_App&) = delete;
    Other_App& operator=(const Other_App&) = delete;

    bool Shown() const { return window_ != 0; }
    xcb_window_t Window() const { return window_; }
    QRect Frame() const { return X_Frame(window_); }

    // Brought up as from the task bar, until it has the focus.
    bool Activate() const {
        return X_Input({"windowactivate", QString::number(window_)}) && Focused();
    }

    // A person's click on its middle, which reaches it where nothing covers
    // it there: the window manager raises it.
    bool Click() const { return X_Click(Frame().center()); }

    // Moves and sizes it so that its frame is `frame`, through the window
    // manager, which puts the frame's corner where a window asks to go.
    // KWin keeps a window that another program moves some way off the
    // screen's edges, and at times a title bar's height higher: there it is
    // enough that the frame, once it stands still where it was moved, covers
    // the middle of `frame`.
    bool Move_Over(const QRect& frame) const {
        const std::vector<std::uint32_t> e = X_Numbers(window_, "_NET_FRAME_EXTENTS");
        if (e.size() != 4) {
            ADD_FAILURE() << "the other program's window is not shown";
            return false;
        }
        // The window manager takes the X server's pixels, not Qt's.
        const QPoint at = X_Pixels(frame.topLeft());
        const QSize inside =
            (QSizeF(frame.size()) * X_Ratio()).toSize() - QSize(e[0] + e[1], e[2] + e[3]);
        const QString id = QString::number(window_);
        if (!X_Input({"windowmove", id, QString::number(at.x()), QString::number(at.y()),
                      "windowsize", id, QString::number(inside.width()),
                      QString::number(inside.height())}))
            return false;
        QRect last;
        int same = 0;
        const auto over = [&] {
            const QRect now = Frame();
            same = now == last ? same + 1 : 0;
            last = now;
            return now == frame ||
                   (same >= 5 && now.size() == frame.size() && now.contains(frame.center()));
        };
        if (QTest::qWaitFor(over, kAmple_Ms)) return true;
        ADD_FAILURE() << "the other program's frame stays at " << Frame().x() << "," << Frame().y()
                      << " " << Frame().width() << "x" << Frame().height() << ", not at "
                      << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                      << frame.height();
        return false;
    }

  private:
    // Ample on a busy machine; it costs nothing when the window comes early.
    static constexpr int kAmple_Ms = 60000;

    // The window manager gives the window the focus in its own time, and a
    // click before then may be taken for it: a person clicks once it has it.
    bool Focused() const {
        if (QTest::qWaitFor([this] { return X_Active_Window() == window_; }, kAmple_Ms))
            return true;
        ADD_FAILURE() << "the other program's window is shown, but not given the focus";
        return false;
    }

    static int& count() {
        static int n = 0;
        return n;
    }

    // Its window, once the window manager manages it (lists it, has framed
    // it) and shows it; 0 until then.
    xcb_window_t Managed_Window() const {
        for (const std::uint32_t w : X_Numbers(X_Root(), "_NET_CLIENT_LIST")) {
            if (!X_Property(w, "WM_CLASS").startsWith(name_.toLatin1() + '\0')) continue;
            const std::vector<std::uint32_t> state = X_Numbers(w, "WM_STATE");
            constexpr std::uint32_t kNormalState = 1;
            const bool shown = !state.empty() && state[0] == kNormalState;
            return shown && X_Numbers(w, "_NET_FRAME_EXTENTS").size() == 4 ? w : 0;
        }
        return 0;
    }

    QString name_;
    QProcess process_;
    xcb_window_t window_ = 0;
};

}  // namespace test_support
