// A Wayland session that offers an X display too (XWayland, as GNOME's and
// KDE's do), with Qt's Wayland plugin installed, so that Qt on its own would
// take Wayland: the program, started as such a session starts it, runs on
// the X display, where its dialogs stand in front of its windows of their
// own.  It runs beside a real compositor (tests/support/with_compositor.sh)
// and is driven from outside, as a person drives it: keys to the window the
// window manager made active, clicks where the X server shows a window.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>

#include "support/x_input.h"
#include "support/x_windows.h"

namespace {

using namespace test_support;

constexpr char kMainTitle[] = "Orvane Ulvard 4 Band Mobile two way radio Program Software.";
constexpr char kPromptTitle[] = "Operate Prompt";
constexpr char k5ToneTitle[] = "5 Tone Encode/Decode ";
constexpr char kPortTitle[] = "Communication Port Setup";

// The keys that open a menu item from the main window, once F10 has opened
// the first menu (File): Right walks the menu bar, Down the menu that opens.
const QStringList k5ToneKeys = {"Right", "Right", "Right", "Down", "Down", "Return"};
const QStringList kPortKeys = {"Right", "Right", "Right", "Right", "Right", "Right", "Return"};

// Ample on a loaded machine; it costs nothing when what is waited for comes
// early.
constexpr int kAmple_Ms = 60000;
// Keys that open nothing within this go again, up to that many times.
constexpr int kKey_Wait_Ms = 8000;
constexpr int kKey_Tries = 12;

bool Eventually(const std::function<bool()>& done) { return QTest::qWaitFor(done, kAmple_Ms); }

class Wayland_Session : public ::testing::Test {
  protected:
    void SetUp() override {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_SESSION_TYPE", "wayland");
        env.insert("WAYLAND_DISPLAY", env.value("RP_WAYLAND_DISPLAY"));
        ASSERT_FALSE(env.value("WAYLAND_DISPLAY").isEmpty()) << "no compositor to name";
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(RADIOPROG_PATH, {});
        ASSERT_TRUE(program_.waitForStarted(kAmple_Ms)) << program_.errorString().toStdString();
    }
    void TearDown() override {
        program_.kill();
        program_.waitForFinished(kAmple_Ms);
    }

    // The program's window of that title on the X display, once the window
    // manager shows it in its frame; 0 until then.
    xcb_window_t Shown(const char* title) const {
        constexpr std::uint32_t kNormalState = 1;
        for (const std::uint32_t w : X_Numbers(X_Root(), "_NET_CLIENT_LIST")) {
            const std::vector<std::uint32_t> pid = X_Numbers(w, "_NET_WM_PID");
            const std::vector<std::uint32_t> state = X_Numbers(w, "WM_STATE");
            if (!pid.empty() && pid[0] == program_.processId() &&
                X_Property(w, "_NET_WM_NAME") == title && !state.empty() &&
                state[0] == kNormalState && X_Numbers(w, "_NET_FRAME_EXTENTS").size() == 4)
                return w;
        }
        return 0;
    }

    xcb_window_t Wait_Shown(const char* title) const {
        xcb_window_t w = 0;
        const bool shown = Eventually(
            [&] { return (w = Shown(title)) != 0 || program_.state() == QProcess::NotRunning; });
        EXPECT_TRUE(shown && w) << title << " is not shown on the X display"
                                << (program_.state() == QProcess::NotRunning
                                        ? " (the program ended)"
                                        : " (the program runs elsewhere)");
        return w;
    }

    // Keys to w, once the window manager has made it active.
    static void Keys_To(xcb_window_t w, const QStringList& keys) {
        ASSERT_TRUE(Eventually([w] { return X_Active_Window() == w; }))
            << "the active window is " << X_Active_Window() << ", not " << w;
        ASSERT_TRUE(X_Input(QStringList{"key"} + keys));
    }

    // A menu of the program's is open on the X display.
    bool Menu_Open() const {
        const xcb_atom_t menus[] = {X_Atom("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU"),
                                    X_Atom("_NET_WM_WINDOW_TYPE_POPUP_MENU")};
        for (const auto& [w, at] : X_Shown_Tops()) {
            const std::vector<std::uint32_t> pid = X_Numbers(w, "_NET_WM_PID");
            if (pid.empty() || pid[0] != program_.processId()) continue;
            for (const std::uint32_t type : X_Numbers(w, "_NET_WM_WINDOW_TYPE"))
                if (std::find(std::begin(menus), std::end(menus), type) != std::end(menus))
                    return true;
        }
        return false;
    }

    // Opens the window of that title by keys to the main window, as a person
    // does: F10, and once the menu shows, the keys that walk to the item.
    // Without a serial port to open the program says so as it starts, in a
    // box that takes the keys, maybe only once the main window is up: Enter
    // answers it, and the keys go again.  Keys that came while it was
    // finishing its start-up may open nothing: they go again, after Escape
    // closes what they may have left open.  A busy machine loses keys now
    // and then: they go again after a short wait, many times, within an
    // ample time in all.
    xcb_window_t Open_By_Keys(xcb_window_t main, const QStringList& keys, const char* title) {
        for (int tries = 0; tries < kKey_Tries; ++tries) {
            Eventually([&] { return X_Active_Window() == main || Shown(kPromptTitle); });
            if (const xcb_window_t prompt = Shown(kPromptTitle)) {
                // Still there after a while, it gets Enter again, as a
                // person would press it again.
                Keys_To(prompt, {"Return"});
                (void)QTest::qWaitFor([&] { return !Shown(kPromptTitle); }, kKey_Wait_Ms);
                continue;
            }
            Keys_To(main, tries ? QStringList{"Escape", "Escape", "F10"} : QStringList{"F10"});
            if (HasFatalFailure()) return 0;
            if (QTest::qWaitFor([&] { return Menu_Open() || Shown(kPromptTitle); }, kKey_Wait_Ms) &&
                !Shown(kPromptTitle)) {
                EXPECT_TRUE(X_Input(QStringList{"key"} + keys));
                xcb_window_t w = 0;
                const bool came = QTest::qWaitFor(
                    [&] { return (w = Shown(title)) != 0 || Shown(kPromptTitle); }, kKey_Wait_Ms);
                if (came && w) return w;
            }
            std::cerr << "keys opened no " << title << ": " << Program_Windows() << "\n";
        }
        return Wait_Shown(title);
    }

    // What stands where on the X display, for a failure's message: every
    // window of the program, mapped or not, with its name and states, and
    // which has the keys.
    std::string Program_Windows() const {
        std::ostringstream out;
        // The active window by name, with what Shown() asks of it.
        const xcb_window_t active = X_Active_Window();
        const std::vector<std::uint32_t> active_state = X_Numbers(active, "WM_STATE");
        out << "active " << active << " \"" << X_Property(active, "_NET_WM_NAME").toStdString()
            << "\" WM_STATE " << (active_state.empty() ? -1 : int(active_state[0]))
            << (X_Numbers(active, "_NET_FRAME_EXTENTS").size() == 4 ? " framed" : " no frame")
            << ", input focus " << platform::x::Focus(X_Connection());
        QProcess search;
        search.start("xdotool", {"search", "--pid", QString::number(program_.processId())});
        search.waitForFinished(kAmple_Ms);
        for (const QByteArray& line : search.readAllStandardOutput().split('\n')) {
            const xcb_window_t w = line.toUInt();
            const QByteArray name = X_Property(w, "_NET_WM_NAME");
            if (!w || name.isEmpty()) continue;
            const std::vector<std::uint32_t> state = X_Numbers(w, "WM_STATE");
            out << "; " << w << " \"" << name.toStdString() << "\""
                << (platform::x::Viewable(X_Connection(), w) ? " viewable" : " not viewable")
                << " WM_STATE " << (state.empty() ? -1 : int(state[0]));
        }
        return out.str();
    }

    // A click on w's title bar where nothing covers it: the window manager
    // raises w and makes it active.
    static void Click_Title_Bar(xcb_window_t w) {
        const QRect frame = X_Frame(w);
        const int y = frame.top() + (X_Numbers(w, "_NET_FRAME_EXTENTS")[2] + 1) / 2;
        for (int x = frame.left() + frame.width() / 3; x < frame.right(); x += 20)
            if (X_Top_Window_At({x, y}) == X_Top_Window_Of(w)) {
                ASSERT_TRUE(X_Click({x, y}));
                ASSERT_TRUE(Eventually([w] { return X_Active_Window() == w; }));
                return;
            }
        FAIL() << "the title bar of " << w << " is covered";
    }

    // Nothing covers w: the X server shows it at its centre and corners.
    static bool In_Front(xcb_window_t w) {
        const QRect inside = X_Frame(w).adjusted(3, 3, -3, -3);
        const xcb_window_t top = X_Top_Window_Of(w);
        for (const QPoint p : {inside.center(), inside.topLeft(), inside.topRight(),
                               inside.bottomLeft(), inside.bottomRight()})
            if (X_Top_Window_At(p) != top) return false;
        return true;
    }

    QProcess program_;
};

TEST_F(Wayland_Session, TheProgramRunsOnTheXDisplayWithItsDialogsInFront) {
    const xcb_window_t main = Wait_Shown(kMainTitle);
    ASSERT_NE(main, 0u);
    const xcb_window_t tone5 = Open_By_Keys(main, k5ToneKeys, k5ToneTitle);
    ASSERT_NE(tone5, 0u);
    Click_Title_Bar(main);
    const xcb_window_t port = Open_By_Keys(main, kPortKeys, kPortTitle);
    ASSERT_NE(port, 0u);
    EXPECT_TRUE(Eventually([port] { return In_Front(port); }))
        << "the port dialog is covered as it opens";

    // The 5-tone window, clicked, comes up, and the dialog stays in front of it.
    ASSERT_TRUE(X_Frame(tone5).intersects(X_Frame(port)));
    Click_Title_Bar(tone5);
    EXPECT_TRUE(Eventually([port] { return In_Front(port); }))
        << "the 5-tone window covers the port dialog";
}

}  // namespace
