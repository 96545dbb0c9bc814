#pragma once
// What kind of window of the program a window is, which says how it stands.
class QWidget;

namespace platform {

enum class Stand {
    Alone,    // on no other window: the main window
    Own,      // a window of its own, on the main window
    Dialog,   // in front of the program's windows until it closes
    Message,  // in front of the dialog it belongs to
};

// The kind a window was given; none for a window the program never gave one.
void Set_Stand(QWidget* window, Stand stand);
bool Has_Stand(const QWidget* window);
Stand Stand_Of(const QWidget* window);

// Windows stand on windows of the kinds before theirs.
inline int Rank(Stand s) { return int(s); }

inline bool Is_Base(Stand s) { return s == Stand::Alone || s == Stand::Own; }

}  // namespace platform
