#pragma once
// Makes a shown window the active one, as a click on it would, and returns
// once Qt has it so (false if it never does).  Qt 6.5 deprecates
// QApplication::setActiveWindow, which did it at once.
#include <QTest>
#include <QWidget>

namespace test_support {

inline bool Make_Active(QWidget* w) {
    QWidget* top = w->window();
    if (top->isActiveWindow()) return true;
    top->activateWindow();
    return QTest::qWaitForWindowActive(top);
}

}  // namespace test_support
