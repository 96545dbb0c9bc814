#pragma once
// Qt's pixels and the X server's: under a scale factor (QT_SCALE_FACTOR) one
// of Qt's is several of the server's, and what goes to the server or comes
// from it is turned from one to the other.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace test_support {

inline qreal X_Ratio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

// A point of the screen as Qt gives it, in the X server's pixels.
inline QPoint X_Pixels(QPoint global) { return (QPointF(global) * X_Ratio()).toPoint(); }

// A rectangle of the X server's, in Qt's pixels.
inline QRect X_To_Qt(const QRect& r) {
    const qreal ratio = X_Ratio();
    return QRectF(QPointF(r.topLeft()) / ratio, QSizeF(r.size()) / ratio).toAlignedRect();
}

}  // namespace test_support
