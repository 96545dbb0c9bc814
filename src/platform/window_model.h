#pragma once
// The program's windows as a model, and how they must stand, worked out
// with no X server and no widgets.  The reconciler (stand_reconciler.h)
// fills the model from Qt and the X server after any event and brings the
// X server to what Plan_Stand says; where both agree, it does nothing.
//
// On X11 the one thing every window manager honours alike is that a window
// stays above the one it is transient for, as the window manager found it
// when it mapped the window, and goes with it when it is minimised.  So:
// - the main window stands alone, and each window of its own on the main
//   window, so that a click brings any of them in front of the others;
// - every dialog stands on the window of its own the person used last (the
//   front one), so that it is in front of them all, and a message on the
//   dialog the person used last (while every window is minimised, the one
//   used last of them: it comes back with them);
// - a dialog whose window is minimised goes with it and comes back with it
//   (a window manager may leave a message on the screen, and one that took
//   the windows over while they were minimised brings back only the window);
// - without the main window (after Exit), each window of its own left
//   stands alone, and so does a dialog left with no window: each a plain
//   window, listed by a panel.
// A window that must stand on another than it does is taken off the screen
// and mapped again, as window managers read the owner only as they map a
// window; so is one whose owner was mapped again, to come back above it,
// and one a new window manager took in hand.
#include <vector>

#include "platform/stand_kind.h"

namespace platform {

inline constexpr int kNone = -1;
// Stands on a window that is no longer open.
inline constexpr int kGone = -2;

// One window of the program, open (visible or minimised).  Windows are
// named by their place in the model.
struct Model_Window {
    Stand kind = Stand::Own;
    int opened = 0;  // when it opened: later ones higher
    int used = 0;    // when the person last activated it; 0 never
    bool minimised = false;
    bool mapped = false;   // on the screen or minimised, as the program asked
    bool managed = false;  // its window manager has it in hand (WM_STATE written)
    bool off = false;      // taken off by the program to be mapped again, and let go
    int on = kNone;        // the window it is transient for now
    bool listed = false;   // a plain window, which a panel lists
    bool anew = false;     // a new window manager took it in hand, in an order of its own
    bool back = false;     // came back from minimised since the last plan
};

struct Window_Model {
    std::vector<Model_Window> windows;
    int focus = kNone;             // the window of the program with the keys
    bool other_has_focus = false;  // another application has the keys
    int just_opened = kNone;       // a window that opened since the last plan
};

enum class Act {
    Keep,        // stands as it must
    Name_Owner,  // not on the screen: named, and the window manager reads it at the map
    Map_Again,   // on the screen: taken off, and mapped again once let go
    Wait,        // on the screen, not yet in its window manager's hand
    Map,         // taken off and let go: back on the screen
    Hold,        // taken off, its owner minimised: back once that comes back
    Restore,     // minimised, and the window it stands on came back: back with it
    Minimise,    // on the screen, and the window it stands on minimised: goes with it
};

struct Window_Plan {
    int on = kNone;       // the window it must stand on
    bool listed = false;  // a plain window: one that stands on none
    Act act = Act::Keep;
};

struct Stand_Plan {
    std::vector<Window_Plan> windows;  // in the model's order
    int focus = kNone;                 // the window to give the keys to; none: leave them
};

Stand_Plan Plan_Stand(const Window_Model& model);

}  // namespace platform
