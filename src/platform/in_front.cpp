#include "platform/in_front.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/keep_clear.h"
#include "platform/raise_dialogs.h"
#include "platform/stand_reconciler.h"

namespace platform {
namespace {

QWidget* Widget_Of(const QObject* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

// Watches the program's windows as they show, go, change and are used, and
// has the reconciler bring them where they must stand after each; places a
// dialog clear of the others as it opens.
class Window_Watch : public QObject {
  public:
    static Window_Watch& Get() {
        static QPointer<Window_Watch> watch;
        if (!watch) {
            watch = new Window_Watch(qApp);
            qApp->installEventFilter(watch);
        }
        return *watch;
    }

    void Keep_In_Sight(Sight sight) {
        std::erase_if(sights_, [](const Sight& s) { return !s.window || !s.part; });
        sights_.push_back(std::move(sight));
    }

    Stand_Reconciler& Reconciler() { return reconciler_; }

  private:
    explicit Window_Watch(QObject* parent) : QObject(parent) {}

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
                if (o->isWidgetType() && Has_Stand(static_cast<QWidget*>(o))) {
                    reconciler_.Activated(static_cast<QWidget*>(o));
                    // At once: another application's window brought up right
                    // after this one stays in front of the dialogs.
                    Raise_Dialogs_Over_Others(reconciler_.Open(true), Program());
                }
                break;
            case QEvent::MouseButtonPress:
            case QEvent::KeyPress:
                reconciler_.Input();
                break;
            case QEvent::Hide:
            case QEvent::WindowStateChange:
                if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) reconciler_.Queue();
                break;
            default:
                break;
        }
        return false;
    }

    std::vector<QWidget*> Program() const {
        std::vector<QWidget*> all = reconciler_.Open(false);
        for (QWidget* w : reconciler_.Open(true)) all.push_back(w);
        return all;
    }

    void Showing(QWidget* w) {
        if (!w || !Has_Stand(w)) return;
        if (!Is_Base(Stand_Of(w))) {
            std::vector<QWidget*> open = reconciler_.Open(true);
            std::erase(open, w);
            if (const std::optional<QPoint> at = Open_Clear(w, open, sights_))
                placed_.emplace_back(w, *at);
        }
        fresh_.push_back(w);
        reconciler_.Showing(w);
    }

    void On_Screen(const QObject* window) {
        std::erase_if(placed_, [](const auto& p) { return !p.first; });
        std::erase_if(fresh_, [](const QPointer<QWidget>& w) { return !w; });
        // Some window managers place a dialog themselves as they map it:
        // once on the screen, it goes where it was placed.
        const auto placed = std::find_if(placed_.begin(), placed_.end(), [window](const auto& p) {
            return p.first->windowHandle() == window;
        });
        if (placed != placed_.end()) {
            placed->first->windowHandle()->setFramePosition(placed->second);
            placed_.erase(placed);
        }
        const auto it = std::find_if(fresh_.begin(), fresh_.end(), [window](const auto& w) {
            return w->windowHandle() == window;
        });
        if (it == fresh_.end()) return;
        QWidget* w = *it;
        fresh_.erase(it);
        reconciler_.Shown(w);
    }

    Stand_Reconciler reconciler_;
    std::vector<Sight> sights_;
    std::vector<QPointer<QWidget>> fresh_;  // shown, not yet on the screen
    std::vector<std::pair<QPointer<QWidget>, QPoint>>
        placed_;  // moved clear, not yet on the screen
};

}  // namespace

void Stand_As(QWidget* window, Stand stand, QWidget* owner) {
    if (!window || !window->isWindow()) return;
    Set_Stand(window, stand);
    Window_Watch::Get();
    // Until it shows, and for good where the window manager is not X11's.
    if (!owner && !window->windowHandle()) return;  // none to name, none named yet
    window->winId();
    if (owner) owner->window()->winId();
    window->windowHandle()->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
}

void Keep_In_Sight(QWidget* window, QWidget* part, std::function<bool()> running) {
    Window_Watch::Get().Keep_In_Sight({window, part, std::move(running)});
}

void Bring_To_Front(QWidget* window) {
    // The window manager gives a dialog a minimise button all the same.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void Stand_Without(QWidget* gone) { Window_Watch::Get().Reconciler().Without(gone); }

}  // namespace platform
