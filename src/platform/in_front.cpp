#include "platform/in_front.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// The screen's root window, for Qt to name as the owner; nullptr off X11.
QWindow* Root_Window() {
    static QWindow* const root = []() -> QWindow* {
        if (QGuiApplication::platformName() != "xcb") return nullptr;
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c) return nullptr;
        return QWindow::fromWinId(xcb_setup_roots_iterator(xcb_get_setup(c)).data->root);
    }();
    return root;
}

}  // namespace

void Keep_In_Front(QWidget* window) {
    QWindow* root = Root_Window();
    if (!root || !window || !window->isWindow()) return;
    window->winId();  // its window, to name the owner on
    window->windowHandle()->setTransientParent(root);
}

void Bring_To_Front(QWidget* window) {
    // The window manager gives a dialog a minimise button all the same.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

}  // namespace platform
