#pragma once
// The ways a user changes the tab of a tab strip: a click on the tab, the
// arrow keys on the focused strip, Ctrl+Tab anywhere in the window and the
// mouse wheel over the strip.  Each reaches the widget a person's mouse or
// keyboard would reach.
#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "support/pointer.h"

namespace test_support {

enum class Tab_Way { Click, Arrow, Ctrl_Tab, Wheel };
inline constexpr Tab_Way kTabWays[] = {Tab_Way::Click, Tab_Way::Arrow, Tab_Way::Ctrl_Tab,
                                       Tab_Way::Wheel};
inline const char* Tab_Way_Name(Tab_Way way) {
    switch (way) {
        case Tab_Way::Click:
            return "click";
        case Tab_Way::Arrow:
            return "arrow key";
        case Tab_Way::Ctrl_Tab:
            return "Ctrl+Tab";
        case Tab_Way::Wheel:
            return "wheel";
    }
    return "";
}

// A click on the middle of a tab, to whatever lies there.
inline void Click_Tab(QTabBar* bar, int tab) {
    Click_At(bar, bar->mapToGlobal(bar->tabRect(tab).center()));
}

// Steps the strip one tab towards `tab` (or onto it, for a click).
inline void Change_Tab(QTabBar* bar, int tab, Tab_Way way) {
    const bool forward = tab > bar->currentIndex();
    switch (way) {
        case Tab_Way::Click:
            Click_Tab(bar, tab);
            break;
        case Tab_Way::Arrow:
            bar->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Right : Qt::Key_Left);
            break;
        case Tab_Way::Ctrl_Tab: {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != bar->window()) {
                bar->window()->setFocus();
                focus = bar->window();
            }
            if (forward)
                QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
        case Tab_Way::Wheel:
            Wheel_At(bar, bar->mapToGlobal(bar->tabRect(bar->currentIndex()).center()),
                     forward ? -120 : 120);
            break;
    }
}

}  // namespace test_support
