#pragma once
// The window manager held still, as a busy machine or a hung compositor
// holds it: its process group, which on_x_server.sh names, stopped and let
// go again.
#include <poll.h>
#include <signal.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace test_support {

// The window manager's process group; 0 where no on_x_server.sh named it.
inline pid_t Window_Manager() {
    const char* group = std::getenv("RP_WM_GROUP");
    return group ? pid_t(std::atoi(group)) : 0;
}

// Whether the X server answers `c` within `ms`.  A window manager stopped
// while it holds the server (a grab, as it takes a window in hand) holds
// every client with it, which no program can help.
inline bool Answers(xcb_connection_t* c, int ms) {
    const xcb_get_input_focus_cookie_t asked = xcb_get_input_focus(c);
    xcb_flush(c);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(c, asked.sequence, &reply, &error)) {
            std::free(reply);
            std::free(error);
            return true;
        }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, 10);
    }
    xcb_discard_reply(c, asked.sequence);
    return false;
}

// Stops the window manager `wm` at a moment it does not hold the X server,
// as `probe`, a connection of the caller's own, tells: the program's
// connection may wait on the server meanwhile, so call this off its
// thread.  False where it held the server at every try (it runs then).
inline bool Stop_Window_Manager(pid_t wm, xcb_connection_t* probe) {
    for (int tries = 0; tries < 50; ++tries) {
        ::kill(-wm, SIGSTOP);
        if (xcb_connection_has_error(probe) || Answers(probe, 200)) return true;
        ::kill(-wm, SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace test_support
