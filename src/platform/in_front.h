#pragma once
// What stands in front of the program's windows until it closes: its
// dialogs and its message boxes.  On X11 such a window is made transient for
// the program's whole window group (WM_TRANSIENT_FOR set to the root window,
// as the window-manager conventions allow): the window manager then keeps it
// above every window of the program, whichever of them a person clicks or
// opens later, and below none of them; the newest of them opens on top.
// Qt names the owner only by a window of the program (and its own hidden
// leader window when there is none, which a window manager takes for no
// owner at all), so the root window is handed to it as a foreign window to
// name.  Elsewhere (no X server) nothing changes.
class QWidget;

namespace platform {

// Call before the window first shows: Qt writes the owner as it shows it.
void Keep_In_Front(QWidget* window);

// Raises a window that is already open above the program's others, minimised
// or not, and gives it the focus, as a click on it would.
void Bring_To_Front(QWidget* window);

}  // namespace platform
