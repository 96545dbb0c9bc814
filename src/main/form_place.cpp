#include "main/form_place.h"

#include <QMdiArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/screen.h"

namespace {

// The frame a window gets around its own size: a sub-window's borders and
// title bar, or (estimated before it is shown) a window manager's title bar.
QSize Frame_Of(const QWidget* form, Form_Place place) {
    const QStyle* s = form->style();
    const int title = s->pixelMetric(QStyle::PM_TitleBarHeight);
    if (place == Form_Place::Separate) return {0, title};
    const int edge = s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {2 * edge, edge + title};
}

}  // namespace

void Place_In_Main(QWidget* form, Form_Place place, QSize outer, double top_div) {
    if (outer.isEmpty()) outer = form->size() + Frame_Of(form, place);
    const platform::Screen_Px screen = platform::Screen_Size();
    const QMdiArea* area = Forms_Area();
    const QWidget* view = area ? area->viewport() : nullptr;
    const QRect room = !view ? QRect(0, 0, screen.width, screen.height)
                       : place == Form_Place::Child
                           ? view->rect()
                           : QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    int x = room.left() + std::max(0, (room.width() - outer.width()) / 2);
    int y = room.top() + std::max(0, int((room.height() - outer.height()) / top_div));
    if (place == Form_Place::Separate) {
        x = std::max(0, std::min(x, screen.width - outer.width()));
        y = std::max(0, std::min(y, screen.height - outer.height()));
    }
    form->move(x, y);
}
