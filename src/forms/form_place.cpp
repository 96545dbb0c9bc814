#include "forms/form_place.h"

#include <QMdiArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/screen.h"

namespace {

// The frame a window gets around its own size: a sub-window's borders and
// title bar, or the window manager's frame, which a window not yet shown
// does not know: the main window's tells it.
QSize Frame_Of(const QWidget* form, Form_Place place) {
    const QStyle* s = form->style();
    const int title = s->pixelMetric(QStyle::PM_TitleBarHeight);
    if (place == Form_Place::Separate) {
        const QWidget* main = Forms_Area() ? Forms_Area()->window() : nullptr;
        return main ? main->frameGeometry().size() - main->size() : QSize(0, title);
    }
    const int edge = s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {2 * edge, edge + title};
}

}  // namespace

void Place_In_Main(QWidget* form, Form_Place place, QSize outer, double top_div) {
    if (outer.isEmpty()) outer = form->size() + Frame_Of(form, place);
    const QMdiArea* area = Forms_Area();
    const QWidget* view = area ? area->viewport() : nullptr;
    const QRect screen = platform::Screen_Rect(view);
    const QRect room = !view ? screen
                       : place == Form_Place::Child
                           ? view->rect()
                           : QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    int x = room.left() + std::max(0, (room.width() - outer.width()) / 2);
    int y = room.top() + std::max(0, int((room.height() - outer.height()) / top_div));
    if (place == Form_Place::Separate) {
        x = std::max(screen.left(), std::min(x, screen.right() + 1 - outer.width()));
        y = std::max(screen.top(), std::min(y, screen.bottom() + 1 - outer.height()));
    }
    form->move(x, y);
}
