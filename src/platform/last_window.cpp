#include "platform/last_window.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {
namespace {

bool Is_Window(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && type != Qt::Popup && type != Qt::ToolTip;
}

}  // namespace

Last_Window_Ends::Last_Window_Ends(QObject* owner)
    : QObject(owner), qt_rule_(QApplication::quitOnLastWindowClosed()) {
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
}

Last_Window_Ends::~Last_Window_Ends() { QApplication::setQuitOnLastWindowClosed(qt_rule_); }

bool Last_Window_Ends::eventFilter(QObject* watched, QEvent* event) {
    // A window that closes or is destroyed hides first.
    if (event->type() == QEvent::Hide && !check_due_ && watched->isWidgetType() &&
        Is_Window(static_cast<QWidget*>(watched))) {
        check_due_ = true;
        QMetaObject::invokeMethod(this, &Last_Window_Ends::Check, Qt::QueuedConnection);
    }
    return false;
}

void Last_Window_Ends::Check() {
    check_due_ = false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (Is_Window(w) && w->isVisible()) return;
    // Closes the menus left open, then leaves the loop; outside the loop
    // (before it starts, in a test) it does nothing.
    QCoreApplication::quit();
}

}  // namespace platform
