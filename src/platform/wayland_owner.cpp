#include "platform/wayland_owner.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace platform {

void Wayland_Hand_Owner_Over(QWindow* window) {
    if (!QGuiApplication::platformName().startsWith("wayland") || !window->isVisible()) return;
    // Qt offers no public call for this: its platform window, hidden and
    // shown, makes a new surface with the owner Qt holds now.
    if (QPlatformWindow* surface = window->handle()) {
        surface->setVisible(false);
        surface->setVisible(true);
    }
}

}  // namespace platform
