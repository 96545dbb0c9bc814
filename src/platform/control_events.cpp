#include "platform/control_events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

class Event_Hook : public QObject {
  public:
    Event_Hook(QWidget* w, QEvent::Type type, std::function<bool(QEvent*)> act)
        : QObject(w), type_(type), act_(std::move(act)) {
        w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == type_) return act_(e);
        return QObject::eventFilter(watched, e);
    }

  private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> act_;
};

}  // namespace

int Key_Ascii(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return 0;
        default:
            break;
    }
    const Qt::KeyboardModifiers mods = e.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && e.key() >= Qt::Key_A &&
        e.key() <= Qt::Key_Z)
        return e.key() - Qt::Key_A + 1;
    const QString text = e.text();
    if (text.isEmpty() || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F) return 0;
    return text[0].unicode();
}

void Filter_Keys(QWidget* w, std::function<int(int)> filter) {
    new Event_Hook(w, QEvent::KeyPress, [filter = std::move(filter)](QEvent* e) {
        const int code = Key_Ascii(*static_cast<QKeyEvent*>(e));
        return code != 0 && filter(code) == 0;
    });
}

void Drop_Typing(QWidget* w) {
    Filter_Keys(w, [](int) { return 0; });
}

void On_Lost_Focus(QWidget* w, std::function<void()> handler) {
    new Event_Hook(w, QEvent::FocusOut, [handler = std::move(handler)](QEvent* e) {
        if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) handler();
        return false;
    });
}

}  // namespace platform
