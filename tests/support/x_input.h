#pragma once
// The mouse and keyboard as a person's reach the program on a desktop:
// through the X server (xdotool, which uses its XTest extension), so that the
// window manager sees them too and raises, focuses and closes windows as it
// does for a person.  Input that Qt makes up itself never reaches the window
// manager.  The program handles none of its events while the input goes in,
// so what one call sends arrives together, queued.
#include <QCoreApplication>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace test_support {

inline bool X_Input(const QStringList& args) {
    QCoreApplication::processEvents();  // moves and shows the program asked for go out first
    return QProcess::execute("xdotool", args) == 0;
}

// The X server takes one client's requests in order, so a click after this
// lands there; --sync would wait for a motion that never comes when the
// pointer is there already.
inline QStringList X_Pointer_To(QPoint global) {
    return {"mousemove", QString::number(global.x()), QString::number(global.y())};
}

inline bool X_Click(QPoint global) {
    return X_Input(X_Pointer_To(global) + QStringList{"click", "1"});
}

// A click on the middle of w: it reaches w only if nothing covers it there.
inline bool X_Click_Widget(const QWidget* w) { return X_Click(w->mapToGlobal(w->rect().center())); }

// Keys as xdotool names them ("Escape", "F10"), to the window with the focus.
inline bool X_Key(const QString& keys) { return X_Input({"key", keys}); }

}  // namespace test_support
