#pragma once
// A person scrolls to a control before clicking it: every scrolling view
// around it (a page that scrolls, the main window's area) brought to it,
// innermost first.
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace test_support {

inline void Scroll_To(QWidget* control) {
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        auto* view = qobject_cast<QAbstractScrollArea*>(p);
        if (!view || !(qobject_cast<QScrollArea*>(p) || qobject_cast<QMdiArea*>(p))) continue;
        const QRect r(control->mapTo(view->viewport(), QPoint(0, 0)), control->size());
        const QRect seen = view->viewport()->rect();
        auto bring = [](QScrollBar* bar, int low, int high, int seen_high) {
            if (high > seen_high) bar->setValue(bar->value() + high - seen_high);
            if (low < 0) bar->setValue(bar->value() + low);
        };
        bring(view->horizontalScrollBar(), r.left(), r.right(), seen.right());
        bring(view->verticalScrollBar(), r.top(), r.bottom(), seen.bottom());
    }
}

}  // namespace test_support
