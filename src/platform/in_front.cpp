#include "platform/in_front.h"

#include <qpa/qplatformnativeinterface.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/frame_keep.h"
#include "platform/keep_clear.h"
#include "platform/wayland_owner.h"
#include "platform/x_connection.h"
#include "platform/x_requests.h"

namespace platform {
namespace {

const char* const kStandProperty = "in_front_stand";

bool Is(const QWidget* w, Stand s) {
    const QVariant v = w->property(kStandProperty);
    return v.isValid() && v.toInt() == int(s);
}
bool In_Front(const QWidget* w) { return Is(w, Stand::Dialog) || Is(w, Stand::Message); }
bool Base(const QWidget* w) { return Is(w, Stand::Alone) || Is(w, Stand::Own); }

QWidget* Widget_Of(const QObject* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

QWidget* Owner_Of(const QWidget* w) {
    const QWindow* owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    return owner ? Widget_Of(owner) : nullptr;
}

bool On_Screen_Now(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }

// A window manager that let a window go may have left on it states of its
// own, such as a dialog kept off the panel; they go before the window is
// mapped again, and the window manager sets them anew as it sees fit.
void Drop_Skip_States(xcb_connection_t* c, xcb_window_t id) {
    std::vector<uint32_t> states = x::Numbers(c, id, "_NET_WM_STATE");
    const std::size_t had = states.size();
    for (const char* skip : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        std::erase(states, x::Atom(c, skip));
    if (states.size() != had) x::Set_Numbers(c, id, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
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

// Names the owner on the Qt side only: Qt writes it as it maps the window.
void Name_Owner(QWidget* window, QWidget* owner) {
    if (!owner && !window->windowHandle()) return;  // none to name, none named yet
    window->winId();                                // its window, to name the owner on
    if (owner) owner->winId();
    window->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

// Windows taken off the screen to be managed afresh, mapped again in the
// order they were taken off, each once the window manager has let it go
// (withdrawn as the conventions say: unmapped, and the root told so; it
// lets go by putting the window back on the root window, and a map before
// that would only show it inside its old frame).  The X server tells when,
// so nothing waits: a busy window manager only keeps them off the screen.
class Remaps : public QAbstractNativeEventFilter {
  public:
    // Takes w off the screen; `focus` is the window the keys go back to once
    // every window taken off is back.  One a window manager may still be
    // taking in hand (shown, not yet in its frame) goes off only once it is
    // framed: withdrawn meanwhile, it could be left unmanaged or unmapped.
    void Add(QWindow* w, QWidget* focus) {
        xcb_connection_t* c = X_Connection();
        if (!c) {
            Wayland_Hand_Owner_Over(w);
            return;
        }
        const xcb_window_t id = w->winId();
        const auto it = std::find_if(pending_.begin(), pending_.end(),
                                     [id](const Pending& p) { return p.id == id; });
        if (it != pending_.end()) {  // off already: it comes back after the others
            const Pending p = *it;
            pending_.erase(it);
            pending_.push_back(p);
            return;
        }
        // One closed before its window manager framed it is none of ours.
        std::erase_if(pending_, [](const Pending& p) {
            return !p.window || (!p.off && !p.window->isVisible());
        });
        if (pending_.empty()) focus_ = focus;
        pending_.push_back({w, id, {}, false, false});
        if (framed_.contains(id) || !x::Window_Manager_Runs(c)) Take_Off(c, pending_.back());
    }

    // w is about to be mapped at `asked`, where the program placed it, or
    // where the window manager places it (none): that holds until its
    // window manager has placed it.
    void Showing(QWindow* w, std::optional<QPoint> asked) {
        if (!X_Connection()) return;
        placed_by_wm_.erase(w->winId());
        if (asked)
            asked_at_[w->winId()] = *asked;
        else
            asked_at_.erase(w->winId());
    }

    // The person has typed or clicked into `on`: where the focus goes is
    // theirs.
    void Input(const QWidget* on) {
        back_.clear();
        focus_ = nullptr;
        focus_on_map_ = XCB_WINDOW_NONE;
        // A request for the keys sent before the program read this input may
        // reach a busy window manager only after it, and one that ignores the
        // time on a request (fluxbox) then takes the keys from where the
        // person put them: a request for their window follows it.  A window
        // manager that weighs the time refuses the first and grants this one,
        // which only asks what the input gave.
        if (focus_asked_ == XCB_WINDOW_NONE || !on || on->windowType() == Qt::Popup) return;
        focus_asked_ = XCB_WINDOW_NONE;
        xcb_connection_t* c = X_Connection();
        if (!c || !on->internalWinId()) return;
        x::Ask_Focus(c, on->internalWinId(), Event_Time());
        xcb_flush(c);
    }

    // A window mapped again has taken the focus by itself.
    bool Took_Focus(const QWidget* w) {
        const auto it = std::find(back_.begin(), back_.end(), w->windowHandle());
        if (it == back_.end()) return false;
        back_.erase(it);
        // Once Qt has handed on what it read with the focus change: a click
        // the person made meanwhile comes first, and then the focus is theirs
        // (a window manager that ignores the time on a request would
        // otherwise take it from where they clicked).
        QMetaObject::invokeMethod(
            qApp, [this] { Give_Back_Focus(); }, Qt::QueuedConnection);
        return true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t kind = e->response_type & 0x7f;  // sent by a client or not
        // A window destroyed in its frame is reparented by no one: its id
        // goes too, as the X server may hand it out again.
        if (kind == XCB_DESTROY_NOTIFY) {
            const xcb_window_t gone =
                reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window;
            framed_.erase(gone);
            placed_by_wm_.erase(gone);
            asked_at_.erase(gone);
        }
        xcb_connection_t* c = X_Connection();
        if (!c) return false;
        if (kind == XCB_MAP_NOTIFY &&
            reinterpret_cast<const xcb_map_notify_event_t*>(e)->window == focus_on_map_) {
            Give_Back_Focus();
            return false;
        }
        // A window manager writes WM_STATE once it has the window in hand,
        // placed where it is to stand.
        if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->state == XCB_PROPERTY_NEW_VALUE && p->atom == x::Atom(c, "WM_STATE"))
                placed_by_wm_.insert(p->window);
            return false;
        }
        if (kind != XCB_REPARENT_NOTIFY) return false;
        const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
        // Which windows a window manager holds in its frame, as the X server
        // tells: asking it as a window goes off would wait on a server busy
        // with the window manager's work.
        const bool let_go = r->parent == x::Root(c);
        if (let_go)
            framed_.erase(r->window);
        else
            framed_.insert(r->window);
        for (Pending& p : pending_) {
            if (p.id != r->window || !p.window) continue;
            if (!p.off && !let_go)
                Take_Off(c, p);  // framed now: it may go off
            else if (p.off && let_go) {
                p.let_go = true;
                Later();
            }
        }
        return false;
    }

  private:
    struct Pending {
        QPointer<QWindow> window;
        xcb_window_t id;
        std::optional<QPoint> at;  // its frame's corner; none: the window manager places it
        bool off;                  // unmapped, and the window manager told
        bool let_go;               // back on the root window, free to be mapped again
    };

    // Unmaps p's window and tells the root, as a client withdraws a window,
    // so that its window manager lets it go.
    void Take_Off(xcb_connection_t* c, Pending& p) {
        // Where no window manager framed it, it is free at once.
        p.off = true;
        p.let_go = !framed_.contains(p.id);
        // One its window manager has not placed yet may stand anywhere for
        // the moment (KWin frames it at the corner of the screen first): it
        // goes where the program asked, or where the window manager places
        // it anew.
        if (placed_by_wm_.contains(p.id))
            p.at = Frame_Now_Of(p.window);
        else if (const auto asked = asked_at_.find(p.id); asked != asked_at_.end())
            p.at = asked->second;
        else
            p.at.reset();
        xcb_unmap_window(c, p.id);
        xcb_unmap_notify_event_t unmap{};
        unmap.response_type = XCB_UNMAP_NOTIFY;
        unmap.event = x::Root(c);
        unmap.window = p.id;
        xcb_send_event(c, false, unmap.event,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&unmap));
        // Back on the screen, it takes no focus by itself.  Qt keeps the
        // time of the person's last input on a window of its own, which
        // IceWM, mutter and xfwm4 read instead where the window names it.
        x::Set_Numbers(c, p.id, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL, {0});
        const std::vector<std::uint32_t> time_window =
            x::Numbers(c, p.id, "_NET_WM_USER_TIME_WINDOW");
        if (!time_window.empty())
            x::Set_Numbers(c, time_window[0], "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL, {0});
        xcb_flush(c);
        if (p.let_go) Later();
    }

    void Later() {
        QMetaObject::invokeMethod(
            qApp, [this] { Map_Ready(); }, Qt::QueuedConnection);
    }

    // Maps again, in their order, those let go with all taken off before
    // them; one still waiting for its frame keeps its place behind them.
    void Map_Ready() {
        xcb_connection_t* c = X_Connection();
        if (!c || pending_.empty()) return;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (!it->window || !it->window->isVisible()) {  // closed meanwhile
                it = pending_.erase(it);
                continue;
            }
            if (!it->off) {
                ++it;
                continue;
            }
            if (!it->let_go) break;
            const Pending p = *it;
            it = pending_.erase(it);
            Drop_Skip_States(c, p.id);
            Map_As_Owner(c, p);
            xcb_map_window(c, p.id);
            back_.push_back(p.window);
            // Some window managers place a window anew as they map it; this
            // comes to them after the map.
            if (p.at) p.window->setFramePosition(*p.at);
        }
        xcb_flush(c);
        if (!pending_.empty()) return;
        Give_Back_Focus();
        // A window manager gives a window the focus as it maps it, or not
        // at all, though some do it a moment later, which a busy machine
        // stretches; after that, the focus moved for the person.
        QTimer::singleShot(3000, qApp, [this] { back_.clear(); });
    }

    // A window mapped again on a minimised owner comes up minimised with
    // it, as the conventions let a client map a window (WM_HINTS' initial
    // state), and back with it; on any other, as a window that opens.
    static void Map_As_Owner(xcb_connection_t* c, const Pending& p) {
        const QWindow* owner = p.window->transientParent();
        const QWidget* w = owner ? Widget_Of(owner) : nullptr;
        constexpr std::uint32_t kStateHint = 1u << 1, kNormalState = 1, kIconicState = 3;
        std::vector<std::uint32_t> hints = x::Numbers(c, p.id, "WM_HINTS");
        hints.resize(std::max<std::size_t>(hints.size(), 9), 0);
        hints[0] |= kStateHint;
        hints[2] = w && w->isVisible() && w->isMinimized() ? kIconicState : kNormalState;
        x::Set_Numbers(c, p.id, "WM_HINTS", XCB_ATOM_WM_HINTS, hints);
    }

    // Asks the window manager, never past it: Qt sets the X server's focus
    // itself on a window that owns the one it holds active, and on one it
    // sees mapped only after it was asked.  A window manager asked meanwhile
    // for another window (mutter gives a dialog mapped again the keys) then
    // shows that one active while the keys go to this one.
    void Give_Back_Focus() {
        focus_on_map_ = XCB_WINDOW_NONE;
        if (!On_Screen_Now(focus_)) return;
        xcb_connection_t* c = X_Connection();
        if (!c) {
            focus_->activateWindow();
            return;
        }
        // Another application's window the person brought up meanwhile
        // keeps the keys.
        const std::vector<std::uint32_t> active = x::Numbers(c, x::Root(c), "_NET_ACTIVE_WINDOW");
        if (!active.empty() && active[0] != XCB_WINDOW_NONE && !x::Is_Own(c, active[0])) return;
        const xcb_window_t id = focus_->windowHandle()->winId();
        if (!x::Viewable(c, id)) {  // not yet mapped again: once it is
            focus_on_map_ = id;
            return;
        }
        // Where it has them, and is shown active, a request would only come
        // to a busy window manager late, after a click that moved them on.
        if (x::Focus(c) == id &&
            x::Numbers(c, x::Root(c), "_NET_ACTIVE_WINDOW") == std::vector<std::uint32_t>{id})
            return;
        x::Ask_Focus(c, id, Event_Time());
        xcb_flush(c);
        // A busy window manager takes it in hand within a moment; an input
        // after that was made in sight of where the keys went.
        focus_asked_ = id;
        QTimer::singleShot(3000, qApp, [this, id] {
            if (focus_asked_ == id) focus_asked_ = XCB_WINDOW_NONE;
        });
    }

    std::vector<Pending> pending_;
    std::set<xcb_window_t> framed_;            // the program's windows in a window manager's frame
    std::set<xcb_window_t> placed_by_wm_;      // WM_STATE written since it was shown
    std::map<xcb_window_t, QPoint> asked_at_;  // where the program placed it as it showed
    QPointer<QWidget> focus_;
    xcb_window_t focus_on_map_ = XCB_WINDOW_NONE;  // focus_, once the X server maps it
    xcb_window_t focus_asked_ = XCB_WINDOW_NONE;   // the keys last asked for, a moment ago
    // Mapped again, with no input from the person since: a window manager
    // that gives such a window the focus all the same is undone.
    std::vector<QPointer<QWindow>> back_;
};

// Names the window `window` is transient for (nullptr: none), also while it
// is on the screen, where Qt itself names it only as it maps a window.  A
// window on the screen with a new owner goes off the screen and comes back,
// as some window managers stack a window by its owner only as they map it;
// true when it does.
bool Set_Owner(QWidget* window, QWidget* owner, Remaps& remaps, QWidget* focus) {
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
    remaps.Add(w, focus);
    return true;
}

// Watches the program's windows as they show and go, and keeps them in one
// chain of owners: the window that stands alone, then each window of its
// own on the one opened before it, then every dialog on the last of them,
// every message on the dialog in front.
class Stacking : public QObject {
  public:
    static Stacking& Get() {
        static QPointer<Stacking> s;
        if (!s) {
            s = new Stacking(qApp);
            qApp->installEventFilter(s);
            qApp->installNativeEventFilter(&s->remaps_);
        }
        return *s;
    }

    void Keep_In_Sight(Sight sight) {
        std::erase_if(sights_, [](const Sight& s) { return !s.window || !s.part; });
        sights_.push_back(std::move(sight));
    }

    // `gone` closes for good: the first window of its own left stands alone
    // in its place, a plain window as it was, and every window left comes
    // into sight.
    void Without(const QWidget* gone) {
        Prune();
        bool first = true;
        for (const QPointer<QWidget>& w : std::vector(chain_)) {
            if (!w || w == gone) continue;
            if (first && Is(w, Stand::Own)) {
                w->setProperty(kStandProperty, int(Stand::Alone));
                // A plain window, as the main window was, with no owner: a
                // panel lists a window of another type, or one that names an
                // owner, as no window of its own.  Qt writes the type on the
                // window as it is; a window manager reads both as it maps a
                // window, so it is mapped again, and it takes the keys the
                // closed window had.
                const Qt::WindowFlags plain =
                    Qt::Window | (w->windowFlags() & ~Qt::WindowType_Mask);
                w->overrideWindowFlags(plain);
                w->windowHandle()->setFlags(plain);
                Set_Owner(w, nullptr, remaps_, w);
            } else if (w->isMinimized()) {
                // Mapped afresh, it comes up as Qt last showed it: not minimised.
                remaps_.Add(w->windowHandle(), w);
            }
            first = false;
        }
        // Shown again, it stands under all that stood on it: they are mapped
        // again above it.
        again_ = true;
        Later();
    }

    // The owners may change: each window stands where its kind says.
    void Later() {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Relink(); }, Qt::QueuedConnection);
    }

  private:
    explicit Stacking(QObject* parent) : QObject(parent) {}

    // Destroyed with the application, once qApp is gone.
    ~Stacking() override {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(&remaps_);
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
                if (o->isWidgetType() && !remaps_.Took_Focus(static_cast<QWidget*>(o)))
                    Activated(static_cast<QWidget*>(o));
                break;
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress:
                remaps_.Input(o->isWidgetType() ? static_cast<QWidget*>(o)->window()
                                                : Widget_Of(o));
                break;
            case QEvent::Close:
                // Qt's Wayland plugin takes the windows a window owns off the
                // screen with it: what stands on a window of its own that
                // closes moves off it first, and back should it stay open.
                if (!X_Connection() && o->isWidgetType() && Base(static_cast<QWidget*>(o))) {
                    closing_ = static_cast<QWidget*>(o);
                    Relink();
                    closing_ = nullptr;
                    Later();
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
        if (!w) return;
        Prune();
        // Where the program placed it, if it did.
        std::optional<QPoint> asked;
        if (w->testAttribute(Qt::WA_Moved)) asked = w->windowHandle()->framePosition();
        if (In_Front(w)) {
            std::vector<QWidget*> open;
            for (const QPointer<QWidget>& o : order_)
                if (o) open.push_back(o);
            if (const std::optional<QPoint> at = Open_Clear(w, open, sights_)) {
                placed_.emplace_back(w, *at);
                asked = at;
            }
        }
        remaps_.Showing(w->windowHandle(), asked);
        if (Base(w)) {
            if (std::find(chain_.begin(), chain_.end(), w) != chain_.end()) return;
            if (Is(w, Stand::Own)) Name_Owner(w, Tail());
            chain_.push_back(w);
            // What stands on the chain moves onto it once it is on the
            // screen: the window manager stacks a window as it maps it.
            fresh_.push_back(w);
            return;
        }
        if (!In_Front(w)) return;
        std::erase(order_, w);
        Name_Owner(w, Under(w));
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
        // A window just opened has the keys, as a window that opens does.
        focus_ = *it;
        fresh_.erase(it);
        Later();
    }

    void Activated(QWidget* w) {
        if (In_Front(w)) {
            std::erase(order_, w);
            order_.push_back(w);
        }
        // At once: another application's window brought up right after
        // this one stays in front of the dialogs.
        if (Base(w) || In_Front(w)) Bring_Dialogs_Back();
    }

    // The main window (standing alone) is no one's; the others are chained.
    static bool Chained(const QWidget* w) { return Is(w, Stand::Own); }

    bool Is_Fresh(const QWidget* w) const {
        return std::find(fresh_.begin(), fresh_.end(), w) != fresh_.end();
    }

    // The last window of the chain that a person sees.
    QWidget* Tail() const {
        for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
            if (On_Screen_Now(*it) && !Is_Fresh(*it) && *it != closing_) return *it;
        return nullptr;
    }

    // The last window of the chain left open, minimised.
    QWidget* Last_Minimised() const {
        for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
            if (*it && (*it)->isVisible() && (*it)->isMinimized() && *it != closing_) return *it;
        return nullptr;
    }

    // What a dialog or message stands on.
    QWidget* Under(const QWidget* w) const {
        if (Is(w, Stand::Message))
            for (auto it = order_.rbegin(); it != order_.rend(); ++it)
                if (Is(*it, Stand::Dialog) && On_Screen_Now(*it)) return *it;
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
        QWidget* focus = focus_ ? focus_.data() : QApplication::activeWindow();
        focus_ = nullptr;
        bool again =
            std::exchange(again_, false);  // a window was mapped again: all above it must be too
        QWidget* before = nullptr;
        for (QWidget* w : chain_) {
            if (w == closing_) continue;
            // One that stands on a window still open stays there while the
            // one before it is minimised: put on that, it would be hidden too.
            QWidget* owner = Owner_Of(w);
            const bool stays = before && before->isMinimized() && owner && owner->isVisible();
            if (Chained(w)) again = Stand_On(w, stays ? owner : before, again, focus);
            before = w;
        }
        for (const QPointer<QWidget>& w : std::vector(order_)) {
            if (!w) continue;
            QWidget* owner = Owner_Of(w);
            QWidget* under = Under(w);
            // One minimised with the window it stands on goes with it; with
            // no window on the screen one stays where it is.
            const bool stays = owner && owner->isVisible() && (owner->isMinimized() || !under);
            if (owner != under && stays) continue;
            // One whose window has gone, with every window left minimised,
            // goes with them; it comes back with them.
            if (!under) under = Last_Minimised();
            // One whose window has gone comes into sight on the one left.
            if (owner && !owner->isVisible() && w->isMinimized() && On_Screen_Now(under))
                w->showNormal();
            again = Stand_On(w, under, again, focus);
        }
    }

    // Puts w on `owner`; true when w was mapped again, or `again` says a
    // window under it was, so that w comes back above it.
    bool Stand_On(QWidget* w, QWidget* owner, bool again, QWidget* focus) {
        if (Owner_Of(w) != owner) return Set_Owner(w, owner, remaps_, focus) || again;
        if (again && On_Screen_Now(w)) remaps_.Add(w->windowHandle(), focus);
        return again;
    }

    // A click on one window of the program brings every dialog back in
    // front of another application's window that came over them, in their
    // order: some window managers raise only the window clicked.
    void Bring_Dialogs_Back() {
        xcb_connection_t* c = X_Connection();
        if (!c) return;
        Prune();
        // Only while the program has the focus: another application's
        // window brought up meanwhile stays in front.
        const xcb_window_t active = x::Focus(c);
        const auto is_active = [active](const QPointer<QWidget>& w) {
            return w && w->windowHandle() && w->windowHandle()->winId() == active;
        };
        if (std::none_of(chain_.begin(), chain_.end(), is_active) &&
            std::none_of(order_.begin(), order_.end(), is_active))
            return;
        // The windows the window manager manages, bottom first.
        const std::vector<uint32_t> stack = x::Numbers(c, x::Root(c), "_NET_CLIENT_LIST_STACKING");
        std::vector<QRect> dialogs;  // in the X server's pixels, as the other's
        std::set<xcb_window_t> ids;
        for (const QPointer<QWidget>& w : order_)
            if (On_Screen_Now(w)) {
                dialogs.push_back(x::Frame(c, w->windowHandle()->winId()));
                ids.insert(w->windowHandle()->winId());
            }
        const auto lowest = std::find_if(stack.begin(), stack.end(),
                                         [&](xcb_window_t w) { return ids.contains(w); });
        if (!std::any_of(lowest, stack.end(),
                         [&](xcb_window_t w) { return !x::Is_Own(c, w) && Covers(c, w, dialogs); }))
            return;
        for (const QPointer<QWidget>& w : order_)
            if (On_Screen_Now(w)) w->windowHandle()->raise();
    }

    // Another application's window, in sight over one of `frames`.
    static bool Covers(xcb_connection_t* c, xcb_window_t w, const std::vector<QRect>& frames) {
        if (!x::Viewable(c, w)) return false;
        const QRect over = x::Inside(c, w);
        return std::any_of(frames.begin(), frames.end(),
                           [&](const QRect& f) { return f.intersects(over); });
    }

    Remaps remaps_;
    std::vector<Sight> sights_;
    std::vector<QPointer<QWidget>> chain_;  // the window alone and the windows of their own
    std::vector<QPointer<QWidget>> order_;  // dialogs and messages, the one in front last
    std::vector<QPointer<QWidget>> fresh_;  // shown, not yet on the screen
    std::vector<std::pair<QPointer<QWidget>, QPoint>>
        placed_;                  // moved clear, not yet on the screen
    QPointer<QWidget> focus_;     // a window just opened, which keeps the keys
    QWidget* closing_ = nullptr;  // off X11: a window of the chain about to close
    bool pending_ = false;
    bool again_ = false;  // a window of the chain was mapped again
};

}  // namespace

void Stand_As(QWidget* window, Stand stand, QWidget* owner) {
    if (!window || !window->isWindow()) return;
    window->setProperty(kStandProperty, int(stand));
    Stacking::Get();
    // Until it shows, and for good where the window manager is not X11's.
    Name_Owner(window, owner ? owner->window() : nullptr);
}

void Keep_In_Sight(QWidget* window, QWidget* part, std::function<bool()> running) {
    Stacking::Get().Keep_In_Sight({window, part, std::move(running)});
}

void Bring_To_Front(QWidget* window) {
    // The window manager gives a dialog a minimise button all the same.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void Stand_Without(QWidget* gone) { Stacking::Get().Without(gone); }

}  // namespace platform
