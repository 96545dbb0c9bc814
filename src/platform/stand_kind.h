#pragma once
// What kind of window of the program a window is, which says how it stands.

namespace platform {

enum class Stand {
    Alone,    // on no other window: the main window
    Own,      // a window of its own, on the main window
    Dialog,   // in front of the program's windows until it closes
    Message,  // in front of the dialog it belongs to
};

// Windows stand on windows of the kinds before theirs.
inline int Rank(Stand s) { return int(s); }

inline bool Is_Base(Stand s) { return s == Stand::Alone || s == Stand::Own; }

}  // namespace platform
