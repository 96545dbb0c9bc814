#pragma once
// The X connection Qt opened, through which the platform layer tells the
// window manager what Qt offers no call for; nullptr where the program does
// not run on X11 (a Wayland plugin, offscreen).
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>

namespace platform {

inline xcb_connection_t* X_Connection() {
    if (QGuiApplication::platformName() != "xcb") return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace platform
