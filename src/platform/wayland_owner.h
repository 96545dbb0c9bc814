#pragma once
// A new owner for a window already shown, handed to a Wayland compositor.
// Qt tells the compositor a window's owner only as it makes the window's
// surface (Qt 6.4), so the surface is made afresh; the widget stays shown
// and keeps all it had.  Nothing happens on other platforms.  True when it
// was made afresh: what stands on it must be too, as the compositor lets go
// of a window's owned windows with its surface.  Where the owner is still
// opening, the surface is made afresh once the owner is on the screen.
class QWindow;

namespace platform {

bool Wayland_Hand_Owner_Over(QWindow* window);

}  // namespace platform
