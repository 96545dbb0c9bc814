#pragma once
// The mouse on the cells of a grid as a person's hand makes it: clicks go in
// through the top-level window, so the widget really under the point takes
// them (a fixed column's overlay, a floating editor or a button lying over
// the cell), and a double click is the press, release, press, double click,
// release that a real mouse gives.  Rows count from 1 under the header row,
// as the windows count them.
#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "platform/cell_grid.h"

namespace test_support {

// The middle of cell (row, col) on the screen, the cell scrolled into view
// first as a person would scroll to it.
inline QPoint Cell_Global(platform::CellGrid* grid, int row, int col) {
    grid->scrollTo(grid->model()->index(row - 1, col));
    return grid->mapToGlobal(grid->cellRect(row, col).center());
}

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
    if (!top->isActiveWindow()) QApplication::setActiveWindow(top);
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

// One notch of the wheel (120 up, -120 down) to the widget under the point,
// passed on to its parents while none takes it, as the window system does.
inline void Wheel_At(const QWidget* w, QPoint global, int delta) {
    QWidget* under = Widget_At(w, global);
    QWheelEvent wheel(under->mapFromGlobal(QPointF(global)), QPointF(global), {}, {0, delta},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(under, &wheel);
}

inline void Click_Cell(platform::CellGrid* grid, int row, int col) {
    Click_At(grid, Cell_Global(grid, row, col));
}

inline void Double_Click_Cell(platform::CellGrid* grid, int row, int col) {
    Double_Click_At(grid, Cell_Global(grid, row, col));
}

inline void Wheel_Cell(platform::CellGrid* grid, int row, int col, int delta) {
    Wheel_At(grid, Cell_Global(grid, row, col), delta);
}

}  // namespace test_support
