#pragma once
// The window manager held still, as a busy machine or a hung compositor
// holds it: its process group, which on_x_server.sh names, stopped and let
// go again.
#include <poll.h>
#include <signal.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/x_requests.h"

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

// Holds the window manager `wm` still for `ms` from a thread of its own,
// while the caller's goes on, and lets it go at the latest as this ends.
class Held_Still {
  public:
    Held_Still(pid_t wm, int ms)
        : thread_([this, wm, ms] {
              xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
              const bool stopped = Stop_Window_Manager(wm, probe);
              stopped_ = stopped;
              std::this_thread::sleep_for(std::chrono::milliseconds(stopped ? ms : 0));
              ::kill(-wm, SIGCONT);
              xcb_disconnect(probe);
              done_ = true;
          }) {}
    ~Held_Still() { thread_.join(); }
    Held_Still(const Held_Still&) = delete;
    Held_Still& operator=(const Held_Still&) = delete;
    bool Done() const { return done_; }
    // Stopped now, and not yet let go.
    bool Stopped() const { return stopped_ && !done_; }

  private:
    std::atomic<bool> done_{false};
    std::atomic<bool> stopped_{false};
    std::thread thread_;
};

// How long the window manager took to answer, in ms, or -1 where it
// answered nothing within `wait_ms`: the X server hands it the new size
// asked for a window not yet shown, and each one here passes that on at
// once.  It takes its events in order, so once it answers it has acted on
// all that came before.  One stopped, gone or hung answers nothing, and no
// click or request comes to anything meanwhile.
inline int Window_Manager_Answer_Ms(int wait_ms) {
    constexpr std::uint16_t kAsked = 3;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return -1;
    }
    const xcb_window_t asking = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, asking, platform::x::Root(c), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::uint32_t size[] = {kAsked, kAsked};
    xcb_configure_window(c, asking, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    using namespace std::chrono;
    const auto start = steady_clock::now();
    int took = -1;
    while (took < 0 && steady_clock::now() - start < milliseconds(wait_ms)) {
        const platform::x::Reply_Of<xcb_get_geometry_reply_t> now(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, asking), nullptr));
        if (now && now->width == kAsked)
            took = int(duration_cast<milliseconds>(steady_clock::now() - start).count());
        else
            std::this_thread::sleep_for(milliseconds(20));
    }
    xcb_destroy_window(c, asking);
    xcb_disconnect(c);
    return took;
}

// Whether the window manager still answers, for a failure's message.
inline std::string Window_Manager_Answers() {
    constexpr int kWait_Ms = 5000;
    const int took = Window_Manager_Answer_Ms(kWait_Ms);
    return took >= 0 ? "the window manager answers (in " + std::to_string(took) + " ms)"
                     : "the window manager answered nothing in " + std::to_string(kWait_Ms / 1000) +
                           " s";
}

}  // namespace test_support
