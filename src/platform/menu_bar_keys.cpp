#include "platform/menu_bar_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace platform {
namespace {

// Held with Alt, these make a chord: a shortcut, not Alt alone.
constexpr Qt::KeyboardModifiers kChordKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier;

QAction* First_Takeable(const QList<QAction*>& actions, bool with_menu) {
    for (QAction* a : actions)
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() && (!with_menu || a->menu()))
            return a;
    return nullptr;
}

}  // namespace

Menu_Bar_Keys::Menu_Bar_Keys(QMainWindow* window) : QObject(window), window_(window) {
    // The keys go to the focus widget, deep inside a child window, so the
    // application's events are watched rather than the window's.
    qApp->installEventFilter(this);
    connect(Bar(), &QMenuBar::triggered, this, [this] { walking_ = false; });
}

QMenuBar* Menu_Bar_Keys::Bar() const { return window_->menuBar(); }

bool Menu_Bar_Keys::In_Window(QObject* watched) const {
    // The bar itself gets only the keys this class hands it.  A key that
    // comes to the window shows that it has the keys: Qt may not take it for
    // active where the X focus came back to it by a way Qt does not follow
    // (reverted to the pointer's window as a box closed).
    const auto* w = qobject_cast<const QWidget*>(watched);
    return w && w != Bar() && w->window() == window_ && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget();
}

bool Menu_Bar_Keys::Bar_Lit() {
    // The mouse, or a menu item taken, may have put the bar out meanwhile.
    if (walking_ && !Bar()->activeAction()) walking_ = false;
    return walking_ && !QApplication::activePopupWidget();
}

void Menu_Bar_Keys::Open() {
    if (Bar_Lit()) {  // the same keys put the lit bar out again
        Leave();
        return;
    }
    QAction* first = First_Takeable(Bar()->actions(), true);
    if (!first) return;
    walking_ = true;
    Bar()->setActiveAction(first);  // opens its menu
    if (QAction* item = First_Takeable(first->menu()->actions(), false))
        first->menu()->setActiveAction(item);
}

void Menu_Bar_Keys::Leave() {
    walking_ = false;
    Bar()->setActiveAction(nullptr);  // closes a menu still open
    // The bar would still take itself for open, with no item lit, and open
    // each menu the pointer passes over; its own Escape sets it at rest.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(Bar(), &escape);
}

bool Menu_Bar_Keys::Bar_Key(const QKeyEvent* key) {
    QAction* lit = Bar()->activeAction();
    switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // The bar moves its light, opening the menu of the item it
            // comes to, as it does from an open menu.
            QKeyEvent step(QEvent::KeyPress, key->key(), Qt::NoModifier);
            QCoreApplication::sendEvent(Bar(), &step);
            return true;
        }
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (QMenu* menu = lit->menu()) {
                Bar()->setActiveAction(nullptr);
                Bar()->setActiveAction(lit);
                if (QAction* item = First_Takeable(menu->actions(), false))
                    menu->setActiveAction(item);
            } else if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) {
                Leave();
                lit->trigger();
            }
            return true;
        case Qt::Key_Alt:
            if (!key->isAutoRepeat()) alt_alone_ = !(key->modifiers() & kChordKeys);
            return true;
        case Qt::Key_Escape:
        case Qt::Key_F10:
            Leave();
            return true;
        default:
            return true;  // nothing behind the lit bar takes a key
    }
}

bool Menu_Bar_Keys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!In_Window(watched)) break;
            if (key->key() == Qt::Key_Alt) return true;  // past the bar's own Alt handling
            if (Bar_Lit()) {
                key->accept();  // comes as a key press, for the bar; no shortcut fires
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (auto* menu = qobject_cast<QMenu*>(watched);
                menu && Bar()->actions().contains(menu->menuAction())) {
                // Escape in a menu of the bar leaves the bar, not only the menu.
                if (key->key() == Qt::Key_Escape) {
                    Leave();
                    return true;
                }
                // A key typed quickly after the one that closed the menu
                // may still come to it (the window system's grab lags
                // behind): it is for the bar.
                if (menu->isHidden() && Bar_Lit()) return Bar_Key(key);
            }
            if (key->key() != Qt::Key_Alt) alt_alone_ = false;
            if (!In_Window(watched)) break;
            if (Bar_Lit()) return Bar_Key(key);
            if (key->key() == Qt::Key_Alt) {
                if (!key->isAutoRepeat()) alt_alone_ = !(key->modifiers() & kChordKeys);
            } else if (key->key() == Qt::Key_F10 && !key->isAutoRepeat() &&
                       !(key->modifiers() & (kChordKeys | Qt::AltModifier))) {
                Open();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The window system's window sees the key before its widgets do.
            if (key->key() != Qt::Key_Alt || !alt_alone_ || !watched->isWidgetType()) break;
            alt_alone_ = false;
            if (!In_Window(watched) || (key->modifiers() & kChordKeys)) break;
            Open();
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: {
            // The mouse takes over; a click away from the bar puts it out.
            alt_alone_ = false;
            if (Bar_Lit() && watched != Bar()) Leave();
            walking_ = false;
            break;
        }
        case QEvent::WindowDeactivate:
            // Alt went with a window switch (Alt+Tab), or another window came up.
            if (watched != window_) break;
            alt_alone_ = false;
            if (Bar_Lit()) Leave();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace platform
