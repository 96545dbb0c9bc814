#pragma once
// The control events the editors hang their handlers on, beyond Qt's own
// signals: a key filter that sees each typed character before the control
// does (and may drop it), and the loss of the focus.
#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

// The character a key press types into a box, the one question every key
// filter asks; 0 when the key is no character for a filter to judge: keys
// that edit or move (Backspace, Delete, which under X11 carries U+007F, the
// arrows, Home, End, Tab, Enter, Escape) and shortcuts (Ctrl+C, Ctrl+V,
// Ctrl+A) keep their usual work whatever the filter would say.
char32_t Typed_Char(const QKeyEvent& e);

// map sees every character typed into w (Typed_Char) before w does and gives
// the character that goes in, or 0 to drop it.  Other keys pass unseen.  A
// paste (Ctrl+V, Shift+Insert, the context menu's Paste, the middle button)
// and the text an input method commits go in as if their characters were
// typed one by one: through map, and through the box's own change handler
// after each.  A drop is refused.  w is a line edit, or a list whose text
// box may come and go.
void Map_Keys(QWidget* w, std::function<char32_t(char32_t ch)> map);

// Map_Keys that keeps a character accept takes and drops the others.
void Filter_Keys(QWidget* w, std::function<bool(char32_t ch)> accept);

// Drops every typed character: a list whose value changes only by a choice.
void Drop_Typing(QWidget* w);

// handler runs whenever w loses the focus, except to its own context menu.
void On_Lost_Focus(QWidget* w, std::function<void()> handler);

// handler runs in place of Escape pressed in w, or in a control inside it
// that does not take Escape itself: a cell's floating editor closes without
// storing, a dialog closes as by Cancel.  A list's open popup takes its own
// Escape first.
void On_Escape(QWidget* w, std::function<void()> handler);

// Takes away the On_Lost_Focus and On_Escape handlers of the controls of
// window.  Its destructor calls it first: the handlers call into the window,
// which goes before its controls do, and a control that gives up the focus
// as it goes must not check, tell or refocus anything.  (The key maps need no such
// care: no key reaches a window that is being destroyed.)
void Drop_Hooks(QWidget* window);

}  // namespace platform
