#include "platform/tab_strip.h"

#include <QShortcut>
#include <QTabBar>

namespace platform {

void Follow_Tabs(QTabBar* bar, std::function<void(int)> click) {
    QObject::connect(bar, &QTabBar::currentChanged, bar, [click](int i) {
        if (i >= 0) click(i);
    });
    QObject::connect(bar, &QTabBar::tabBarClicked, bar, [bar, click](int i) {
        if (i >= 0 && i == bar->currentIndex()) click(i);
    });
    // Ctrl+Tab steps through the tabs from anywhere in the window, wrapping.
    QWidget* window = bar->parentWidget() ? bar->parentWidget() : bar;
    const auto step = [window, bar](QKeySequence::StandardKey key, int by) {
        auto* s = new QShortcut(key, window);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(s, &QShortcut::activated, bar, [bar, by] {
            if (bar->count() > 0)
                bar->setCurrentIndex((bar->currentIndex() + by + bar->count()) % bar->count());
        });
    };
    step(QKeySequence::NextChild, 1);
    step(QKeySequence::PreviousChild, -1);
}

}  // namespace platform
