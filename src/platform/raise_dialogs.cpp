#include "platform/raise_dialogs.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <set>

#include "platform/x_connection.h"
#include "platform/x_requests.h"

namespace platform {
namespace {

bool On_Screen_Now(const QWidget* w) { return w->isVisible() && !w->isMinimized(); }

// Another application's window, in sight over one of `frames`.
bool Covers(xcb_connection_t* c, xcb_window_t w, const std::vector<QRect>& frames) {
    if (x::Is_Own(c, w) || !x::Viewable(c, w)) return false;
    const QRect over = x::Inside(c, w);
    return std::any_of(frames.begin(), frames.end(),
                       [&](const QRect& f) { return f.intersects(over); });
}

}  // namespace

void Raise_Dialogs_Over_Others(const std::vector<QWidget*>& dialogs,
                               const std::vector<QWidget*>& program) {
    xcb_connection_t* c = X_Connection();
    if (!c) return;
    const xcb_window_t active = x::Focus(c);
    if (std::none_of(program.begin(), program.end(), [active](const QWidget* w) {
            return w->windowHandle() && w->windowHandle()->winId() == active;
        }))
        return;
    std::vector<QRect> frames;
    std::set<xcb_window_t> ids;
    for (const QWidget* w : dialogs)
        if (On_Screen_Now(w)) {
            frames.push_back(w->frameGeometry());
            ids.insert(w->windowHandle()->winId());
        }
    // The windows the window manager manages, bottom first.
    const std::vector<std::uint32_t> stack = x::Numbers(c, x::Root(c), "_NET_CLIENT_LIST_STACKING");
    const auto lowest =
        std::find_if(stack.begin(), stack.end(), [&](xcb_window_t w) { return ids.contains(w); });
    if (std::none_of(lowest, stack.end(), [&](xcb_window_t w) { return Covers(c, w, frames); }))
        return;
    for (QWidget* w : dialogs)
        if (On_Screen_Now(w)) w->windowHandle()->raise();
}

}  // namespace platform
