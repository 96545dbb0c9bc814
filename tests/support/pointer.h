#pragma once
// The mouse as a person's hand moves it: every press goes in through the
// top-level window at a point of the screen, so the widget really under that
// point takes it (an overlay, a floating editor or a button lying over the
// target included), and a double click is the press, release, press, double
// click, release that a real mouse gives.
#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace test_support {

// The widget a pointer at that point of the screen reaches in w's window.
inline QWidget* Widget_At(const QWidget* w, QPoint global) {
    QWidget* top = w->window();
    QWidget* under = top->childAt(top->mapFromGlobal(global));
    return under ? under : top;
}

// A click on a window makes it the active one, as the window manager does;
// activations the window system still has queued come first.
inline QWindow* Pointed_Window(const QWidget* w) {
    QCoreApplication::processEvents();
    QWidget* top = w->window();
    // At once, as the click that follows needs it: activateWindow() asks the
    // window system and takes effect only later.  Qt 6.5 deprecates this
    // call but offers no public one that acts at once.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (!top->isActiveWindow()) QApplication::setActiveWindow(top);
    QT_WARNING_POP
    return top->windowHandle();
}

inline void Click_At(const QWidget* w, QPoint global) {
    QWindow* win = Pointed_Window(w);
    QTest::mouseClick(win, Qt::LeftButton, {}, win->mapFromGlobal(global));
}

inline void Double_Click_At(const QWidget* w, QPoint global) {
    QWindow* win = Pointed_Window(w);
    QTest::mouseDClick(win, Qt::LeftButton, {}, win->mapFromGlobal(global));
}

// A click on the middle of w, which reaches w only if nothing covers it there;
// aimed where w is once the window system's pending moves are done.
inline void Click_Widget(const QWidget* w) {
    QCoreApplication::processEvents();
    Click_At(w, w->mapToGlobal(w->rect().center()));
}

// A right click on the middle of w: the window system makes the context-menu
// event of it.
inline void Right_Click_Widget(const QWidget* w) {
    QWindow* win = Pointed_Window(w);
    QTest::mouseClick(win, Qt::RightButton, {},
                      win->mapFromGlobal(w->mapToGlobal(w->rect().center())));
}

// One notch of the wheel (120 up, -120 down) to the widget under the point,
// passed on to its parents while none takes it, as the window system does.
inline void Wheel_At(const QWidget* w, QPoint global, int delta) {
    QWidget* under = Widget_At(w, global);
    QWheelEvent wheel(under->mapFromGlobal(QPointF(global)), QPointF(global), {}, {0, delta},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(under, &wheel);
}

// A click on an item of the menu bar: a command runs, a submenu opens.
inline void Click_Menu_Bar(QMenuBar* bar, QAction* item) {
    Click_At(bar, bar->mapToGlobal(bar->actionGeometry(item).center()));
}

// A click on an item of a menu that is open.
inline void Click_Menu_Item(QMenu* menu, QAction* item) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

}  // namespace test_support
