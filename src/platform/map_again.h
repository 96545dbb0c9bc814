#pragma once
// Takes the program's windows off the screen and maps them again, as window
// managers read a window's owner and type only as they map it, and follows
// what the X server tells of the window manager's hand on them: which it
// holds (WM_STATE written), which it has let go, and when a window manager
// comes or goes.  Nothing waits on the window manager: each of these comes
// as an X event, and `changed` runs (queued) after each.
#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/x_connection.h"

namespace platform {

class Map_Again : public QAbstractNativeEventFilter {
  public:
    explicit Map_Again(std::function<void()> changed) : changed_(std::move(changed)) {}

    // Its window manager has it in hand: framed, and WM_STATE written.
    bool Managed(xcb_window_t id) const;
    // Taken off the screen by the program, not yet back.
    bool Off(xcb_window_t id) const { return off_.contains(id); }
    // Taken off and let go by its window manager: it may be mapped again.
    bool Let_Go(xcb_window_t id) const;
    // A window manager came since the window was last mapped: it stacked
    // the windows in an order of its own.
    bool Anew(xcb_window_t id) const { return anew_.contains(id); }

    // Takes w off the screen (withdrawn as the conventions say: unmapped,
    // and the root told so), keeping what the window manager held of it.
    void Take_Off(QWindow* w);
    // Maps a window let go again, as it was: maximised, where it was, and
    // taking no focus by itself.
    void Map(QWindow* w);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

  private:
    void Changed();
    void Window_Manager_Changed();

    struct Held {
        Qt::WindowStates states;
        QPoint at;  // its frame's corner
        bool let_go = false;
    };
    std::function<void()> changed_;
    bool queued_ = false;
    std::map<xcb_window_t, Held> off_;
    std::set<xcb_window_t> known_;    // framed once at least
    std::set<xcb_window_t> framed_;   // in a window manager's frame
    std::set<xcb_window_t> managed_;  // WM_STATE written since it was framed
    std::set<xcb_window_t> anew_;     // framed by a window manager that came since
};

}  // namespace platform
