#pragma once
// The mouse and keyboard as a person's reach the program on a desktop:
// through the X server (xdotool, which uses its XTest extension), so that the
// window manager sees them too and raises, focuses and closes windows as it
// does for a person.  Input that Qt makes up itself never reaches the window
// manager.  The program handles none of its events while the input goes in,
// so what one call sends arrives together, queued.  Input that could not be
// sent fails the test: what it was to show was never tried.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <string>

#include "platform/x_connection.h"
#include "platform/x_requests.h"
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

// What the screen shows of a rectangle (the X server's pixels), as a person
// sees it: a compositing window manager paints it, a window no sooner than
// the window manager has drawn it.  A null image where the server keeps its
// pixels in a way not read here.
inline QImage X_Screen_Image(const QRect& r) {
    xcb_connection_t* c = platform::X_Connection();
    if (!c || r.isEmpty()) return {};
    const xcb_window_t root = platform::x::Root(c);
    const platform::x::Reply_Of<xcb_get_image_reply_t> image(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, r.x(), r.y(),
                                          r.width(), r.height(), ~0u),
                            nullptr));
    const qsizetype bytes = qsizetype(r.width()) * r.height() * 4;
    if (!image || image->depth != 24 || xcb_get_image_data_length(image.get()) != bytes) return {};
    return QImage(xcb_get_image_data(image.get()), r.width(), r.height(), r.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

// The screen shows around that point what the program drew there (the
// window the X server has in front there, as Qt has painted it), or the
// window there is none of the program's.  Mapped, a window is not yet in
// sight under a compositing window manager, which shows it only once it has
// drawn it, on a busy machine a second or more later; and mutter 48 takes a
// click that comes before then for a click on the desktop.
inline bool Screen_Shows_What_Is_Drawn(QPoint global) {
    QWidget* at = QApplication::widgetAt(global);
    if (!at) return true;
    QWidget* window = at->window();
    const QRect box = QRect(window->mapFromGlobal(global) - QPoint(4, 4), QSize(9, 9))
                          .intersected(window->rect());
    if (box.isEmpty()) return true;
    const QImage drawn = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    // From where the X server has the window: under a scale factor Qt's
    // position of it may be a pixel of the server's off.
    xcb_connection_t* c = platform::X_Connection();
    if (!c) return true;
    const xcb_window_t root = platform::x::Root(c);
    const platform::x::Reply_Of<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(window->winId()), root, 0, 0), nullptr));
    if (!origin) return true;
    const qreal ratio = drawn.devicePixelRatio();
    const QImage shown = X_Screen_Image(
        QRect(QPoint(origin->dst_x, origin->dst_y) + (QPointF(box.topLeft()) * ratio).toPoint(),
              drawn.size()));
    if (shown.isNull()) return true;  // not to be read here: the look alone
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            if ((drawn.pixel(x, y) & 0xffffff) == (shown.pixel(x, y) & 0xffffff)) continue;
            // Another window in front there (the edge of a dialog beside
            // the point) is no part of what is to be seen.
            const QPoint p = window->mapToGlobal(box.topLeft() + (QPointF(x, y) / ratio).toPoint());
            const QWidget* in_front = QApplication::widgetAt(p);
            if (in_front && in_front->window() == window) return false;
        }
    return true;
}

// A person's click at that point, once they have seen what is there: the
// screen shows what the program drew there, and for a moment.  They click at
// last where it never comes (a point that keeps changing).
inline bool X_Click(QPoint global) {
    In_Sight_Clock::Get().Wait_For_A_Look();
    const QDeadlineTimer give_up(20000);
    while (!Screen_Shows_What_Is_Drawn(global) && !give_up.hasExpired()) QTest::qWait(20);
    return X_Input(X_Pointer_To(global) + QStringList{"click", "1"});
}

// A click on the middle of w: it reaches w only if nothing covers it there.
inline bool X_Click_Widget(const QWidget* w) { return X_Click(w->mapToGlobal(w->rect().center())); }

// Keys as xdotool names them ("Escape", "F10"), to the window with the focus.
inline bool X_Key(const QString& keys) { return X_Input({"key", keys}); }

// Asks the window manager to minimise the window, as its title bar's button
// does (the ICCCM request to go iconic).
inline bool X_Minimise(WId window) { return X_Input({"windowminimize", QString::number(window)}); }

// Who has the pointer, for a click that came to nothing: while another
// client holds it (a window manager's grab), every click goes to that one.
inline std::string X_Pointer_Holder() {
    xcb_connection_t* c = platform::X_Connection();
    const platform::x::Reply_Of<xcb_grab_pointer_reply_t> grab(xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, false, platform::x::Root(c), XCB_NONE, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    if (!grab) return "the pointer: no answer";
    if (grab->status != XCB_GRAB_STATUS_SUCCESS)
        return grab->status == XCB_GRAB_STATUS_FROZEN ? "the pointer is frozen by another client"
                                                      : "another client holds the pointer";
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    return "no other client holds the pointer";
}

}  // namespace test_support
