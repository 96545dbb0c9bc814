#include "platform/control_events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

constexpr const char* kHookName = "platform_event_hook";

class Event_Hook : public QObject {
  public:
    Event_Hook(QWidget* w, QEvent::Type type, std::function<bool(QEvent*)> act)
        : QObject(w), type_(type), act_(std::move(act)) {
        setObjectName(kHookName);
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

char32_t Typed_Char(const QKeyEvent& e) {
    if (e.key() == Qt::Key_Delete || e.key() == Qt::Key_Backspace) return 0;
    // Ctrl with a key is a shortcut; Ctrl with Alt is AltGr on some keyboards.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier) ||
        (mods & Qt::MetaModifier))
        return 0;
    const QList<uint> text = e.text().toUcs4();
    if (text.isEmpty() || !QChar::isPrint(text[0])) return 0;
    return text[0];
}

void Filter_Keys(QWidget* w, std::function<bool(char32_t)> accept) {
    new Event_Hook(w, QEvent::KeyPress, [accept = std::move(accept)](QEvent* e) {
        const char32_t ch = Typed_Char(*static_cast<QKeyEvent*>(e));
        return ch != 0 && !accept(ch);
    });
}

void Drop_Typing(QWidget* w) {
    Filter_Keys(w, [](char32_t) { return false; });
}

void On_Lost_Focus(QWidget* w, std::function<void()> handler) {
    new Event_Hook(w, QEvent::FocusOut, [handler = std::move(handler)](QEvent* e) {
        if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) handler();
        return false;
    });
}

void Drop_Hooks(QWidget* window) {
    for (QObject* hook : window->findChildren<QObject*>(kHookName)) delete hook;
}

}  // namespace platform
