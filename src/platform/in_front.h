#pragma once
// How the program's windows stand: its dialogs in front of all its other
// windows until they close, its messages in front of the dialogs, and none of
// them in front of another application.
//
// On X11 the one thing every window manager honours alike is that a window
// stays above the one window it is transient for, as the window manager
// found it when it mapped the window, and goes with it when it is minimised.
// So the program's windows form one chain of owners: the main window, each
// window of its own on the one opened before it, every dialog on the last of
// them, and every message on the dialog in front.  A click anywhere on the
// program then raises the chain from there up, and the dialogs stay on top.
// When a window of its own opens or closes under the dialogs, those that
// stood on another window are mapped again on the new last one.  A dialog
// whose window is minimised goes with it and comes back with it.  Elsewhere
// (a Wayland session with Qt's Wayland plugin, no display) a dialog is
// transient for the window it belongs to, and the system keeps it there.
//
// A dialog or message also opens where it leaves every other dialog's title
// bar and a running transfer's progress bar in sight (keep_clear.h).
class QWidget;

namespace platform {

enum class Stand { Dialog, Message };

// Call before the window first shows.  `owner` is the window it belongs to.
void Keep_In_Front(QWidget* window, QWidget* owner, Stand stand = Stand::Dialog);

// Raises a window that is already open above the program's others, minimised
// or not, and gives it the focus, as a click on it would.
void Bring_To_Front(QWidget* window);

// Names the window `window` is transient for (nullptr: none), also while it
// is on the screen, where Qt itself names it only as it shows a window; from
// then on the windows of the program are watched.
void Set_Owner(QWidget* window, QWidget* owner);

}  // namespace platform
