#pragma once
// How the program's windows stand: its dialogs in front of all its other
// windows until they close, its messages in front of the dialogs, and none of
// them in front of another application.
//
// On X11 the one thing every window manager honours alike is that a window
// stays above the one window it is transient for, as the window manager
// found it when it mapped the window, and goes with it when it is minimised.
// So each window of its own stands on the main window, and a click brings
// any of them in front of the others; every dialog stands on the window of
// its own the person used last, and every message on the dialog used last
// (window_model.h says it whole).  After every event that may change that
// (a window opens, closes, is used, minimised, or a window manager takes it
// in hand or starts anew) one reconciler compares how the windows stand with
// how they must, and maps again those that must stand on another window
// (map_again.h); where they stand so, it does nothing.  A click on a dialog
// also brings the others back, in their order, where another application's
// window came over them.  Elsewhere (a Wayland session with Qt's Wayland
// plugin and no X display, no display) the same owners are named on Qt's
// side, and the compositor keeps each window above its owner.
//
// A dialog or message also opens where it leaves every other dialog's title
// bar and what the windows keep in sight in view (keep_clear.h).
#include <functional>

#include "platform/stand_kind.h"

class QWidget;

namespace platform {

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
