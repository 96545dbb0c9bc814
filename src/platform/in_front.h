#pragma once
// How the program's windows stand: its dialogs in front of all its other
// windows until they close, its messages in front of the dialogs, and none of
// them in front of another application.
//
// On X11 the one thing every window manager honours alike is that a window
// stays above the one window it is transient for, as the window manager
// found it when it mapped the window, and goes with it when it is minimised.
// So the program's windows form one chain of owners: the window that stands
// alone (the main window), each window of its own on the one opened before
// it, every dialog on the last of them, and every message on the dialog in
// front.  A click anywhere on the program then raises the chain from there
// up, and the dialogs stay on top; a click on a dialog brings the others back
// too, in their order, where another application's window came over them.
// When a window of its own opens or closes under the dialogs, those that
// stood on another window are mapped again on the new last one: each goes
// off the screen and comes back once the window manager has let it go, as
// the X server tells, so the program never waits on the window manager; the
// focus stays where it was.  A dialog whose window is minimised goes with it
// and comes back with it.  Elsewhere (a Wayland session with Qt's Wayland
// plugin and no X display, no display) the same chain of owners is named on
// Qt's side, and the compositor keeps each window above its owner; Qt hands
// it a window's owner as it shows the window.
//
// A dialog or message also opens where it leaves every other dialog's title
// bar and what the windows keep in sight in view (keep_clear.h).
#include <functional>

class QWidget;

namespace platform {

enum class Stand {
    Alone,    // on no other window: the main window
    Own,      // a window of its own, on the window opened before it
    Dialog,   // in front of the program's windows until it closes
    Message,  // in front of the dialogs
};

// Call before the window first shows.  `owner` is the window it belongs to:
// a dialog's or message's, or a window of its own's (the main window).
void Stand_As(QWidget* window, Stand stand, QWidget* owner = nullptr);

// What of `window` a dialog opening later must leave in sight: `part`, as a
// title bar (the menu bar); or, given `running`, while that says so and
// above all else (a running transfer's progress bar).
void Keep_In_Sight(QWidget* window, QWidget* part, std::function<bool()> running = {});

// Raises a window that is already open above the program's others, minimised
// or not, and gives it the focus, as a click on it would.
void Bring_To_Front(QWidget* window);

// `gone` closes for good (the main window at Exit): the first window of its
// own left stands alone in its place, a plain window that a panel lists, and
// every window left is in sight, not minimised.
void Stand_Without(QWidget* gone);

}  // namespace platform
