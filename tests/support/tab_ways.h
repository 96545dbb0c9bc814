#pragma once
// The ways a user changes the tab of a tab strip: a click on the tab, the
// arrow keys on the focused strip, Ctrl+Tab anywhere in the window and the
// mouse wheel over the strip.  Each reaches the widget a person's mouse or
// keyboard would reach.
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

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

// The widget under a point of the strip, as the window's own lookup finds it.
inline QWidget* Under(QTabBar* bar, QPoint at) {
    QWidget* top = bar->window();
    QWidget* w = top->childAt(bar->mapTo(top, at));
    return w ? w : top;
}

inline void Click_Tab(QTabBar* bar, int tab) {
    const QPoint at = bar->tabRect(tab).center();
    QWidget* w = Under(bar, at);
    QTest::mouseClick(w, Qt::LeftButton, {},
                      w->mapFrom(bar->window(), bar->mapTo(bar->window(), at)));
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
        case Tab_Way::Wheel: {
            const QPoint at = bar->tabRect(bar->currentIndex()).center();
            QWidget* w = Under(bar, at);
            const QPointF local = w->mapFrom(bar, at);
            QWheelEvent e(local, w->mapToGlobal(local), {}, {0, forward ? -120 : 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &e);
            break;
        }
    }
}

}  // namespace test_support
