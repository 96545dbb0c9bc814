#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <optional>

namespace platform {
namespace {
std::optional<Screen_Px> g_override;
}

Screen_Px Screen_Size() {
    if (g_override) return *g_override;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize s = screen->size();
    return {s.width(), s.height()};
}

QRect Screen_Rect(const QWidget* on) {
    if (g_override) return {0, 0, g_override->width, g_override->height};
    const QScreen* screen = on ? on->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

ScopedScreenSize::ScopedScreenSize(Screen_Px size) { g_override = size; }
ScopedScreenSize::~ScopedScreenSize() { g_override.reset(); }

}  // namespace platform
