#pragma once
// What a taskbar or a title bar's buttons ask the window manager for a
// window, through the X server as they do: the window manager does it in its
// own time, or not at all where it does not offer it.
#include <xcb/xcb.h>

#include <array>
#include <cstdint>

#include "support/x_windows.h"

namespace desktop {

// A request about `window` to the window manager, from a pager or a taskbar
// (source 2).
inline void Ask_Window_Manager(xcb_window_t window, const char* request,
                               std::array<std::uint32_t, 4> data) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = test_support::X_Atom(request);
    e.data.data32[0] = data[0];
    e.data.data32[1] = data[1];
    e.data.data32[2] = data[2];
    e.data.data32[3] = data[3];
    xcb_connection_t* c = test_support::X_Connection();
    xcb_send_event(c, false, test_support::X_Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

// The close button of its title bar, or a taskbar's Close.
inline void Ask_Close(xcb_window_t window) {
    Ask_Window_Manager(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0});
}

// The maximise button of its title bar.
inline void Ask_Maximise(xcb_window_t window) {
    constexpr std::uint32_t kAdd = 1;
    Ask_Window_Manager(window, "_NET_WM_STATE",
                       {kAdd, test_support::X_Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                        test_support::X_Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
}

}  // namespace desktop
