#pragma once
// What the X server holds of a window, asked on the connection Qt opened:
// what the window manager made of it, which Qt's own flags do not always
// show (a compositing window manager keeps a minimised window mapped).
#include <xcb/xcb.h>

#include <QByteArray>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/x_connection.h"
#include "platform/x_requests.h"
#include "support/x_pixels.h"

namespace test_support {

inline xcb_connection_t* X_Connection() { return platform::X_Connection(); }

inline xcb_window_t X_Root() { return platform::x::Root(X_Connection()); }

inline xcb_atom_t X_Atom(const char* name) { return platform::x::Atom(X_Connection(), name); }

// A property's value as the X server holds it; empty where there is none.
inline QByteArray X_Property(xcb_window_t window, const char* name) {
    return platform::x::Property(X_Connection(), window, name);
}

// A property of 32-bit items: numbers, windows, atoms.
inline std::vector<std::uint32_t> X_Numbers(xcb_window_t window, const char* name) {
    return platform::x::Numbers(X_Connection(), window, name);
}

// The window the window manager has made active, 0 if none: it takes the
// keys it acts on (Alt+F4) from then on, which may be after the program
// got the focus.
inline xcb_window_t X_Active_Window() {
    const std::vector<std::uint32_t> active = X_Numbers(X_Root(), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active[0];
}

// The window that has the keys, as the X server says (0 none, 1 the
// window under the pointer), for a failure's message.
inline xcb_window_t X_Input_Focus() { return platform::x::Focus(X_Connection()); }

// A window the program made, shown or not: its id is one of those the X
// server handed to the program's connection.
inline bool X_Is_Own(xcb_window_t window) { return platform::x::Is_Own(X_Connection(), window); }

// The window manager offers that action for the window, as its title bar's
// buttons would ("_NET_WM_ACTION_MINIMIZE").
inline bool X_Allows(xcb_window_t window, const char* action) {
    const std::vector<std::uint32_t> actions = X_Numbers(window, "_NET_WM_ALLOWED_ACTIONS");
    return std::find(actions.begin(), actions.end(), X_Atom(action)) != actions.end();
}

// The window manager has the window in hand, shown or minimised: not
// withdrawn, as one is while the program takes it off the screen to show it
// again.
inline bool X_Is_Managed(xcb_window_t window) {
    constexpr std::uint32_t kNormalState = 1, kIconicState = 3;
    const std::vector<std::uint32_t> state = X_Numbers(window, "WM_STATE");
    return !state.empty() && (state[0] == kNormalState || state[0] == kIconicState);
}

// The window manager holds the window minimised (iconic), whether it keeps
// it mapped or not.
inline bool X_Is_Minimised(xcb_window_t window) {
    constexpr std::uint32_t kIconicState = 3;
    const std::vector<std::uint32_t> state = X_Numbers(window, "WM_STATE");
    return !state.empty() && state[0] == kIconicState;
}

// The window with the frame its window manager drew round it, on the
// screen, in Qt's pixels; empty if it is gone.
inline QRect X_Frame(xcb_window_t window) {
    return X_To_Qt(platform::x::Frame(X_Connection(), window));
}

// The title bar of a window's frame, as the window manager drew it, in Qt's
// pixels; empty where it drew none.
inline QRect X_Title_Bar(xcb_window_t window) {
    const QRect frame = X_Frame(window);
    const std::vector<std::uint32_t> e = X_Numbers(window, "_NET_FRAME_EXTENTS");
    if (frame.isEmpty() || e.size() != 4) return {};
    return QRect(frame.topLeft(), QSize(frame.width(), qRound(e[2] / X_Ratio())));
}

// The window manager's frame of a window: its ancestor that is a child of
// the root window (the window itself where it has no frame).
inline xcb_window_t X_Top_Window_Of(xcb_window_t window) {
    return platform::x::Top_Window_Of(X_Connection(), window);
}

// The child of the root window that the X server shows at a point of the
// screen (in Qt's pixels): the frame in front there, title bar included.
inline xcb_window_t X_Top_Window_At(QPoint global) {
    return platform::x::Top_Window_At(X_Connection(), X_Pixels(global));
}

// The children of the root window a person sees, front first, with where
// they stand in Qt's pixels: not those unmapped, nor a window manager's
// input-only ones (KWin keeps one round a frame, for its borders).
inline std::vector<std::pair<xcb_window_t, QRect>> X_Shown_Tops() {
    xcb_connection_t* c = X_Connection();
    const std::vector<xcb_window_t> stacked = platform::x::Stacking(c);
    std::vector<std::pair<xcb_window_t, QRect>> shown;
    for (auto top = stacked.rbegin(); top != stacked.rend(); ++top) {
        const platform::x::Reply_Of<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, *top), nullptr));
        if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE ||
            a->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const platform::x::Reply_Of<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, *top), nullptr));
        if (g)
            shown.emplace_back(*top, X_To_Qt(QRect(g->x, g->y, g->width + 2 * g->border_width,
                                                   g->height + 2 * g->border_width)));
    }
    return shown;
}

// Asks the window manager to close the window, as its close button does:
// the program gets the request as from its title bar.
inline void X_Close(xcb_window_t window) {
    constexpr std::uint32_t kFromAPager = 2;
    platform::x::Ask_Window_Manager(X_Connection(), window, "_NET_CLOSE_WINDOW",
                                    {XCB_CURRENT_TIME, kFromAPager, 0, 0, 0});
    xcb_flush(X_Connection());
}

// Asks the window manager to maximise the window or to give it back its
// size, as its title bar's button does.
inline void X_Maximise(xcb_window_t window, bool on) {
    constexpr std::uint32_t kRemove = 0, kAdd = 1, kFromAPager = 2;
    platform::x::Ask_Window_Manager(X_Connection(), window, "_NET_WM_STATE",
                                    {on ? kAdd : kRemove, X_Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                     X_Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromAPager, 0});
    xcb_flush(X_Connection());
}

// The window's list property (of atoms) holds that atom.
inline bool X_Lists(xcb_window_t window, const char* property, const char* atom) {
    const std::vector<std::uint32_t> list = X_Numbers(window, property);
    return std::find(list.begin(), list.end(), X_Atom(atom)) != list.end();
}

// The window manager has the window maximised both ways.
inline bool X_Is_Maximised(xcb_window_t window) {
    return X_Lists(window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT") &&
           X_Lists(window, "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_HORZ");
}

// The window is on the screen: mapped, its frame too.
inline bool X_Viewable(xcb_window_t window) {
    return platform::x::Viewable(X_Connection(), window);
}

}  // namespace test_support
