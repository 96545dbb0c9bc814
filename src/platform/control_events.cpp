#include "platform/control_events.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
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

using Char_Map = std::function<char32_t(char32_t)>;

// Puts text into a box as typing it would: each character through the map,
// inserted on its own, so that the box's change handler sees each step.
// A handler may open a message box, in whose loop the box may go.
void Type_Text(QLineEdit* edit, const QString& text, const Char_Map& map) {
    const QPointer<QLineEdit> alive(edit);
    const Char_Map keep = map;  // the map goes with its box
    for (const char32_t ch : text.toUcs4()) {
        if (!alive) return;
        if (!QChar::isPrint(ch)) continue;  // a line end or a tab types no character
        if (const char32_t to = keep(ch)) alive->insert(QString::fromUcs4(&to, 1));
    }
}

// An input method's commit: what it replaces goes, the committed text is
// typed in, and the text it goes on composing is shown after it.
void Commit_As_Typed(QLineEdit* edit, const QInputMethodEvent& im, const Char_Map& map) {
    const QPointer<QLineEdit> alive(edit);
    if (im.replacementLength() != 0) {
        QInputMethodEvent cut;
        cut.setCommitString({}, im.replacementStart(), im.replacementLength());
        QCoreApplication::sendEvent(edit, &cut);
    }
    Type_Text(edit, im.commitString(), map);
    if (!alive) return;
    QInputMethodEvent rest(im.preeditString(), im.attributes());
    QCoreApplication::sendEvent(edit, &rest);
}

// The Paste item of a line edit's own menu: named so by newer Qt, known by
// its text (and the shortcut after a tab) before.
QAction* Paste_Action(const QMenu* menu) {
    const QString text = QLineEdit::tr("&Paste");
    for (QAction* a : menu->actions())
        if (a->objectName() == "edit-paste" || a->text() == text ||
            a->text().startsWith(text + '\t'))
            return a;
    return nullptr;
}

// The filter of Map_Keys.  The list's text box gets its mouse and drops
// itself, and a list makes a new one each time it becomes editable: the
// hook watches every child of w as well.
class Key_Map : public QObject {
  public:
    Key_Map(QWidget* w, Char_Map map) : QObject(w), w_(w), map_(std::move(map)) {
        w->installEventFilter(this);
        for (QLineEdit* edit : w->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            edit->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == w_ && e->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(e)->child();
            if (child->isWidgetType()) child->installEventFilter(this);
            return false;
        }
        QLineEdit* edit = Edit();
        if (watched != w_ && watched != edit) return false;
        const bool editable = edit && !edit->isReadOnly();
        switch (e->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(e);
                if (const char32_t ch = Typed_Char(*key)) {
                    const char32_t to = map_(ch);
                    if (to == ch) return false;
                    if (to && editable) edit->insert(QString::fromUcs4(&to, 1));
                    return true;
                }
                if (!editable || !key->matches(QKeySequence::Paste)) return false;
                Type_Text(edit, QGuiApplication::clipboard()->text(), map_);
                return true;
            }
            case QEvent::ContextMenu:
                if (!edit || w_->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
                Context_Menu(edit, static_cast<QContextMenuEvent*>(e)->globalPos());
                return true;
            case QEvent::MouseButtonRelease: {
                // X11's paste of the selection with the middle button, at
                // the point the press put the cursor.
                const auto* m = static_cast<QMouseEvent*>(e);
                if (watched != edit || !editable || m->button() != Qt::MiddleButton ||
                    !QGuiApplication::clipboard()->supportsSelection() ||
                    !edit->rect().contains(m->position().toPoint()))
                    return false;
                edit->deselect();
                Type_Text(edit, QGuiApplication::clipboard()->text(QClipboard::Selection), map_);
                return true;
            }
            case QEvent::InputMethod: {
                // Text an input method commits goes in as if typed; what it
                // is still composing passes on.
                const auto* im = static_cast<QInputMethodEvent*>(e);
                if (!edit || im->commitString().isEmpty()) return false;
                if (editable) Commit_As_Typed(edit, *im, map_);
                return true;
            }
            case QEvent::DragEnter:
                e->ignore();
                return true;
            default:
                return false;
        }
    }

  private:
    QLineEdit* Edit() const {
        if (auto* combo = qobject_cast<QComboBox*>(w_)) return combo->lineEdit();
        return qobject_cast<QLineEdit*>(w_);
    }

    // The box's own menu, its Paste typing the clipboard in.
    void Context_Menu(QLineEdit* edit, const QPoint& at) {
        QMenu* menu = edit->createStandardContextMenu();
        if (QAction* paste = Paste_Action(menu)) {
            QObject::disconnect(paste, nullptr, edit, nullptr);
            QObject::connect(paste, &QAction::triggered, edit, [edit, map = map_] {
                Type_Text(edit, QGuiApplication::clipboard()->text(), map);
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    QWidget* w_;
    Char_Map map_;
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

void Map_Keys(QWidget* w, std::function<char32_t(char32_t)> map) { new Key_Map(w, std::move(map)); }

void Filter_Keys(QWidget* w, std::function<bool(char32_t)> accept) {
    Map_Keys(w, [accept = std::move(accept)](char32_t ch) { return accept(ch) ? ch : 0; });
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

void On_Escape(QWidget* w, std::function<void()> handler) {
    new Event_Hook(w, QEvent::KeyPress, [handler = std::move(handler)](QEvent* e) {
        if (!static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel)) return false;
        handler();
        return true;
    });
}

void Drop_Hooks(QWidget* window) {
    for (QObject* hook : window->findChildren<QObject*>(kHookName)) delete hook;
}

}  // namespace platform
