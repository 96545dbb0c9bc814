#include "platform/in_front.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/keep_clear.h"
#include "platform/map_again.h"
#include "platform/window_model.h"
#include "platform/x_connection.h"
#include "platform/x_requests.h"

namespace platform {
namespace {

const char* const kStandProperty = "in_front_stand";

std::optional<Stand> Kind_Of(const QWidget* w) {
    const QVariant v = w->property(kStandProperty);
    if (!v.isValid()) return std::nullopt;
    return Stand(v.toInt());
}
bool Is(const QWidget* w, Stand s) { return Kind_Of(w) == s; }
bool In_Front(const QWidget* w) { return Is(w, Stand::Dialog) || Is(w, Stand::Message); }
bool Base(const QWidget* w) { return Is(w, Stand::Alone) || Is(w, Stand::Own); }

// The minimised windows w stands on come back, the one at the bottom
// first, each over the one it stands on.
void Bring_Back_Under(const QWidget* w) {
    std::vector<QWidget*> under;
    for (QWidget* o = Owner_Of(w); o && under.size() < 8; o = Owner_Of(o)) under.push_back(o);
    for (auto it = under.rbegin(); it != under.rend(); ++it)
        if ((*it)->isMinimized()) (*it)->showNormal();
}

// Watches the program's windows as they show, go, are used, minimised and
// taken in hand by a window manager, and after each such event brings them
// to stand as Plan_Stand says (window_model.h), through Map_Again.
class Stacking : public QObject {
  public:
    static Stacking& Get() {
        static QPointer<Stacking> s;
        if (!s) {
            s = new Stacking(qApp);
            qApp->installEventFilter(s);
            qApp->installNativeEventFilter(&s->map_again_);
        }
        return *s;
    }

    // The person asked for w from a menu: the one used last, whatever the
    // window manager makes of bringing it back.
    void Chosen(QWidget* w) {
        if (Tracked* t = Find(w)) t->used = ++clock_;
    }

    void Keep_In_Sight(Sight sight) {
        std::erase_if(sights_, [](const Sight& s) { return !s.window || !s.part; });
        sights_.push_back(std::move(sight));
    }

    // `gone` closes for good: the first window of its own left stands alone
    // in its place, a plain window as it was, and every window left comes
    // into sight.
    void Without(QWidget* gone) {
        Prune();
        gone_ = gone;
        // The keys go to the window left in front: of those that come to
        // stand on the first one left, the one used last; the first where it
        // is alone.  Not the first for being used last: a window manager
        // may have given it the keys as the person minimised another.
        std::vector<const Tracked*> left;
        for (const Tracked& t : windows_)
            if (t.widget != gone && Base(t.widget)) left.push_back(&t);
        const Tracked* front = left.size() == 1 ? left.front() : nullptr;
        for (std::size_t i = 1; i < left.size(); ++i)
            if (!front || std::tie(left[i]->used, left[i]->opened) >
                              std::tie(front->used, front->opened))
                front = left[i];
        QWidget* keys = front ? front->widget.data() : nullptr;
        bool first = true;
        for (const Tracked& t : std::vector(windows_)) {
            QWidget* w = t.widget;
            if (w == gone || !Base(w)) continue;
            if (first && Is(w, Stand::Own)) {
                w->setProperty(kStandProperty, int(Stand::Alone));
                // A plain window, as the main window was, with no owner: a
                // panel lists a window of another type, or one that names an
                // owner, as no window of its own.  Qt writes the type on the
                // window as it is; a window manager reads both as it maps a
                // window, so it is mapped again.
                const Qt::WindowFlags plain =
                    Qt::Window | (w->windowFlags() & ~Qt::WindowType_Mask);
                w->overrideWindowFlags(plain);
                w->windowHandle()->setFlags(plain);
                map_again_.Set_Owner(w, nullptr, keys);
            } else if (w->isMinimized()) {
                // Mapped afresh, it comes up as Qt last showed it: not minimised.
                map_again_.Add(w->windowHandle(), keys);
            }
            first = false;
        }
        Later();
    }

  private:
    // A window of the program, as long as it is open.
    struct Tracked {
        QPointer<QWidget> widget;
        int opened = 0;      // when it showed: later ones higher
        int used = 0;        // when it showed or the person last activated it
        bool anew = false;   // a new window manager took it in hand
        bool minimised = false;  // as the last reconcile saw it
        // Mapped again minimised as it was left on the screen, its owner
        // minimised since.
        bool mapped_minimised = false;
        QDeadlineTimer just_back{};  // came back from minimised a moment ago
    };

    explicit Stacking(QObject* parent) : QObject(parent) {
        map_again_.Watch();
        map_again_.on_managed = [this] { Later(); };
        map_again_.on_new_window_manager = [this] {
            for (Tracked& t : windows_) t.anew = true;
            Later();
            // The one that ended may have taken a map of a window with it,
            // and leave the keys on no window as it goes, after the new one
            // named a window of the program active.
            for (const int ms : {500, 1500, 3000})
                QTimer::singleShot(ms, this, [this] {
                    Prune();
                    std::vector<QWidget*> shown;
                    for (const Tracked& t : windows_) shown.push_back(t.widget);
                    map_again_.Map_Lost(shown);
                    Keys_To_The_Active();
                });
        };
        // Windows that came back while another application had the keys
        // are looked at again as the keys move.
        map_again_.on_active = [this] {
            if (came_back_over_) Later();
        };
        // Qt does not activate a window a message holds.  Where the window
        // manager gives one the keys (a click on it, its taskbar entry), the
        // person brought it up as any other: it comes in front, with the
        // message, and the keys go on to the message, which waits for them.
        map_again_.on_focus_in = [this](xcb_window_t id) {
            if (came_back_over_) Later();
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal->internalWinId() == id) return;
            for (const Tracked& t : std::vector(windows_))
                if (t.widget && t.widget->internalWinId() == id && t.widget != modal) {
                    Activated_By_Person(t.widget);
                    // Not once another application's window was brought up
                    // meanwhile: it keeps the keys, and has them back where a
                    // busy window manager took the request after it; nor once
                    // the person minimised the windows: an activation brings
                    // them back.
                    QPointer<QWidget> clicked = t.widget;
                    QMetaObject::invokeMethod(
                        modal,
                        [this, modal, clicked] {
                            if (map_again_.Other_Has_Focus() || Minimised_Now(modal)) return;
                            modal->activateWindow();
                            // Until the person does something in the program.
                            for (const int ms : {Map_Again::kSettle_Ms, 500, 1500})
                                QTimer::singleShot(ms, modal, [this, clicked, modal, n = inputs_] {
                                    if (clicked && n == inputs_ && !Keys_Back_Over(clicked))
                                        Keys_On_From(clicked, modal);
                                });
                        },
                        Qt::QueuedConnection);
                    break;
                }
        };
        // A click on a window a message holds, which Qt lets through to
        // nothing, while the window under the message is minimised: that
        // window comes back, the message with it, or nothing on the screen
        // says why the click does nothing.
        map_again_.on_press = [](xcb_window_t id) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal->internalWinId() == id ||
                !Minimised_Now(modal))
                return;
            QWidget* under = modal;
            while (under && !Base(under)) under = Owner_Of(under);
            if (under && under->internalWinId() != id && under->isMinimized()) under->showNormal();
        };
        map_again_.on_restacked = [this] {
            if (restack_raises_ == 0) return;
            restacked_ = true;
            Later();
        };
    }

    // Destroyed with the application, once qApp is gone.
    ~Stacking() override {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(&map_again_);
    }

    // Brings the windows to stand as they must after the events on hand.
    void Later() {
        if (queued_) return;
        queued_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Reconcile(); }, Qt::QueuedConnection);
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
                // Sent to each widget of the window: the window's own counts.
                if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
                    auto* w = static_cast<QWidget*>(o);
                    qCDebug(kStandLog) << w->objectName() << "active";
                    if (!map_again_.Took_Focus(w)) Activated_By_Person(w);
                }
                break;
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress:
                restack_raises_ = kRestackRaises;
                ++inputs_;
                map_again_.Input(o->isWidgetType() ? static_cast<QWidget*>(o)->window()
                                                   : Widget_Of(o));
                break;
            case QEvent::Close:
                // Qt's Wayland plugin takes the windows a window owns off the
                // screen with it: what stands on a window of its own that
                // closes moves off it first, and back should it stay open.
                if (!X_Connection() && o->isWidgetType() && Base(static_cast<QWidget*>(o))) {
                    closing_ = static_cast<QWidget*>(o);
                    Reconcile();
                    closing_ = nullptr;
                    Later();
                }
                break;
            case QEvent::Hide:
                // Once the window manager has moved the keys off a message
                // that went, or not.
                if (o->isWidgetType() && static_cast<QWidget*>(o)->isModal())
                    QTimer::singleShot(Map_Again::kSettle_Ms, qApp, [] { Tell_Qt_The_Keys(); });
                [[fallthrough]];
            case QEvent::WindowStateChange:
                if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) Later();
                break;
            default:
                break;
        }
        return false;
    }

    Tracked* Find(const QWidget* w) {
        const auto it = std::find_if(windows_.begin(), windows_.end(),
                                     [w](const Tracked& t) { return t.widget == w; });
        return it == windows_.end() ? nullptr : &*it;
    }

    // The dialogs and then the messages on the screen, of each the one used
    // last at the end.
    std::vector<QWidget*> Dialogs() const {
        std::vector<const Tracked*> dialogs;
        for (const Tracked& t : windows_)
            if (t.widget && In_Front(t.widget) && t.widget->isVisible()) dialogs.push_back(&t);
        std::stable_sort(dialogs.begin(), dialogs.end(), [](const Tracked* a, const Tracked* b) {
            return std::pair(Rank(*Kind_Of(a->widget)), a->used) <
                   std::pair(Rank(*Kind_Of(b->widget)), b->used);
        });
        std::vector<QWidget*> widgets;
        for (const Tracked* t : dialogs) widgets.push_back(t->widget);
        return widgets;
    }

    void Showing(QWidget* w) {
        if (!w || !Kind_Of(w)) return;
        Prune();
        // Where the program placed it, if it did.
        std::optional<QPoint> asked;
        if (w->testAttribute(Qt::WA_Moved)) asked = w->windowHandle()->framePosition();
        if (In_Front(w)) {
            if (const std::optional<QPoint> at = Open_Clear(w, Dialogs(), sights_)) {
                placed_.emplace_back(w, *at);
                asked = at;
            }
        }
        map_again_.Showing(w->windowHandle(), asked);
        if (Tracked* t = Find(w)) {
            t->used = ++clock_;
        } else {
            ++clock_;
            windows_.push_back({w, clock_, clock_});
            // A window of its own that opens takes the keys, as a window that
            // opens does: they go back to it once windows it moved are back.
            if (Base(w)) {
                fresh_.push_back(w);
                just_opened_ = w;
            }
        }
        // Where it stands is named before the window manager sees it.
        showing_ = w;
        Reconcile();
        showing_ = nullptr;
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
        // In front of the other windows of its own, as a window that opens
        // is: a window manager that keeps the keys where they were (xfwm4)
        // may map it under them.
        activated_ = true;
        Later();
    }

    void Activated(QWidget* w) {
        if (Tracked* t = Find(w)) t->used = ++clock_;
        activated_ = true;
        restack_raises_ = kRestackRaises;
        // At once: another application's window brought up right after
        // this one stays in front of the dialogs.
        if (Base(w) || In_Front(w)) Bring_Dialogs_Back();
        Later();
    }

    // Not a dialog the window manager gives the keys as it brings it back
    // with its window (fluxbox): the person chose the window, not the
    // dialog, and the dialogs keep the order they had.
    void Activated_By_Person(QWidget* w) {
        const Tracked* t = Find(w);
        if (t && Back_With_Its_Window(*t)) return Later();
        Activated(w);
    }

    // A dialog or message that comes back from minimised with the window it
    // stands on, or came back a moment ago, as Qt or the last reconcile saw
    // it: the window manager may give it the keys before either hears of it.
    bool Back_With_Its_Window(const Tracked& t) {
        const auto back = [](const Tracked& b) {
            return b.minimised || b.widget->isMinimized() || !b.just_back.hasExpired();
        };
        const Tracked* owner = Find(Owner_Of(t.widget));
        return In_Front(t.widget) && owner && owner->widget && back(t) && back(*owner);
    }

    void Prune() {
        std::erase_if(windows_, [this](const Tracked& t) {
            return !t.widget || (!t.widget->isVisible() && t.widget != showing_);
        });
        std::erase_if(fresh_, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
        std::erase_if(placed_, [](const auto& p) { return !p.first; });
        if (gone_ && !gone_->isVisible()) gone_ = nullptr;
    }

    // The window of its own the person used last stays in front of the
    // others: KWin raises those that stand on the main window in an order
    // of its own as the person clicks the main window, or a window a
    // message holds (which activates nothing).  Raised, it brings the
    // dialogs that stand on it along.
    bool Keep_Own_In_Front() {
        xcb_connection_t* c = X_Connection();
        if (!c) return false;
        const std::vector<xcb_window_t> stack = x::Stacking(c);
        const Tracked* front = nullptr;
        std::size_t front_at = 0, top_at = 0;
        for (const Tracked& t : windows_) {
            // Qt learns of a window minimised only after the X server has
            // it off the screen: raised then, a window manager brings it back.
            if (!Is(t.widget, Stand::Own) || !On_Screen_Now(t.widget) ||
                !t.widget->internalWinId() || !x::Viewable(c, t.widget->internalWinId()))
                continue;
            const std::size_t at =
                std::find(stack.begin(), stack.end(), x::Top_Window_Of(c, t.widget->internalWinId())) -
                stack.begin();
            if (at == stack.size()) continue;
            top_at = std::max(top_at, at);
            if (!front || t.used > front->used) front = &t, front_at = at;
        }
        // Another window of its own the window manager has just made
        // active (its taskbar entry, a click on its frame) is the person's
        // choice, which Qt hears of a moment later: raised over it, the one
        // used before would undo that.  Where the keys are shows that
        // choice at once.  The window manager names the window active
        // before it moves the keys, or after (openbox, late on a busy
        // machine): the name counts only until the keys are where Qt has
        // them, or a name left from the choice before would hold the one
        // chosen now under it.
        const QWidget* qt_active = QApplication::activeWindow();
        const auto chosen_one = [&](xcb_window_t id) {
            return std::any_of(windows_.begin(), windows_.end(), [&](const Tracked& t) {
                return Is(t.widget, Stand::Own) && &t != front && t.widget->internalWinId() == id &&
                       qt_active != t.widget;
            });
        };
        const xcb_window_t keys = x::Focus(c);
        const std::vector<std::uint32_t> active = x::Numbers(c, x::Root(c), "_NET_ACTIVE_WINDOW");
        const bool chosen =
            chosen_one(keys) || (!(qt_active && qt_active->internalWinId() == keys) &&
                                 !active.empty() && chosen_one(active[0]));
        if (front && front_at < top_at && !chosen) {
            qCDebug(kStandLog) << front->widget->objectName() << "raised over the others";
            front->widget->windowHandle()->raise();
            return true;
        }
        return false;
    }

    // No window of the program stands over a dialog, nor a dialog over a
    // message, once windows came back from minimised: mutter 48 may bring
    // the main window back over the dialog that stands on it, KWin 5 a
    // dialog over the message.  They are raised in their order, as on a
    // click.
    void Dialogs_Over_Windows() {
        xcb_connection_t* c = X_Connection();
        if (!c) return;
        const auto shown = [this](const QWidget* w) { return w && Shown_Now(w); };
        std::vector<QWidget*> dialogs = Dialogs();
        std::erase_if(dialogs, [&](const QWidget* w) { return !shown(w); });
        const bool covered = std::any_of(windows_.begin(), windows_.end(), [&](const Tracked& t) {
            return shown(t.widget) &&
                   std::any_of(dialogs.begin(), dialogs.end(), [&](const QWidget* d) {
                       return Rank(*Kind_Of(t.widget)) < Rank(*Kind_Of(d)) &&
                              x::Stands_Over(c, t.widget->internalWinId(), d->internalWinId());
                   });
        });
        if (!covered) return;
        qCDebug(kStandLog) << "dialogs raised in their order";
        for (QWidget* w : dialogs) w->windowHandle()->raise();
    }

    // The windows as the model sees them, in `windows`' order.
    Window_Model Model(const std::vector<QWidget*>& windows) {
        const auto index = [&windows](const QWidget* w) {
            if (!w) return kNone;
            const auto it = std::find(windows.begin(), windows.end(), w);
            return it == windows.end() ? kGone : int(it - windows.begin());
        };
        xcb_connection_t* c = X_Connection();
        const bool wm = c && x::Window_Manager_Runs(c);
        Window_Model m;
        for (QWidget* w : windows) {
            const Tracked& t = *Find(w);
            const int on = index(Owner_Of(w));
            m.windows.push_back({.kind = *Kind_Of(w),
                                 .opened = t.opened,
                                 .used = t.used,
                                 .minimised = w->isMinimized(),
                                 .mapped = w != showing_,
                                 .managed = !wm || map_again_.Managed(w),
                                 .off = map_again_.Going(w),
                                 .on = on,
                                 .listed = on == kNone,
                                 .anew = t.anew,
                                 .back = t.minimised && !w->isMinimized()});
        }
        m.focus = index(QApplication::activeWindow());
        if (m.focus == kGone) m.focus = kNone;
        m.other_has_focus = map_again_.Other_Has_Focus();
        m.just_opened = just_opened_ ? index(just_opened_) : kNone;
        if (m.just_opened == kGone) m.just_opened = kNone;
        return m;
    }

    // Brings every window to where it must stand, and does nothing where
    // they stand so already.
    void Reconcile() {
        // Qt's Wayland plugin shows a window afresh as it hands over its
        // owner: what that sets off comes after this one.
        if (reconciling_) return Later();
        const QScopedValueRollback busy(reconciling_, true);
        queued_ = false;
        Prune();
        std::vector<QWidget*> windows;
        for (const Tracked& t : windows_)
            if (t.widget != gone_ && t.widget != closing_) windows.push_back(t.widget);
        const Window_Model m = Model(windows);
        const Stand_Plan plan = Plan_Stand(m);
        for (Tracked& t : windows_) {
            const bool minimised = t.widget && t.widget->isMinimized();
            if (t.minimised && !minimised) t.just_back.setRemainingTime(kJust_Back_Ms);
            t.minimised = minimised;
            const QWidget* owner = t.widget ? Owner_Of(t.widget) : nullptr;
            if (!owner || !owner->isMinimized()) t.mapped_minimised = false;
        }
        // The keys go to a window just opened once with what moves for it,
        // or, where nothing does, once it is on the screen.
        if (std::any_of(plan.windows.begin(), plan.windows.end(),
                        [](const Window_Plan& p) { return p.act == Act::Map_Again; }) ||
            std::find(fresh_.begin(), fresh_.end(), just_opened_) == fresh_.end())
            just_opened_ = nullptr;
        QWidget* focus = plan.focus == kNone ? nullptr : windows[plan.focus];
        // Owners first, and of one kind the one used last at the end: each
        // comes back above what it stands on, and the front one on top.
        std::vector<int> order(windows.size());
        for (int i = 0; i < int(order.size()); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&m](int a, int b) {
            const Model_Window &x = m.windows[a], &y = m.windows[b];
            return std::tuple(Rank(x.kind), x.used, x.opened) <
                   std::tuple(Rank(y.kind), y.used, y.opened);
        });
        for (const int i : order) {
            QWidget* w = windows[i];
            const Window_Plan& p = plan.windows[i];
            QWidget* owner = p.on == kNone ? nullptr : windows[p.on];
            const bool new_owner = Owner_Of(w) != owner;
            if (p.act != Act::Keep)
                qCDebug(kStandLog) << w->objectName() << "act" << int(p.act) << "on"
                                   << (owner ? owner->objectName() : QString("none")) << "used"
                                   << m.windows[i].used << "focus"
                                   << (focus ? focus->objectName() : QString("none"));
            switch (p.act) {
                case Act::Name_Owner:
                    Name_Owner(w, owner);
                    break;
                case Act::Map_Again:
                    // One left minimised by a window that closed comes into
                    // sight on the one it stands on now.
                    if (In_Front(w) && w->isMinimized() && m.windows[i].on == kGone &&
                        On_Screen_Now(owner))
                        w->showNormal();
                    if (new_owner)
                        map_again_.Set_Owner(w, owner, focus);
                    else
                        map_again_.Add(w->windowHandle(), focus);
                    if (Tracked* t = Find(w)) t->anew = false;
                    break;
                case Act::Map:
                case Act::Hold:
                    // Off the screen: it takes its new owner as it comes back.
                    if (new_owner) map_again_.Set_Owner(w, owner, focus);
                    break;
                case Act::Restore:
                    w->showNormal();
                    break;
                case Act::Minimise:
                    // Only one its window manager leaves on the screen: one
                    // that minimises it too, a moment later, would keep it
                    // minimised as the person's own when the window comes back.
                    QTimer::singleShot(kLeft_Ms, w, [this, w] {
                        const QWidget* owner = Owner_Of(w);
                        if (!w->isVisible() || w->isMinimized() || !owner || !owner->isMinimized())
                            return;
                        w->showMinimized();
                        // One that refuses to minimise it alone (IceWM, a
                        // message that came up after its window went) maps
                        // it minimised, as a window is mapped again on a
                        // minimised owner: it comes back with that.
                        QTimer::singleShot(kLeft_Ms, w, [this, w] {
                            xcb_connection_t* c = X_Connection();
                            const QWidget* owner = Owner_Of(w);
                            Tracked* t = Find(w);
                            if (!c || !t || !w->isVisible() || !owner || !owner->isMinimized() ||
                                !x::Viewable(c, w->internalWinId()) || !map_again_.Idle())
                                return;
                            if (!std::exchange(t->mapped_minimised, true)) {
                                qCDebug(kStandLog)
                                    << w->objectName() << "left on the screen: mapped minimised";
                                map_again_.Add(w->windowHandle(), nullptr);
                                return;
                            }
                            // Shown all the same (IceWM, a message on a dialog):
                            // its windows come back under it instead.
                            t->mapped_minimised = false;
                            qCDebug(kStandLog) << w->objectName()
                                               << "left on the screen: its windows brought back";
                            Bring_Back_Under(w);
                        });
                    });
                    break;
                case Act::Keep:
                case Act::Wait:
                    break;
            }
        }
        // After a restack too, a few times until the person does something
        // again: a window manager that keeps its own order is not fought.
        // And once Qt learns that windows came back from minimised: the
        // window manager's restacks as it brought them back came while Qt
        // still had them minimised, and were passed over.
        const bool activated = std::exchange(activated_, false);
        const bool restacked = std::exchange(restacked_, false) && restack_raises_ > 0;
        const bool came_back = std::any_of(m.windows.begin(), m.windows.end(),
                                           [](const Model_Window& w) { return w.back; });
        if ((activated || restacked || came_back) && map_again_.Idle() && !m.other_has_focus &&
            Keep_Own_In_Front() && !activated && !came_back)
            --restack_raises_;
        // Where another application's window has the keys as they come
        // back, once the program has them again (KWin 5 brings windows back
        // under a message, and gives the message the keys, a moment after).
        if (came_back) back_tries_ = 0;
        came_back_over_ = came_back_over_ || came_back;
        if (came_back_over_ && map_again_.Idle() && !m.other_has_focus) {
            // A window manager may map them before it writes that they are
            // no longer minimised: looked at again a moment later.
            if (Still_Coming_Back() && back_tries_++ < kBack_Tries) {
                QTimer::singleShot(Map_Again::kSettle_Ms, this, [this] { Later(); });
            } else {
                came_back_over_ = false;
                Dialogs_Over_Windows();
            }
        }
    }

    // On the screen for the X server too: not minimised, nor standing on a
    // window that is, unless on one that came back alone a moment ago
    // (the 5-tone window, the main window it stands on left minimised).
    bool Shown_Now(const QWidget* w) {
        xcb_connection_t* c = X_Connection();
        if (!c || !On_Screen_Now(w) || !w->internalWinId() || !x::Viewable(c, w->internalWinId()))
            return false;
        if (!Minimised_Now(w)) return true;
        int depth = 0;
        for (const QWidget* o = w; o && depth < 8; o = Owner_Of(o), ++depth)
            if (const Tracked* t = Find(o); t && !t->just_back.hasExpired() && !o->isMinimized() &&
                                             o->internalWinId() && x::Viewable(c, o->internalWinId()))
                return true;
        return false;
    }

    // Back for Qt, and not yet on the screen for the X server.
    bool Still_Coming_Back() {
        return std::any_of(windows_.begin(), windows_.end(), [this](const Tracked& t) {
            return On_Screen_Now(t.widget) && !Shown_Now(t.widget);
        });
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
        if (std::none_of(windows_.begin(), windows_.end(), [active](const Tracked& t) {
                return t.widget->windowHandle() && t.widget->windowHandle()->winId() == active;
            }))
            return;
        // Not one going with a window the person minimised, which Qt learns
        // of later: raised, a window manager brings it back.
        std::vector<QWidget*> dialogs = Dialogs();
        std::erase_if(dialogs, [](const QWidget* w) { return !On_Screen_Now(w) || Minimised_Now(w); });
        // The windows the window manager manages, bottom first.
        const std::vector<uint32_t> stack = x::Numbers(c, x::Root(c), "_NET_CLIENT_LIST_STACKING");
        std::vector<QRect> frames;  // in the X server's pixels, as the other's
        std::set<xcb_window_t> ids;
        for (const QWidget* w : dialogs) {
            frames.push_back(x::Frame(c, w->windowHandle()->winId()));
            ids.insert(w->windowHandle()->winId());
        }
        const auto over = [&](xcb_window_t w) { return !x::Is_Own(c, w) && Covers(c, w, frames); };
        const auto lowest = std::find_if(stack.begin(), stack.end(),
                                         [&](xcb_window_t w) { return ids.contains(w); });
        if (std::none_of(lowest, stack.end(), over)) return;
        for (QWidget* w : dialogs) w->windowHandle()->raise();
    }

    // Another application's window, in sight over one of `frames`.
    static bool Covers(xcb_connection_t* c, xcb_window_t w, const std::vector<QRect>& frames) {
        if (!x::Viewable(c, w)) return false;
        const QRect over = x::Inside(c, w);
        return std::any_of(frames.begin(), frames.end(),
                           [&](const QRect& f) { return f.intersects(over); });
    }

    Map_Again map_again_;
    std::vector<Sight> sights_;
    std::vector<Tracked> windows_;  // in the order they showed
    int clock_ = 0;
    std::vector<QPointer<QWidget>> fresh_;  // shown, not yet on the screen
    std::vector<std::pair<QPointer<QWidget>, QPoint>>
        placed_;                    // moved clear, not yet on the screen
    QPointer<QWidget> just_opened_;  // a window of its own opening: it has the keys
    QPointer<QWidget> gone_;         // closing for good, about to go
    QWidget* showing_ = nullptr;     // about to be mapped
    QWidget* closing_ = nullptr;     // off X11: a window of its own about to close
    bool queued_ = false;            // a reconcile is on its way
    bool reconciling_ = false;
    bool activated_ = false;  // a window of the program was activated, or opened, since
    bool restacked_ = false;  // the window manager restacked windows since
    // Windows came back from minimised, and the dialogs are not yet seen
    // over them.
    bool came_back_over_ = false;
    int back_tries_ = 0;  // looks so far, a moment each, for windows still coming back
    static constexpr int kBack_Tries = 30;
    // Raises left for restacks until the person's next input or activation.
    static constexpr int kRestackRaises = 3;
    // How long a window manager may take to minimise a dialog with its window.
    static constexpr int kLeft_Ms = 500;
    // How long after a window came back the window manager may still be
    // giving it the keys for that.
    static constexpr int kJust_Back_Ms = 1000;
    int restack_raises_ = kRestackRaises;
    int inputs_ = 0;  // the person's clicks and keys on the program so far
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
    Stacking::Get().Chosen(window);
    // One minimised with the window it stands on comes back with that.
    Bring_Back_Under(window);
    // The window manager gives a dialog a minimise button all the same.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void Stand_Without(QWidget* gone) { Stacking::Get().Without(gone); }

}  // namespace platform
