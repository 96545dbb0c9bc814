#pragma once
// The few X requests the program makes of the window manager's world that Qt
// has no call for, on the connection Qt opened.  Every reply is freed by its
// owner, and each atom is asked for once: an atom stays the same for the X
// server's life.
#include <xcb/xcb.h>

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace platform::x {

struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
// A reply of the X server, freed as it goes out of scope; empty on an error.
template <class Reply>
using Reply_Of = std::unique_ptr<Reply, Free>;

xcb_window_t Root(xcb_connection_t* c);

// Holds the X server for the requests made while it lives, so that they
// read one moment: no other client's request comes between them.
class Server_Held {
  public:
    explicit Server_Held(xcb_connection_t* c) : c_(c) { xcb_grab_server(c_); }
    ~Server_Held() {
        xcb_ungrab_server(c_);
        xcb_flush(c_);
    }
    Server_Held(const Server_Held&) = delete;
    Server_Held& operator=(const Server_Held&) = delete;

  private:
    xcb_connection_t* c_;
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name);

// A property's value as the X server holds it, of any type; empty where
// there is none.
QByteArray Property(xcb_connection_t* c, xcb_window_t w, const char* name);
// A property of 32-bit items: numbers, windows, atoms.
std::vector<std::uint32_t> Numbers(xcb_connection_t* c, xcb_window_t w, const char* name);
void Set_Numbers(xcb_connection_t* c, xcb_window_t w, const char* name, xcb_atom_t type,
                 const std::vector<std::uint32_t>& numbers);

// The window that has the keyboard focus, as the X server holds it.
xcb_window_t Focus(xcb_connection_t* c);

// Asks the window manager for something about w, as the conventions have
// a client ask it: a message of that type, with its five numbers, sent to
// the root window.
void Ask_Window_Manager(xcb_connection_t* c, xcb_window_t w, const char* type,
                        const std::array<std::uint32_t, 5>& data);

// Asks the window manager to give w the keys, as an application asks
// (_NET_ACTIVE_WINDOW), `time` being that of the last event the program
// read; with no window manager, gives them itself.
void Ask_Focus(xcb_connection_t* c, xcb_window_t w, xcb_timestamp_t time);

// A window manager runs: it holds the manager selection of the screen, or
// names a check window that names itself, as the conventions ask.
bool Window_Manager_Runs(xcb_connection_t* c);

// A window of this program: one of the ids the X server handed it.
bool Is_Own(xcb_connection_t* c, xcb_window_t w);

// Mapped, and its ancestors too.
bool Viewable(xcb_connection_t* c, xcb_window_t w);

// The window's own rectangle on the root window; empty if it is gone.
QRect Inside(xcb_connection_t* c, xcb_window_t w);

// The window with the frame its window manager says it drew round it
// (_NET_FRAME_EXTENTS), on the root window; empty if it is gone.
QRect Frame(xcb_connection_t* c, xcb_window_t w);

// The window manager's frame of a window: its ancestor that is a child of
// the root window (the window itself where it has none).
xcb_window_t Top_Window_Of(xcb_connection_t* c, xcb_window_t w);

// The children of the root window as the X server stacks them, the lowest
// first: the window managers' frames, whatever they tell of their order.
std::vector<xcb_window_t> Stacking(xcb_connection_t* c);

// Window w stands over window `under`: both on the screen, w's frame higher
// in the X server's order, and covering some of it.
bool Stands_Over(xcb_connection_t* c, xcb_window_t w, xcb_window_t under);

// The child of the root window that the X server shows at a point.
xcb_window_t Top_Window_At(xcb_connection_t* c, QPoint at);

}  // namespace platform::x
