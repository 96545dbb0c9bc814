#include "platform/wayland_owner.h"

#include <qpa/qplatformwindow.h>

#include <QGuiApplication>
#include <QWindow>

namespace platform {

bool Wayland_Hand_Owner_Over(QWindow* window) {
    if (!QGuiApplication::platformName().startsWith("wayland") || !window->isVisible())
        return false;
    // Qt offers no public call for this: its platform window, hidden and
    // shown, makes a new surface with the owner Qt holds now.
    QPlatformWindow* surface = window->handle();
    if (!surface) return false;
    surface->setVisible(false);
    surface->setVisible(true);
    return true;
}

}  // namespace platform
