#include "platform/stand_reconciler.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <tuple>

#include "platform/stand_kind.h"
#include "platform/x_connection.h"
#include "platform/x_requests.h"

namespace platform {
namespace {

xcb_window_t Id(const QWidget* w) { return w->windowHandle() ? w->windowHandle()->winId() : 0; }

QWidget* Widget_Of(const QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

QWidget* Owner_Of(const QWidget* w) {
    const QWindow* owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    return owner ? Widget_Of(owner) : nullptr;
}

}  // namespace

Stand_Reconciler::Stand_Reconciler() : map_again_([this] { Reconcile(); }) {
    QCoreApplication::instance()->installNativeEventFilter(&map_again_);
}

// Destroyed with the application, once qApp is gone.
Stand_Reconciler::~Stand_Reconciler() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(&map_again_);
}

Stand_Reconciler::Tracked* Stand_Reconciler::Find(const QWidget* w) {
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [w](const Tracked& t) { return t.widget == w; });
    return it == windows_.end() ? nullptr : &*it;
}

void Stand_Reconciler::Showing(QWidget* w) {
    // A window that opens is the one in use.
    const int now = ++clock_;
    if (Tracked* t = Find(w))
        *t = {w, now, now};
    else
        windows_.push_back({w, now, now});
    showing_ = w;
    Reconcile();
    showing_ = nullptr;
}

void Stand_Reconciler::Shown(QWidget* w) {
    just_opened_ = w;
    Queue();
}

void Stand_Reconciler::Activated(QWidget* w) {
    // A window manager that gives a window mapped again the keys all the
    // same is undone: the person did not ask for it.
    if (std::find(came_back_.begin(), came_back_.end(), w) != came_back_.end()) {
        const auto last =
            std::max_element(windows_.begin(), windows_.end(),
                             [](const Tracked& a, const Tracked& b) { return a.used < b.used; });
        if (last != windows_.end() && last->widget != w) keys_to_ = last->widget;
        Queue();
        return;
    }
    if (Tracked* t = Find(w)) t->used = ++clock_;
    Queue();
}

void Stand_Reconciler::Input() {
    came_back_.clear();
    keys_to_ = nullptr;
}

void Stand_Reconciler::Without(QWidget* gone) {
    gone_ = gone;
    // Where the window manager is not X11's, the windows it owned are
    // named alone here; on X11 the reconciler names them as it maps them.
    const std::vector<QWidget*> left = Open(false);
    if (!X_Connection())
        for (QWidget* w : left) Name(w, nullptr, true, false);
    // The keys the closed window had go to the window left in use last.
    if (!left.empty()) {
        keys_to_ = left.back();
        keys_at_exit_ = true;
    }
    for (QWidget* w : Open(false))
        if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    for (QWidget* w : Open(true))
        if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    Queue();
}

void Stand_Reconciler::Queue() {
    if (queued_ || !X_Connection()) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this] { Reconcile(); }, Qt::QueuedConnection);
}

std::vector<QWidget*> Stand_Reconciler::Open(bool in_front) const {
    std::vector<const Tracked*> open;
    for (const Tracked& t : windows_)
        if (t.widget && t.widget->isVisible() && t.widget != gone_ &&
            Is_Base(Stand_Of(t.widget)) != in_front)
            open.push_back(&t);
    std::stable_sort(open.begin(), open.end(), [](const Tracked* a, const Tracked* b) {
        return std::tie(a->used, a->opened) < std::tie(b->used, b->opened);
    });
    std::vector<QWidget*> widgets;
    for (const Tracked* t : open) widgets.push_back(t->widget);
    return widgets;
}

Window_Model Stand_Reconciler::Read(const std::vector<Tracked*>& open) const {
    Window_Model m;
    int last_used = 0;
    for (const Tracked* t : open) {
        QWidget* w = t->widget;
        const QWindow* handle = w->windowHandle();
        const xcb_window_t id = Id(w);
        const Stand kind = Stand_Of(w);
        const QWidget* owner = Owner_Of(w);
        const auto on = std::find_if(open.begin(), open.end(),
                                     [owner](const Tracked* o) { return o->widget == owner; });
        m.windows.push_back({
            .kind = kind,
            .opened = t->opened,
            .used = t->used,
            .minimised = w->isMinimized(),
            .mapped = w != showing_ && handle && handle->isVisible() && !map_again_.Off(id),
            .managed = map_again_.Managed(id),
            .off = map_again_.Let_Go(id),
            .on = on == open.end() ? kNone : int(on - open.begin()),
            .listed = !(handle && handle->transientParent()) &&
                      (!Is_Base(kind) || (w->windowFlags() & Qt::WindowType_Mask) == Qt::Window),
            .anew = map_again_.Anew(id),
        });
        if (t->used > last_used) {
            last_used = t->used;
            m.focus = int(m.windows.size()) - 1;
        }
        if (w == just_opened_) m.just_opened = int(m.windows.size()) - 1;
    }
    return m;
}

void Stand_Reconciler::Reconcile() {
    queued_ = false;
    xcb_connection_t* c = X_Connection();
    if (!c) return;
    std::erase_if(windows_, [](const Tracked& t) { return !t.widget; });
    std::vector<Tracked*> open;
    for (Tracked& t : windows_)
        if ((t.widget->isVisible() || t.widget == showing_) && t.widget != gone_ &&
            Has_Stand(t.widget))
            open.push_back(&t);
    const Window_Model m = Read(open);
    const Stand_Plan plan = Plan_Stand(m);
    // Owners before what stands on them, the one in use last of its kind.
    std::vector<int> order(open.size());
    for (int i = 0; i < int(order.size()); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Model_Window &x = m.windows[a], &y = m.windows[b];
        return std::make_tuple(Rank(x.kind), x.used, x.opened) <
               std::make_tuple(Rank(y.kind), y.used, y.opened);
    });
    for (const int i : order) {
        const Window_Plan& p = plan.windows[i];
        QWidget* w = open[i]->widget;
        QWidget* owner = p.on == kNone ? nullptr : open[p.on]->widget.data();
        switch (p.act) {
            case Act::Name_Owner:
                Name(w, owner, p.listed, map_again_.Off(Id(w)));
                break;
            case Act::Map_Again:
                Name(w, owner, p.listed, true);
                map_again_.Take_Off(w->windowHandle());
                taken_off_.push_back(w);
                break;
            case Act::Map:
                Name(w, owner, p.listed, true);
                break;
            case Act::Keep:
            case Act::Wait:
            case Act::Hold:
                break;
        }
    }
    Map_Let_Go(open, plan);
    if (gone_) List_All(open);
    if (plan.focus != kNone) keys_to_ = open[plan.focus]->widget;
    just_opened_ = nullptr;
    Give_Keys();
}

// Names on the window the window it stands on, and makes it a plain window
// where it stands on none: a panel lists a window of another type, or one
// that names an owner, as no window of its own.  Qt writes both as it maps
// a window; on one the program maps again, they are written here.
void Stand_Reconciler::Name(QWidget* w, QWidget* owner, bool listed, bool on_screen) {
    if (listed && Is_Base(Stand_Of(w)) && (w->windowFlags() & Qt::WindowType_Mask) != Qt::Window) {
        const Qt::WindowFlags plain = Qt::Window | (w->windowFlags() & ~Qt::WindowType_Mask);
        w->overrideWindowFlags(plain);
        w->windowHandle()->setFlags(plain);
    }
    w->winId();
    if (owner) owner->winId();
    w->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
    xcb_connection_t* c = X_Connection();
    if (!on_screen || !c) return;
    const xcb_window_t id = Id(w);
    if (owner)
        x::Set_Numbers(c, id, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW, {Id(owner)});
    else
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
}

// Maps again, in the order they were taken off, those let go with all
// taken off before them; one whose owner is minimised waits for it.
void Stand_Reconciler::Map_Let_Go(const std::vector<Tracked*>& open, const Stand_Plan& plan) {
    in_flight_ = false;
    std::erase_if(taken_off_, [this](const QPointer<QWidget>& w) {
        return !w || !w->isVisible() || !map_again_.Off(Id(w));
    });
    for (auto it = taken_off_.begin(); it != taken_off_.end();) {
        const auto at = std::find_if(open.begin(), open.end(),
                                     [&](const Tracked* t) { return t->widget == *it; });
        const Act act = at == open.end() ? Act::Keep : plan.windows[at - open.begin()].act;
        if (act == Act::Hold) {
            ++it;
            continue;
        }
        if (act != Act::Map) {  // still in its window manager's hand
            in_flight_ = true;
            return;
        }
        map_again_.Map((*it)->windowHandle());
        came_back_.push_back(*it);
        it = taken_off_.erase(it);
    }
    if (!came_back_.empty() && !in_flight_)
        // A window manager gives a window the keys as it maps it, or not at
        // all; later, the keys moved for the person.
        QTimer::singleShot(1000, QCoreApplication::instance(), [this] { came_back_.clear(); });
}

// After Exit every window left is listed by a panel, dialogs too, which
// some window managers keep off it for standing on another window.
void Stand_Reconciler::List_All(const std::vector<Tracked*>& open) {
    xcb_connection_t* c = X_Connection();
    const xcb_atom_t skip = x::Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    for (const Tracked* t : open) {
        const xcb_window_t id = Id(t->widget);
        if (!map_again_.Managed(id)) continue;
        const std::vector<std::uint32_t> states = x::Numbers(c, id, "_NET_WM_STATE");
        if (std::find(states.begin(), states.end(), skip) == states.end()) continue;
        constexpr std::uint32_t kRemove = 0, kFromAnApplication = 1;
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = id;
        m.type = x::Atom(c, "_NET_WM_STATE");
        m.data.data32[0] = kRemove;
        m.data.data32[1] = skip;
        m.data.data32[3] = kFromAnApplication;
        xcb_send_event(c, false, x::Root(c),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
    }
    xcb_flush(c);
}

// The keys go where the plan said once every window taken off is back, and
// never from another application.
void Stand_Reconciler::Give_Keys() {
    xcb_connection_t* c = X_Connection();
    if (!keys_to_ || !c) return;
    if (in_flight_) return;
    QWidget* to = std::exchange(keys_to_, nullptr);
    // Where none of the program's windows has them, another application
    // may: they stay there.
    const QWidget* active = QApplication::activeWindow();
    if ((!active && !std::exchange(keys_at_exit_, false)) || active == to || !to->isVisible() ||
        to->isMinimized())
        return;
    to->activateWindow();
}

}  // namespace platform
