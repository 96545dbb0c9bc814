#include "platform/in_front.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/keep_clear.h"
#include "platform/screen.h"

namespace platform {
namespace {

// The layers, bottom up: the program's other windows, its dialogs, its
// messages.  A window's layer is kept on it; the others have none.
enum Layer { kBase, kDialog, kMessage };
const char* const kLayerProperty = "in_front_layer";

int Layer_Of(const QWidget* w) { return w->property(kLayerProperty).toInt(); }

xcb_connection_t* X_Connection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// The program's leader window, which Qt names on each of its windows.
xcb_window_t Leader(xcb_connection_t* c, xcb_window_t id) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, false, id, Atom(c, "WM_CLIENT_LEADER"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    const xcb_window_t leader = r && xcb_get_property_value_length(r) == 4
                                    ? *static_cast<xcb_window_t*>(xcb_get_property_value(r))
                                    : xcb_window_t(XCB_WINDOW_NONE);
    std::free(r);
    return leader;
}

// Takes a window that is on the screen off it and maps it again, so that the
// window manager manages it afresh (withdrawn as the conventions say: unmapped,
// and the root told so), and puts it back where it stood.
void Map_Again(QWindow* window) {
    xcb_connection_t* c = X_Connection();
    if (!c) return;
    const xcb_window_t id = window->winId();
    const QPoint at = window->framePosition();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_unmap_window(c, id);
    xcb_unmap_notify_event_t unmap{};
    unmap.response_type = XCB_UNMAP_NOTIFY;
    unmap.event = root;
    unmap.window = id;
    xcb_send_event(c, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&unmap));
    // The window manager lets it go by putting it back on the root window; a
    // map before that would only show it inside its old frame.  A busy
    // machine may keep the window manager a while.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
        const bool let_go = !tree || tree->parent == root;
        std::free(tree);
        if (let_go) break;
        QThread::msleep(5);
    }
    xcb_map_window(c, id);
    // Some window managers place a window anew as they map it; this comes
    // to them after the map.
    window->setFramePosition(at);
    xcb_flush(c);
}

// Names the owner on the Qt side only: Qt writes it as it maps the window.
void Name_Owner(QWidget* window, QWidget* owner) {
    window->winId();  // its window, to name the owner on
    if (owner) owner->winId();
    window->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

// A window of the program that stands among the others: not a menu, tool
// tip or the like.
bool Stands(const QWidget* w) {
    return w && w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

QWidget* Widget_Of(const QObject* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

QWidget* Owner_Of(const QWidget* w) {
    const QWindow* owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    return owner ? Widget_Of(owner) : nullptr;
}

// A dialog whose transfer runs says so in its "busy" property.
bool Busy(const QWidget* w) { return w->property("busy").toBool(); }

// What of a dialog stays in sight, its frame at `frame` and its inside
// `inset` from the frame's corner: its title bar and, while its transfer
// runs, its progress bars.  A few pixels more: a frame a little off still
// clears them.
Standing Standing_Of(const QWidget* w, QRect frame, QPoint inset) {
    Standing s{frame, {QRect(frame.left(), frame.top(), frame.width(), inset.y())}, {}};
    for (const QProgressBar* bar : w->findChildren<QProgressBar*>())
        if (Busy(w) && bar->isVisibleTo(w))
            s.bars.push_back(
                QRect(frame.topLeft() + inset + bar->mapTo(w, QPoint(0, 0)), bar->size()));
    for (QRect& k : s.titles) k.adjust(-4, -4, 4, 4);
    for (QRect& k : s.bars) k.adjust(-4, -4, 4, 4);
    return s;
}

QMargins Frame_Margins(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// Watches the program's windows as they show and go, and keeps them in one
// chain of owners: the main window, then each window of its own on the one
// opened before it, then every dialog on the last of them, every message on
// the dialog in front.
class Stacking : public QObject {
  public:
    static Stacking& Get() {
        static QPointer<Stacking> s;
        if (!s) {
            s = new Stacking(qApp);
            qApp->installEventFilter(s);
        }
        return *s;
    }

  private:
    // The windows already open when it starts to watch: the main window,
    // which it starts with before anything else opens.
    explicit Stacking(QObject* parent) : QObject(parent) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (Stands(w) && w->isVisible()) (Layer_Of(w) == kBase ? chain_ : order_).push_back(w);
        std::stable_partition(chain_.begin(), chain_.end(),
                              [](const QPointer<QWidget>& w) { return !Chained(w); });
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Show:
                // A window's own show event comes just before it goes onto
                // the screen, after its widget has taken its final size.
                if (o->isWindowType()) Showing(Widget_Of(o));
                break;
            case QEvent::Expose:
                if (o->isWindowType() && static_cast<QWindow*>(o)->isExposed()) On_Screen(o);
                break;
            case QEvent::WindowActivate:
                if (o->isWidgetType() && Layer_Of(static_cast<QWidget*>(o)) != kBase) {
                    std::erase(order_, o);
                    order_.push_back(static_cast<QWidget*>(o));
                }
                break;
            case QEvent::Hide:
            case QEvent::WindowStateChange:
                if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) Later();
                break;
            default:
                break;
        }
        return false;
    }

    void Showing(QWidget* w) {
        if (!Stands(w)) return;
        Prune();
        if (Layer_Of(w) == kBase) {
            if (std::find(chain_.begin(), chain_.end(), w) != chain_.end()) return;
            if (X_Connection() && Chained(w)) Name_Owner(w, Tail());
            chain_.push_back(w);
            // What stands on the chain moves onto it once it is on the
            // screen: the window manager stacks a window as it maps it.
            fresh_.push_back(w);
            return;
        }
        Place(w);
        std::erase(order_, w);
        if (X_Connection()) Name_Owner(w, Under(Layer_Of(w)));
        order_.push_back(w);
    }

    void On_Screen(const QObject* window) {
        // Some window managers place a dialog themselves as they map it:
        // once on the screen, it goes where it was placed.
        const auto placed = std::find_if(placed_.begin(), placed_.end(), [window](const auto& p) {
            return p.first && p.first->windowHandle() == window;
        });
        if (placed != placed_.end()) {
            placed->first->windowHandle()->setFramePosition(placed->second);
            placed_.erase(placed);
        }
        const auto it = std::find_if(fresh_.begin(), fresh_.end(), [window](const auto& w) {
            return w && w->windowHandle() == window;
        });
        if (it == fresh_.end()) return;
        fresh_.erase(it);
        Later();
    }

    void Later() {
        if (pending_ || !X_Connection()) return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Relink(); }, Qt::QueuedConnection);
    }

    // The main window (a plain window) stands alone; the others are chained.
    static bool Chained(const QWidget* w) { return w->windowType() != Qt::Window; }

    static bool On_Screen_Now(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }

    bool Is_Fresh(const QWidget* w) const {
        return std::find(fresh_.begin(), fresh_.end(), w) != fresh_.end();
    }

    // The last window of the chain that a person sees.
    QWidget* Tail() const {
        for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
            if (On_Screen_Now(*it) && !Is_Fresh(*it)) return *it;
        return nullptr;
    }

    // What a window of that layer stands on.
    QWidget* Under(int layer) const {
        if (layer == kMessage)
            for (auto it = order_.rbegin(); it != order_.rend(); ++it)
                if (Layer_Of(*it) == kDialog && On_Screen_Now(*it)) return *it;
        return Tail();
    }

    void Prune() {
        const auto gone = [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); };
        std::erase_if(chain_, gone);
        std::erase_if(order_, gone);
        std::erase_if(fresh_, gone);
        std::erase_if(placed_, [](const auto& p) { return !p.first; });
    }

    // Puts every window back on the one it stands on, after one opened,
    // closed, was minimised or came back.
    void Relink() {
        pending_ = false;
        Prune();
        bool again = false;  // a window was mapped again: all above it must be too
        QWidget* before = nullptr;
        for (QWidget* w : chain_) {
            if (Chained(w)) again = Stand_On(w, before, again);
            before = w;
        }
        for (const QPointer<QWidget>& w : std::vector(order_)) {
            if (!w) continue;
            QWidget* owner = Owner_Of(w);
            QWidget* under = Under(Layer_Of(w));
            // One minimised with the window it stands on goes with it; with
            // no window on the screen one stays where it is.
            const bool stays = owner && owner->isVisible() && (owner->isMinimized() || !under);
            if (owner != under && stays) continue;
            again = Stand_On(w, under, again);
        }
    }

    // Puts w on `owner`; true when w was mapped again, or `again` says a
    // window under it was, so that w comes back above it.
    static bool Stand_On(QWidget* w, QWidget* owner, bool again) {
        if (Owner_Of(w) != owner) {
            Set_Owner(w, owner);
            return again || owner;
        }
        if (again && w->isVisible() && !w->isMinimized()) Map_Again(w->windowHandle());
        return again;
    }

    // Moves a dialog or message that is about to show clear of those open.
    void Place(QWidget* w) {
        const QRect room = Screen_Rect(w);
        if (room.isEmpty()) return;
        std::map<const QWidget*, QRect> moved;  // frames on their way (Bars_Up)
        const auto open_now = [&] {
            std::vector<Standing> open;
            for (const QPointer<QWidget>& o : order_)
                if (o != w && On_Screen_Now(o)) {
                    const QMargins m = Frame_Margins(o);
                    const auto to = moved.find(o);
                    open.push_back(Standing_Of(o,
                                               to != moved.end() ? to->second : o->frameGeometry(),
                                               {m.left(), m.top()}));
                }
            // The menus stay in reach too.
            for (const QPointer<QWidget>& o : chain_)
                for (const QMenuBar* bar : o ? o->findChildren<QMenuBar*>() : QList<QMenuBar*>())
                    if (On_Screen_Now(o) && bar->isVisible())
                        open.push_back({{}, {QRect(bar->mapToGlobal(QPoint()), bar->size())}, {}});
            return open;
        };
        std::vector<Standing> open = open_now();
        if (std::all_of(open.begin(), open.end(),
                        [](const Standing& o) { return o.frame.isEmpty(); }))
            return;  // no other dialog to keep clear of
        // Not yet shown, it has no frame: one that is open tells it.  A
        // window not yet shown stands where its inside is to be, and the
        // window manager puts the frame round it.
        const QMargins m = Frame_Margins(order_.back() != w ? order_.back() : order_.front());
        const QPoint inset(m.left(), m.top());
        const Standing wanted =
            Standing_Of(w, QRect(w->pos() - inset, w->size().grownBy(m)), inset);
        platform::Place place = Clear_Place(wanted, open, room);
        if (!place.bars_clear && Bars_Up(room, wanted.frame.height(), moved))
            place = Clear_Place(wanted, open_now(), room);
        // The frame's corner there, whatever Qt knows yet of the frame.
        if (place.at == wanted.frame.topLeft()) return;
        w->windowHandle()->setFramePosition(place.at);
        placed_.emplace_back(w, place.at);
    }

    // No room beside a transfer's progress bar (a small screen): the dialogs
    // with one go up as far as it takes to leave room below their bars for
    // a dialog `height` high, at most to the top of the screen.  True when
    // one moved.
    bool Bars_Up(const QRect& room, int height, std::map<const QWidget*, QRect>& moved) {
        for (const QPointer<QWidget>& o : order_) {
            if (!On_Screen_Now(o) || !Busy(o)) continue;
            const QMargins m = Frame_Margins(o);
            const QRect frame = o->frameGeometry();
            const std::vector<QRect> bars = Standing_Of(o, frame, {m.left(), m.top()}).bars;
            int below = 0;  // the bars' bottom, from the frame's top
            for (const QRect& bar : bars) below = std::max(below, bar.bottom() + 1 - frame.top());
            const int top = std::max(room.top(), room.bottom() + 1 - height - below);
            if (top >= frame.top()) continue;
            // Not under another dialog there, nor over its title bar.
            const auto in_the_way = [&](const QPointer<QWidget>& other) {
                if (other == o || !On_Screen_Now(other)) return false;
                const QMargins om = Frame_Margins(other);
                const Standing s =
                    Standing_Of(other, other->frameGeometry(), {om.left(), om.top()});
                const QRect there = frame.translated(0, top - frame.top());
                return std::any_of(
                           bars.begin(), bars.end(),
                           [&](const QRect& b) {
                               return b.translated(0, top - frame.top()).intersects(s.frame);
                           }) ||
                       there.intersects(s.titles.front());
            };
            if (std::any_of(order_.begin(), order_.end(), in_the_way)) continue;
            // Qt takes the new place at once; the window manager follows.
            o->windowHandle()->setFramePosition({frame.left(), top});
            moved[o] = frame.translated(0, top - frame.top());
        }
        return !moved.empty();
    }

    std::vector<QPointer<QWidget>> chain_;  // the main window and the windows of their own
    std::vector<QPointer<QWidget>> order_;  // dialogs and messages, the one in front last
    std::vector<QPointer<QWidget>> fresh_;  // shown, not yet on the screen
    std::vector<std::pair<QPointer<QWidget>, QPoint>>
        placed_;  // moved clear, not yet on the screen
    bool pending_ = false;
};

}  // namespace

void Keep_In_Front(QWidget* window, QWidget* owner, Stand stand) {
    if (!window || !window->isWindow()) return;
    window->setProperty(kLayerProperty, stand == Stand::Dialog ? kDialog : kMessage);
    Stacking::Get();
    // Until it shows, and for good where the window manager is not X11's.
    Set_Owner(window, owner ? owner->window() : nullptr);
}

void Bring_To_Front(QWidget* window) {
    // The window manager gives a dialog a minimise button all the same.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void Set_Owner(QWidget* window, QWidget* owner) {
    Stacking::Get();
    Name_Owner(window, owner);
    QWindow* w = window->windowHandle();
    const QWindow* o = owner ? owner->windowHandle() : nullptr;
    xcb_connection_t* c = X_Connection();
    if (!c || !w->isVisible()) return;  // Qt names it as it maps the window
    const xcb_window_t id = w->winId();
    if (!o) {
        // As Qt names it for a dialog of no window: the program's hidden
        // leader window, which stays until the program ends.
        const xcb_window_t leader = Leader(c, id);
        if (leader)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                                XCB_ATOM_WINDOW, 32, 1, &leader);
        else
            xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
        xcb_flush(c);
        return;
    }
    const xcb_window_t to = o->winId();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                        32, 1, &to);
    // Some window managers stack a window by its owner only as they map it:
    // it goes off the screen and comes back, as the owner's.
    Map_Again(w);
}

}  // namespace platform
