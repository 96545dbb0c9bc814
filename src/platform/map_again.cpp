#include "platform/map_again.h"

#include <qpa/qplatformnativeinterface.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/frame_keep.h"
#include "platform/wayland_owner.h"
#include "platform/wm_answer.h"
#include "platform/x_requests.h"

namespace platform {

Q_LOGGING_CATEGORY(kStandLog, "radioprog.stand", QtWarningMsg)

namespace {

// The states a window keeps as it is mapped again (maximised, full screen,
// above others, ...), as its window manager had them before it let it go:
// one that lets a window go takes its states off it.  Not those it sets as
// it sees fit: a dialog kept off the panel, the focus, being minimised.
std::vector<std::uint32_t> States_Kept(xcb_connection_t* c, xcb_window_t id) {
    std::vector<std::uint32_t> states = x::Numbers(c, id, "_NET_WM_STATE");
    for (const char* own : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                            "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FOCUSED",
                            "_NET_WM_STATE_DEMANDS_ATTENTION"})
        std::erase(states, x::Atom(c, own));
    return states;
}

// The X server's time of the last event Qt read: a window manager weighs a
// request for the keys against the person's input by it.
xcb_timestamp_t Event_Time() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? xcb_timestamp_t(quintptr(native->nativeResourceForScreen(
                        "apptime", QGuiApplication::primaryScreen())))
                  : xcb_timestamp_t(XCB_CURRENT_TIME);
}

// Where the window manager has w's frame: Qt may not yet have read that it
// moved it (KWin frames a window at the screen's corner first, and places it
// a moment later).
QPoint Frame_Now_Of(QWindow* w) {
    const QWidget* widget = Widget_Of(w);
    return widget ? Frame_Of(widget).frame.topLeft() : w->framePosition();
}

// Maximised or full screen: the window manager gives it its size and place.
bool Sized_By_Window_Manager(xcb_connection_t* c, const std::vector<std::uint32_t>& states) {
    for (const char* sized : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
                              "_NET_WM_STATE_FULLSCREEN"})
        if (std::find(states.begin(), states.end(), x::Atom(c, sized)) != states.end())
            return true;
    return false;
}

constexpr std::uint32_t kNormalState = 1, kIconicState = 3;

// The window, or one it stands on, is minimised as the X server holds it
// now: Qt learns of it later, and a window manager minimises what stands on
// a window with it.
bool Minimised_Now(xcb_connection_t* c, xcb_window_t id) {
    for (int depth = 0; id != XCB_WINDOW_NONE && depth < 8; ++depth) {
        const std::vector<std::uint32_t> state = x::Numbers(c, id, "WM_STATE");
        if (!state.empty() && state[0] == kIconicState) return true;
        const std::vector<std::uint32_t> on = x::Numbers(c, id, "WM_TRANSIENT_FOR");
        id = on.empty() ? xcb_window_t(XCB_WINDOW_NONE) : on[0];
    }
    return false;
}

// The window of the program a person pressed a mouse button on, as Qt reads
// the pointer (XInput 2) or by the core event; none for any other event.
xcb_window_t Pressed_On(xcb_connection_t* c, const xcb_generic_event_t* e) {
    const std::uint8_t kind = e->response_type & 0x7f;
    if (kind == XCB_BUTTON_PRESS) return reinterpret_cast<const xcb_button_press_event_t*>(e)->event;
    if (kind != XCB_GE_GENERIC) return XCB_NONE;
    static const std::uint8_t input = [c] {
        static const char name[] = "XInputExtension";
        const x::Reply_Of<xcb_query_extension_reply_t> r(xcb_query_extension_reply(
            c, xcb_query_extension(c, sizeof name - 1, name), nullptr));
        return r && r->present ? r->major_opcode : std::uint8_t(0);
    }();
    constexpr std::uint16_t kButton_Press = 4;
    const auto* g = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
    if (!input || g->extension != input || g->event_type != kButton_Press) return XCB_NONE;
    // After the type, the device, the time, the button and the root window.
    xcb_window_t window = XCB_NONE;
    std::memcpy(&window, reinterpret_cast<const char*>(e) + 24, sizeof window);
    return window;
}

// A window mapped again on a minimised owner comes up minimised with it, as
// the conventions let a client map a window (WM_HINTS' initial state), and
// back with it; on any other, as a window that opens.  Mapped on the screen
// while the person minimises its owner, some window managers (openbox)
// would bring the owner back for it.  An owner on the screen is not
// minimised, also where the window it stands on is: fluxbox brings back a
// window of its own alone.  Nor is an owner just mapped again on the
// screen or just opened (`shown_now`), whatever the X server and Qt hold
// of it meanwhile (mutter 48 writes WM_STATE normal, iconic and normal
// again as it frames a window).  Returns whether it comes up minimised.
bool Map_As_Owner(xcb_connection_t* c, QWindow* window, xcb_window_t id,
                  const std::map<xcb_window_t, QDeadlineTimer>& shown_now) {
    const QWindow* owner = window->transientParent();
    const QWidget* w = owner ? Widget_Of(owner) : nullptr;
    constexpr std::uint32_t kStateHint = 1u << 1;
    std::vector<std::uint32_t> hints = x::Numbers(c, id, "WM_HINTS");
    hints.resize(std::max<std::size_t>(hints.size(), 9), 0);
    hints[0] |= kStateHint;
    const std::vector<std::uint32_t> state =
        owner ? x::Numbers(c, owner->winId(), "WM_STATE") : std::vector<std::uint32_t>{};
    const bool shown = !state.empty() && state[0] == kNormalState;
    const auto just_shown = [&] {
        const auto it = shown_now.find(owner->winId());
        return it != shown_now.end() && !it->second.hasExpired();
    };
    const bool minimised = w && w->isVisible() && !just_shown() &&
                           (w->isMinimized() || (!shown && Minimised_Now(c, owner->winId())));
    hints[2] = minimised ? kIconicState : kNormalState;
    x::Set_Numbers(c, id, "WM_HINTS", XCB_ATOM_WM_HINTS, hints);
    return minimised;
}

}  // namespace

QWidget* Widget_Of(const QObject* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

QWidget* Widget_With_Id(xcb_window_t id) {
    if (id == XCB_WINDOW_NONE) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == id) return w;
    return nullptr;
}

QWidget* Owner_Of(const QWidget* w) {
    const QWindow* owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    return owner ? Widget_Of(owner) : nullptr;
}

namespace {
// Another application's window with the keys, or none.
xcb_window_t Other_Focus() {
    xcb_connection_t* c = X_Connection();
    if (!c) return XCB_WINDOW_NONE;
    const std::vector<std::uint32_t> active = x::Numbers(c, x::Root(c), "_NET_ACTIVE_WINDOW");
    if (!active.empty() && active[0] != XCB_WINDOW_NONE && !x::Is_Own(c, active[0]))
        return active[0];
    // The keys themselves, which a window manager gives on a click before
    // it names the window active: on another application's window, one its
    // window manager has in hand (not the window manager's own).
    const xcb_window_t focus = x::Focus(c);
    if (focus != XCB_WINDOW_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT &&
        !x::Is_Own(c, focus) && !x::Numbers(c, focus, "WM_STATE").empty())
        return focus;
    return XCB_WINDOW_NONE;
}

// Another application's window that stands above w, and so was brought up
// after it: the topmost, or none.  Read from the X server's order of the
// frames, as some window managers (fluxbox) list their clients in the order
// they came.  Not one kept above every window whatever comes
// (_NET_WM_STATE_ABOVE).
xcb_window_t Other_Over(xcb_connection_t* c, xcb_window_t w) {
    const std::vector<xcb_window_t> stack = x::Stacking(c);  // bottom first
    const auto place = [&](xcb_window_t client) {
        return std::find(stack.begin(), stack.end(), x::Top_Window_Of(c, client)) - stack.begin();
    };
    const auto own = place(w);
    if (own == std::ssize(stack)) return XCB_WINDOW_NONE;
    const xcb_atom_t above = x::Atom(c, "_NET_WM_STATE_ABOVE");
    xcb_window_t top = XCB_WINDOW_NONE;
    auto top_place = own;
    for (const std::uint32_t other : x::Numbers(c, x::Root(c), "_NET_CLIENT_LIST")) {
        if (x::Is_Own(c, other) || !x::Viewable(c, other)) continue;
        const std::vector<std::uint32_t> states = x::Numbers(c, other, "_NET_WM_STATE");
        if (std::find(states.begin(), states.end(), above) != states.end()) continue;
        if (const auto at = place(other); at > top_place && at < std::ssize(stack)) {
            top = other;
            top_place = at;
        }
    }
    return top;
}

// Another application's window gets the keys back, where a window of the
// program has them; false where it did not.
bool Keys_Back_To(xcb_connection_t* c, xcb_window_t other) {
    if (other == XCB_WINDOW_NONE || !x::Is_Own(c, x::Focus(c)) || !x::Viewable(c, other))
        return false;
    qCDebug(kStandLog) << "keys given back to another application";
    x::Ask_Focus(c, other, Event_Time());
    xcb_flush(c);
    return true;
}
}  // namespace

bool Keys_Back_Over(const QWidget* w) {
    xcb_connection_t* c = X_Connection();
    return c && w->internalWinId() && Keys_Back_To(c, Other_Over(c, w->internalWinId()));
}

namespace {
// Sets the X server's focus itself, at the time of the last event the
// program read, not now: a window manager that gives the keys elsewhere
// after that, for the person, still wins.
void Put_Keys_On(xcb_connection_t* c, xcb_window_t w) {
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, Event_Time());
    xcb_flush(c);
}
}  // namespace

bool Keys_On_From(const QWidget* from, const QWidget* to) {
    xcb_connection_t* c = X_Connection();
    if (!c || !from->internalWinId() || !to->internalWinId()) return false;
    const std::vector<std::uint32_t> active = x::Numbers(c, x::Root(c), "_NET_ACTIVE_WINDOW");
    if (x::Focus(c) != from->internalWinId() || active.empty() || !x::Is_Own(c, active[0]) ||
        !x::Viewable(c, to->internalWinId()))
        return false;
    qCDebug(kStandLog) << "keys moved on from" << from->objectName() << "to" << to->objectName();
    Put_Keys_On(c, to->internalWinId());
    return true;
}

bool Keys_To_The_Active() {
    xcb_connection_t* c = X_Connection();
    if (!c) return false;
    const xcb_window_t focus = x::Focus(c);
    const std::vector<std::uint32_t> active = x::Numbers(c, x::Root(c), "_NET_ACTIVE_WINDOW");
    if ((focus != XCB_WINDOW_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT) || active.empty() ||
        !x::Is_Own(c, active[0]) || !x::Viewable(c, active[0]))
        return false;
    qCDebug(kStandLog) << "keys put on the window named active";
    Put_Keys_On(c, active[0]);
    return true;
}

void Tell_Qt_The_Keys() {
    xcb_connection_t* c = X_Connection();
    if (!c || QApplication::activeWindow() || QApplication::activeModalWidget()) return;
    const xcb_window_t focus = x::Focus(c);
    const QWidget* w = Widget_With_Id(focus);
    if (!On_Screen_Now(w)) return;
    // Sent with no mask, it goes to the window's own client alone.
    xcb_focus_in_event_t in{};
    in.response_type = XCB_FOCUS_IN;
    in.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    in.event = focus;
    in.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(c, false, focus, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&in));
    xcb_flush(c);
    qCDebug(kStandLog) << "Qt told the keys are on" << w->objectName();
}

bool On_Screen_Now(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }

bool Minimised_Now(const QWidget* w) {
    xcb_connection_t* c = X_Connection();
    return c && w->internalWinId() && Minimised_Now(c, w->internalWinId());
}

void Name_Owner(QWidget* window, QWidget* owner) {
    if (!owner && !window->windowHandle()) return;  // none to name, none named yet
    window->winId();                                // its window, to name the owner on
    if (owner) owner->winId();
    window->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

bool Map_Again::Set_Owner(QWidget* window, QWidget* owner, QWidget* focus) {
    Name_Owner(window, owner);
    QWindow* w = window->windowHandle();
    xcb_connection_t* c = X_Connection();
    if (!c) return Wayland_Hand_Owner_Over(w);
    if (!w->isVisible()) return false;  // Qt names it as it maps the window
    const xcb_window_t id = w->winId();
    // With no owner it is mapped again too, as a plain window the window
    // manager lists on its panels, which it does not for one it took for
    // another's (xfwm4 keeps such a window off them until it is mapped anew).
    if (!owner) {
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    } else {
        const xcb_window_t to = owner->windowHandle()->winId();
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &to);
    }
    Add(w, focus);
    return true;
}

void Map_Again::Add(QWindow* w, QWidget* focus) {
    xcb_connection_t* c = X_Connection();
    if (!c) {
        Wayland_Hand_Owner_Over(w);
        return;
    }
    const xcb_window_t id = w->winId();
    const auto it =
        std::find_if(going_.begin(), going_.end(), [id](const Going_Off& g) { return g.id == id; });
    if (it != going_.end()) {  // off already: it comes back after the others
        const Going_Off g = *it;
        going_.erase(it);
        going_.push_back(g);
        return;
    }
    // One closed before its window manager framed it is none of ours.
    std::erase_if(going_,
                  [](const Going_Off& g) { return !g.window || (!g.off && !g.window->isVisible()); });
    if (going_.empty()) keys_back_to_ = focus;
    Going_Off g;
    g.window = w;
    g.id = id;
    going_.push_back(g);
    if (framed_.contains(id) || !x::Window_Manager_Runs(c)) Take_Off(c, going_.back());
}

void Map_Again::Map_Lost(const std::vector<QWidget*>& shown) {
    xcb_connection_t* c = X_Connection();
    if (!c) return;
    for (QWidget* w : shown) {
        const xcb_window_t id = w->internalWinId();
        if (!id || !On_Screen_Now(w) || x::Top_Window_Of(c, id) != id || x::Viewable(c, id))
            continue;
        const auto g = std::find_if(going_.begin(), going_.end(),
                                    [id](const Going_Off& g) { return g.id == id; });
        if (g != going_.end() && g->off) continue;  // on its way back
        qCDebug(kStandLog) << w->objectName() << "mapped anew: its map was lost";
        if (g != going_.end())
            Take_Off(c, *g);  // free at once, and back in its turn
        else
            xcb_map_window(c, id);
    }
    xcb_flush(c);
}

void Map_Again::Showing(QWindow* w, std::optional<QPoint> asked) {
    if (!X_Connection()) return;
    placed_by_wm_.erase(w->winId());
    // Opening on the screen: owner of a window mapped again meanwhile, it
    // is not minimised, as one mapped again on the screen is not.
    if (!(w->windowStates() & Qt::WindowMinimized))
        shown_now_[w->winId()] = QDeadlineTimer(kShown_Now_Ms);
    if (asked)
        asked_at_[w->winId()] = *asked;
    else
        asked_at_.erase(w->winId());
}

void Map_Again::Watch() {
    xcb_connection_t* c = X_Connection();
    if (!c) return;
    // The root window's properties tell of the window manager: their changes
    // come to the program only as it asks for them, with what Qt asked.
    const x::Reply_Of<xcb_get_window_attributes_reply_t> root(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, x::Root(c)), nullptr));
    if (root && !(root->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
        const std::uint32_t mask = root->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, x::Root(c), XCB_CW_EVENT_MASK, &mask);
    }
    wm_check_ = x::Numbers(c, x::Root(c), "_NET_SUPPORTING_WM_CHECK");
}

bool Map_Again::Managed(const QWidget* w) const {
    return !X_Connection() || placed_by_wm_.contains(w->internalWinId());
}

bool Map_Again::Other_Has_Focus() const {
    const xcb_window_t other = Other_Focus();
    return other != XCB_WINDOW_NONE && other != keys_fell_to_;
}

bool Map_Again::Taken_Off(xcb_window_t id) const {
    return std::any_of(going_.begin(), going_.end(),
                       [id](const Going_Off& g) { return g.id == id; }) ||
           std::any_of(back_.begin(), back_.end(),
                       [id](const QPointer<QWindow>& w) { return w && w->winId() == id; });
}

bool Map_Again::Going(const QWidget* w) const {
    const QWindow* window = w->windowHandle();
    return window && std::any_of(going_.begin(), going_.end(),
                                 [window](const Going_Off& g) { return g.window == window; });
}

void Map_Again::Input(const QWidget* on) {
    back_.clear();
    other_up_ = XCB_WINDOW_NONE;
    keys_back_to_ = nullptr;
    keys_with_other_ = XCB_WINDOW_NONE;
    keys_fell_to_ = XCB_WINDOW_NONE;
    keys_on_map_ = XCB_WINDOW_NONE;
    // A request for the keys sent before the program read this input may
    // reach a busy window manager only after it, and one that ignores the
    // time on a request (fluxbox) then takes the keys from where the person
    // put them: a request for their window follows it.  A window manager
    // that weighs the time refuses the first and grants this one, which only
    // asks what the input gave.
    if (keys_asked_ == XCB_WINDOW_NONE || !on || on->windowType() == Qt::Popup) return;
    keys_asked_ = XCB_WINDOW_NONE;
    xcb_connection_t* c = X_Connection();
    if (!c || !on->internalWinId()) return;
    x::Ask_Focus(c, on->internalWinId(), Event_Time());
    xcb_flush(c);
}

bool Map_Again::Took_Focus(QWidget* w) {
    const auto it = std::find(back_.begin(), back_.end(), w->windowHandle());
    if (it == back_.end()) {
        // Activated otherwise, as by a click on its title bar, which the
        // program does not see: the keys go back to it from now on, and not
        // to another application's window brought up before.
        if (keys_back_to_) keys_back_to_ = w;
        other_up_ = XCB_WINDOW_NONE;
        return false;
    }
    back_.erase(it);
    qCDebug(kStandLog) << w->objectName() << "took the keys as it came back";
    // Once Qt has handed on what it read with the focus change: a click the
    // person made meanwhile comes first, and then the focus is theirs (a
    // window manager that ignores the time on a request would otherwise
    // take it from where they clicked).
    QMetaObject::invokeMethod(
        qApp, [this] { Give_Back_Focus(); }, Qt::QueuedConnection);
    return true;
}

bool Map_Again::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t kind = e->response_type & 0x7f;  // sent by a client or not
    // A window destroyed in its frame is reparented by no one: its id goes
    // too, as the X server may hand it out again.
    if (kind == XCB_DESTROY_NOTIFY) {
        const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window;
        framed_.erase(gone);
        placed_by_wm_.erase(gone);
        shown_now_.erase(gone);
        asked_at_.erase(gone);
        if (unplaced_back_.erase(gone)) End_Round_When_Placed();
    }
    // One closed before its window manager had it in hand is not waited for.
    if (kind == XCB_UNMAP_NOTIFY &&
        unplaced_back_.contains(reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window))
        QMetaObject::invokeMethod(
            qApp, [this] { End_Round_When_Placed(); }, Qt::QueuedConnection);
    xcb_connection_t* c = X_Connection();
    if (!c) return false;
    if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) Keys_Moved(e);
    if (kind == XCB_FOCUS_IN && on_focus_in)
        on_focus_in(reinterpret_cast<const xcb_focus_in_event_t*>(e)->event);
    if (on_press)
        if (const xcb_window_t pressed = Pressed_On(c, e)) on_press(pressed);
    if (kind == XCB_MAP_NOTIFY && other_up_ != XCB_WINDOW_NONE) {
        const xcb_window_t mapped = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
        if (std::any_of(back_.begin(), back_.end(),
                        [mapped](const QPointer<QWindow>& w) { return w && w->winId() == mapped; }))
            QTimer::singleShot(kSettle_Ms, qApp, [this] { Other_Back_In_Front(); });
    }
    if (kind == XCB_MAP_NOTIFY &&
        reinterpret_cast<const xcb_map_notify_event_t*>(e)->window == keys_on_map_) {
        Give_Back_Focus();
        return false;
    }
    if (kind == XCB_PROPERTY_NOTIFY) {
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        // A window manager writes WM_STATE once it has the window in hand,
        // placed where it is to stand.
        if (p->state == XCB_PROPERTY_NEW_VALUE && p->atom == x::Atom(c, "WM_STATE")) {
            const bool first = placed_by_wm_.insert(p->window).second;
            if (first && on_managed) on_managed();
            if (unplaced_back_.contains(p->window)) {
                const std::vector<std::uint32_t> state = x::Numbers(c, p->window, "WM_STATE");
                if (!state.empty() && (state[0] == kNormalState || state[0] == kIconicState)) {
                    unplaced_back_.erase(p->window);
                    End_Round_When_Placed();
                }
            }
        }
        // A window manager that starts names its check window on the root.
        if (p->window == x::Root(c) && p->atom == x::Atom(c, "_NET_SUPPORTING_WM_CHECK")) {
            const std::vector<std::uint32_t> now =
                x::Numbers(c, x::Root(c), "_NET_SUPPORTING_WM_CHECK");
            if (now != std::exchange(wm_check_, now) && !now.empty() && on_new_window_manager)
                on_new_window_manager();
        }
        // Another application's window named active: the person's choice,
        // or the window manager's as the program took a window off.
        if (p->window == x::Root(c) && p->atom == x::Atom(c, "_NET_ACTIVE_WINDOW")) {
            const std::vector<std::uint32_t> now =
                x::Numbers(c, x::Root(c), "_NET_ACTIVE_WINDOW");
            const xcb_window_t was =
                std::exchange(active_, now.empty() ? xcb_window_t(XCB_WINDOW_NONE) : now[0]);
            if (active_ != keys_fell_to_) keys_fell_to_ = XCB_WINDOW_NONE;
            // Judged once the program has read what came with it, or as it
            // maps windows again, whichever comes first.
            if (active_ != XCB_WINDOW_NONE && !x::Is_Own(c, active_)) {
                if (!to_judge_) {
                    to_judge_ = {active_, was};
                    QMetaObject::invokeMethod(
                        qApp, [this] { Judge_Other(); }, Qt::QueuedConnection);
                }
                to_judge_->first = active_;
            }
            if (on_active) on_active();
        }
        if (p->window == x::Root(c) && p->atom == x::Atom(c, "_NET_CLIENT_LIST_STACKING")) {
            // A busy window manager may raise a window it maps again well
            // after the map: the other application's window goes back in
            // front then too.
            if (other_up_ != XCB_WINDOW_NONE)
                QTimer::singleShot(kSettle_Ms, qApp, [this] { Other_Back_In_Front(); });
            if (on_restacked) on_restacked();
        }
        return false;
    }
    if (kind != XCB_REPARENT_NOTIFY) return false;
    const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
    // Which windows a window manager holds in its frame, as the X server
    // tells: asking it as a window goes off would wait on a server busy with
    // the window manager's work.
    const bool let_go = r->parent == x::Root(c);
    if (let_go)
        framed_.erase(r->window);
    else
        framed_.insert(r->window);
    for (Going_Off& g : going_) {
        if (g.id != r->window || !g.window) continue;
        if (!g.off && !let_go)
            Take_Off(c, g);  // framed now: it may go off
        else if (g.off && let_go) {
            g.let_go = true;
            Map_Later();
        }
    }
    return false;
}

// Where the X server's keys moved among the program's windows, in the
// order it moved them: the window manager's name for the active window is
// read only as its change comes to the program, which a busy one reads late,
// when the name may already have moved on again.
void Map_Again::Keys_Moved(const xcb_generic_event_t* e) {
    const auto* f = reinterpret_cast<const xcb_focus_in_event_t*>(e);  // the same for out
    // Not a grab (a menu's), nor the keys' moves within the window or under
    // the pointer.
    if (f->mode == XCB_NOTIFY_MODE_GRAB || f->mode == XCB_NOTIFY_MODE_UNGRAB ||
        f->detail == XCB_NOTIFY_DETAIL_POINTER || f->detail == XCB_NOTIFY_DETAIL_INFERIOR ||
        f->detail == XCB_NOTIFY_DETAIL_VIRTUAL || f->detail == XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL)
        return;
    if ((e->response_type & 0x7f) == XCB_FOCUS_IN) {
        keys_left_ = XCB_WINDOW_NONE;
        return;
    }
    keys_left_ = f->event;
    keys_left_off_ = std::any_of(going_.begin(), going_.end(),
                                 [&](const Going_Off& g) { return g.id == f->event && g.off; });
}

// Another application's window named active, and the window named before
// as the program read it: judged, where the keys last left a window of the
// program:
// - one it had taken off, or that is still off the screen on its way back:
//   the window manager handed them on (the next in its own list, as IceWM
//   does), not the person's choice, and they come back with the window;
// - one on the screen, as windows were on their way back: the person
//   brought that window up, and it stays in front of them.
void Map_Again::Judge_Other() {
    if (!to_judge_) return;
    const auto [other, was] = *std::exchange(to_judge_, std::nullopt);
    xcb_connection_t* c = X_Connection();
    // Moved on since: judged no more, unless only to a window mapped again,
    // which a window manager that gives every window it maps the keys
    // (fluxbox) activates with no one's say.
    if (!c || (active_ != other && !Taken_Off(active_))) return;
    // None seen: the keys came from no window of the program's, or their
    // move is not read yet; the name read before tells.  A move judged
    // once: the keys move on from another application's window unseen.
    const xcb_window_t left = std::exchange(keys_left_, XCB_WINDOW_NONE);
    const bool seen = left != XCB_WINDOW_NONE;
    const xcb_window_t from = seen ? left : was;
    if (from == XCB_WINDOW_NONE || !x::Is_Own(c, from)) return;
    const bool off = (seen && keys_left_off_) || (!x::Viewable(c, from) && Taken_Off(from));
    QWidget* const left_window = Widget_With_Id(from);
    qCDebug(kStandLog) << "another application active; the keys left"
                       << (left_window ? left_window->objectName() : QString::number(from))
                       << (seen ? "" : "(as named)") << (off ? "off the screen" : "");
    if (off) {
        keys_fell_to_ = other;
        // Taken off with no window named to get the keys back (one mapped
        // again minimised, as its owner is): they come back with it, as it
        // comes on the screen again.
        if (!keys_back_to_ && left_window) {
            keys_back_to_ = left_window;
            if (going_.empty()) Give_Back_Focus();
        }
    } else if ((!going_.empty() || !back_.empty()) && x::Viewable(c, from)) {
        other_up_ = other;
        QTimer::singleShot(kSettle_Ms, qApp, [this] { Other_Back_In_Front(); });
    }
}

// Unmaps g's window and tells the root, as a client withdraws a window, so
// that its window manager lets it go.
void Map_Again::Take_Off(xcb_connection_t* c, Going_Off& g) {
    // Where no window manager framed it, it is free at once.
    g.off = true;
    g.let_go = !framed_.contains(g.id);
    // One its window manager has not placed yet may stand anywhere for the
    // moment (KWin frames it at the corner of the screen first): it goes
    // where the program asked, or where the window manager places it anew.
    g.states = States_Kept(c, g.id);
    if (placed_by_wm_.contains(g.id))
        g.at = Frame_Now_Of(g.window);
    else if (const auto asked = asked_at_.find(g.id); asked != asked_at_.end())
        g.at = asked->second;
    else
        g.at.reset();
    // Keys that left it and are on no window of the program yet: what the
    // window manager does with them now follows the window going.
    if (g.id == keys_left_) keys_left_off_ = true;
    xcb_unmap_window(c, g.id);
    Tell_Withdrawn(c, g.id);
    // Back on the screen, it takes no focus by itself.  Qt keeps the time of
    // the person's last input on a window of its own, which IceWM, mutter
    // and xfwm4 read instead where the window names it.
    x::Set_Numbers(c, g.id, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL, {0});
    const std::vector<std::uint32_t> time_window = x::Numbers(c, g.id, "_NET_WM_USER_TIME_WINDOW");
    if (!time_window.empty())
        x::Set_Numbers(c, time_window[0], "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL, {0});
    xcb_flush(c);
    if (g.let_go) {
        Map_Later();
        return;
    }
    // A window manager may miss the word, as xfwm4 at times for a window
    // minimised a moment before: it would keep the window off for good.
    for (const int ms : {1000, 3000})
        QTimer::singleShot(ms, qApp, [this, id = g.id] {
            const auto it = std::find_if(going_.begin(), going_.end(),
                                         [id](const Going_Off& g) { return g.id == id; });
            xcb_connection_t* c = X_Connection();
            if (!c || it == going_.end() || !it->off || it->let_go || !framed_.contains(id)) return;
            qCDebug(kStandLog) << Widget_Of(it->window) << "not let go: withdrawn again";
            Tell_Withdrawn(c, id);
            xcb_flush(c);
        });
}

// Tells the root that the window is withdrawn (ICCCM: a synthetic
// UnmapNotify), which also reaches a window manager where the window was
// unmapped already, as when minimised.
void Map_Again::Tell_Withdrawn(xcb_connection_t* c, xcb_window_t id) {
    xcb_unmap_notify_event_t unmap{};
    unmap.response_type = XCB_UNMAP_NOTIFY;
    unmap.event = x::Root(c);
    unmap.window = id;
    xcb_send_event(c, false, unmap.event,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&unmap));
}

void Map_Again::Map_Later() {
    QMetaObject::invokeMethod(
        qApp, [this] { Map_Ready(); }, Qt::QueuedConnection);
}

// Maps again, in their order, those let go with all taken off before them;
// one still waiting for its frame keeps its place behind them.
void Map_Again::Map_Ready() {
    xcb_connection_t* c = X_Connection();
    if (!c || going_.empty()) return;
    Judge_Other();  // whose choice another application's keys were
    const xcb_window_t other = Other_Focus();
    // Handed on as a window went, where the program has not yet read that
    // the name of the active window moved.
    if (other != XCB_WINDOW_NONE && keys_left_ != XCB_WINDOW_NONE && keys_left_off_)
        keys_fell_to_ = other;
    // A window manager that gives every window it maps the keys (fluxbox
    // reads no time on it) takes them from another application for it.
    if (other != XCB_WINDOW_NONE && other != keys_fell_to_) keys_with_other_ = other;
    for (auto it = going_.begin(); it != going_.end();) {
        if (!it->window || !it->window->isVisible()) {  // closed meanwhile
            it = going_.erase(it);
            continue;
        }
        if (!it->off) {
            ++it;
            continue;
        }
        if (!it->let_go) break;
        const Going_Off g = *it;
        it = going_.erase(it);
        x::Set_Numbers(c, g.id, "_NET_WM_STATE", XCB_ATOM_ATOM, g.states);
        if (!Map_As_Owner(c, g.window, g.id, shown_now_))
            shown_now_[g.id] = QDeadlineTimer(kShown_Now_Ms);
        xcb_map_window(c, g.id);
        back_.push_back(g.window);
        if (x::Window_Manager_Runs(c)) unplaced_back_.insert(g.id);
        ++round_;  // the end of an earlier round, still pending, is not this one's
        // Some window managers place a window anew as they map it; this
        // comes to them after the map.  Not to one they size themselves: the
        // move carries Qt's size, the one before, and takes it out of that.
        if (g.at && !Sized_By_Window_Manager(c, g.states)) g.window->setFramePosition(*g.at);
    }
    xcb_flush(c);
    if (!going_.empty()) return;
    keys_tries_ = 0;  // each round of maps waits afresh for the window to come
    // The keys go back where a window taken off had them.  A window that
    // has just opened gets them from its window manager as it maps it: a
    // request for it could reach a busy one after the person brought up
    // another program's window meanwhile.
    const bool keys_went_off =
        keys_back_to_ && std::find(back_.begin(), back_.end(), keys_back_to_->windowHandle()) != back_.end();
    if (keys_went_off || keys_with_other_ != XCB_WINDOW_NONE) Give_Back_Focus();
    End_Round_When_Placed();
}

// A window manager gives a window the focus as it maps it, or not at all,
// though some do it a moment later, which a busy machine stretches; after
// that, the focus moved for the person.  The moment counts from when the
// window manager has every window mapped again in hand (WM_STATE written
// anew): one held up for seconds stacks them only then, over another
// application's window the person brought up meanwhile.
void Map_Again::End_Round_When_Placed() {
    std::erase_if(unplaced_back_, [this](xcb_window_t id) {
        return std::none_of(back_.begin(), back_.end(), [id](const QPointer<QWindow>& w) {
            return w && w->isVisible() && w->winId() == id;
        });
    });
    if (!going_.empty() || !unplaced_back_.empty()) return;
    QTimer::singleShot(3000, qApp, [this, round = round_] {
        if (round != round_) return;  // another round of maps came since
        back_.clear();
        other_up_ = XCB_WINDOW_NONE;
        keys_fell_to_ = XCB_WINDOW_NONE;
    });
}

// Asks the window manager, never past it: Qt sets the X server's focus
// itself on a window that owns the one it holds active, and on one it sees
// mapped only after it was asked.  A window manager asked meanwhile for
// another window (mutter gives a dialog mapped again the keys) then shows
// that one active while the keys go to this one.
void Map_Again::Give_Back_Focus() {
    keys_on_map_ = XCB_WINDOW_NONE;
    // Another application's window the person brought up as windows came
    // back keeps the keys, also where the window manager took them from it
    // for one mapped again after (fluxbox gives them to every window it
    // maps) and had not yet brought it up as the maps went.
    if (keys_with_other_ == XCB_WINDOW_NONE) keys_with_other_ = other_up_;
    if (keys_with_other_ != XCB_WINDOW_NONE) {
        QTimer::singleShot(kSettle_Ms, qApp, [this] { Keys_Back_To_Other(); });
        return;
    }
    // Minimised or not as the X server has it: Qt reads that a window
    // mapped again from minimised is back only once it is.
    if (!keys_back_to_ || !keys_back_to_->isVisible()) return;
    xcb_connection_t* c = X_Connection();
    if (!c) {
        if (!keys_back_to_->isMinimized()) keys_back_to_->activateWindow();
        return;
    }
    const xcb_window_t id = keys_back_to_->windowHandle()->winId();
    if (!x::Viewable(c, id)) {
        // Not yet mapped again: once it is, which the X server tells, or a
        // moment later, should that have come before (a map the window
        // manager makes of the frame only).
        keys_on_map_ = id;
        if (keys_tries_++ < kKeys_Tries)
            QTimer::singleShot(kSettle_Ms, qApp, [this, id] {
                if (keys_on_map_ == id) Give_Back_Focus();
            });
        return;
    }
    keys_tries_ = 0;
    // A window manager busy with the windows mapped again may not yet have
    // acted on a click the person made meanwhile, nor on the keys asked for
    // before, and one that ignores the time on a request (fluxbox) would act
    // on this one after them: it goes once the window manager has caught up,
    // unless the keys are where they go by then.
    Ask_Keys_Caught_Up();
}

// One request for the keys at a time: each waits until the window manager
// has caught up, the last request among what it took in hand, and is made
// with where the keys are then.  Asked for again meanwhile, it looks again
// after.
void Map_Again::Ask_Keys_Caught_Up() {
    keys_again_ = true;
    if (keys_waiting_) return;
    keys_waiting_ = true;
    After_Window_Manager(qApp, [this] {
        keys_again_ = false;
        if (!keys_back_to_ || !Ask_Keys(keys_back_to_->internalWinId())) {
            keys_waiting_ = false;
            return;
        }
        After_Window_Manager(qApp, [this] {
            keys_waiting_ = false;
            if (keys_again_) Ask_Keys_Caught_Up();
        });
    });
}

// The keys a window mapped again took go back to the application that had
// them, as the window manager took them from it for the program.
void Map_Again::Keys_Back_To_Other() {
    const xcb_window_t other = std::exchange(keys_with_other_, XCB_WINDOW_NONE);
    xcb_connection_t* c = X_Connection();
    if (c && Keys_Back_To(c, other)) keys_back_to_ = nullptr;
}

// Another application's window the person brought up while windows were
// mapped again stays in front of them, with the keys: a window manager that
// stacks every window it maps on top (xfwm4) puts one mapped after the
// person's choice over it.
void Map_Again::Other_Back_In_Front() {
    xcb_connection_t* c = X_Connection();
    if (!c || other_up_ == XCB_WINDOW_NONE || Other_Focus() != other_up_) return;
    if (std::none_of(back_.begin(), back_.end(), [&](const QPointer<QWindow>& w) {
            return w && x::Stands_Over(c, w->winId(), other_up_);
        }))
        return;
    qCDebug(kStandLog) << "another application's window brought back in front";
    x::Ask_Focus(c, other_up_, Event_Time());
    xcb_flush(c);
}

bool Map_Again::Ask_Keys(xcb_window_t id) {
    xcb_connection_t* c = X_Connection();
    if (!c || !keys_back_to_ || !keys_back_to_->isVisible() || keys_back_to_->internalWinId() != id)
        return false;
    // Another application's window the person brought up meanwhile keeps
    // the keys, and windows the person minimised meanwhile stay so (Qt
    // learns of it later): a request for the keys brings them back.
    if (Other_Has_Focus() || Minimised_Now(keys_back_to_)) return false;
    // One brought up over the window meanwhile, which a window manager that
    // gives every window it maps the keys (fluxbox) took them from for a
    // window mapped again, has them back.
    if (Keys_Back_Over(keys_back_to_)) {
        keys_back_to_ = nullptr;
        return false;
    }
    // Where it has them, and is shown active, a request would only come to
    // a busy window manager late, after a click that moved them on.
    if (x::Focus(c) == id &&
        x::Numbers(c, x::Root(c), "_NET_ACTIVE_WINDOW") == std::vector<std::uint32_t>{id})
        return false;
    qCDebug(kStandLog) << "keys asked back for" << keys_back_to_->objectName();
    // Mapped again, it was marked as taking no focus by itself (a user time
    // of 0), which mutter holds against a request for it too: it is the
    // window the person used last.
    const xcb_timestamp_t now = Event_Time();
    x::Set_Numbers(c, id, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL, {now});
    const std::vector<std::uint32_t> time_window = x::Numbers(c, id, "_NET_WM_USER_TIME_WINDOW");
    if (!time_window.empty())
        x::Set_Numbers(c, time_window[0], "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL, {now});
    x::Ask_Focus(c, id, now);
    xcb_flush(c);
    // A busy window manager takes it in hand within a moment; an input
    // after that was made in sight of where the keys went.
    keys_asked_ = id;
    QTimer::singleShot(3000, qApp, [this, id] {
        if (keys_asked_ == id) keys_asked_ = XCB_WINDOW_NONE;
    });
    return true;
}

}  // namespace platform
