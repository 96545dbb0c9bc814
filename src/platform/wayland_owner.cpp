#include "platform/wayland_owner.h"

#include "platform/map_again.h"

#include <qpa/qplatformwindow.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {
// Makes a window's surface afresh once its owner is on the screen.  Qt names
// the owner to the compositor by the owner's surface, and passes over one
// not yet made (a window still opening), naming the owner's owner instead:
// the window would stand under the one it was handed to.
class Once_Exposed : public QObject {
  public:
    Once_Exposed(QWindow* owner, QWindow* window) : QObject(owner), window_(window) {
        owner->installEventFilter(this);
    }
    const QWindow* Window() const { return window_; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
            // After Qt has handled the expose, and once only.
            QMetaObject::invokeMethod(
                o,
                [window = window_, owner = o] {
                    if (window && window->transientParent() == owner)
                        Wayland_Hand_Owner_Over(window);
                },
                Qt::QueuedConnection);
            o->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QPointer<QWindow> window_;
};
}  // namespace

bool Wayland_Hand_Owner_Over(QWindow* window) {
    if (!QGuiApplication::platformName().startsWith("wayland") || !window->isVisible())
        return false;
    if (QWindow* owner = window->transientParent(); owner && !owner->isExposed()) {
        // Once for each window, however often it is handed over meanwhile.
        const QObjectList& waiting = owner->children();
        if (std::none_of(waiting.begin(), waiting.end(), [window](const QObject* o) {
                const auto* once = dynamic_cast<const Once_Exposed*>(o);
                return once && once->Window() == window;
            }))
            new Once_Exposed(owner, window);
        return true;
    }
    // Qt offers no public call for this: its platform window, hidden and
    // shown, makes a new surface with the owner Qt holds now.
    QPlatformWindow* surface = window->handle();
    if (!surface) return false;
    surface->setVisible(false);
    surface->setVisible(true);
    // Painted whole anew: the picture Qt has may still be held by the old
    // surface, and Qt then hands the new one nothing, which the compositor
    // never shows.
    if (QWidget* widget = Widget_Of(window)) widget->update();
    return true;
}

}  // namespace platform
