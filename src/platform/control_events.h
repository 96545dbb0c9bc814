#pragma once
// The control events the editors hang their handlers on, beyond Qt's own
// signals: a key filter that sees each typed character before the control
// does (and may drop it), and the loss of the focus.
#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

// The character code a key press types: 8 for Backspace, 13 for Enter, the
// control code for Ctrl with a letter, the character itself otherwise; 0 for
// keys that type no character (Delete, the arrows, Tab, function keys).
int Key_Ascii(const QKeyEvent& e);

// filter gets the code of every typed character before w handles it; a
// result of 0 drops the key.  Keys that type no character pass unseen, and so
// does text that arrives without typing (a paste from the context menu).
void Filter_Keys(QWidget* w, std::function<int(int key_ascii)> filter);

// Drops every typed character: a list whose value changes only by a choice.
void Drop_Typing(QWidget* w);

// handler runs whenever w loses the focus, except to its own context menu.
void On_Lost_Focus(QWidget* w, std::function<void()> handler);

}  // namespace platform
