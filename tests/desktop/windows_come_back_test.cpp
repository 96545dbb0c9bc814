// The program's windows come back as a person expects: a click on any dialog
// brings every dialog back in front of another program; a window of its own
// opening over dialogs holds nothing up, even while the window manager
// stands still, and leaves the keys on it; a dialog minimised with its
// window stays with it; after Exit every window left is in sight.
#include <signal.h>
#include <xcb/xcb.h>

#include <QScreen>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "platform/frame_keep.h"
#include "support/other_app.h"
#include "support/wm_stop.h"
#include "support/x_windows.h"

namespace desktop {
namespace {

using Windows_Come_Back = Desktop;

// The three dialogs a person may have up at once: the port dialog, a
// write, an Open dialog.
const Menu_Dialog kThree[] = {{"proc_setup", "Form_setup"},
                              {"Prog_write", "Form_Comm_Write"},
                              {"File_Open", "Form_open_chann"}};

// At the middle of `d` the X server shows one of `dialogs`: d stands under
// no other window, or only under another dialog (on a small screen they
// overlap).
bool Among_Them_In_Front(const QWidget* d, const std::vector<QWidget*>& dialogs) {
    const QWidget* at = QApplication::widgetAt(d->mapToGlobal(d->rect().center()));
    return at && std::find(dialogs.begin(), dialogs.end(), at->window()) != dialogs.end();
}

TEST_F(Windows_Come_Back, AClickOnAnyDialogBringsEveryDialogBack) {
    test_support::Other_App other;
    ASSERT_TRUE(other.Shown());
    std::vector<QWidget*> dialogs;
    for (const Menu_Dialog& d : kThree) {
        Menu(d.item);
        dialogs.push_back(Shown_Dialog(d.dialog));
        ASSERT_NE(dialogs.back(), nullptr) << d.dialog;
    }
    int clicks = 0;
    for (const QWidget* covered : dialogs)
        for (const QWidget* clicked : dialogs) {
            if (clicked == covered) continue;
            SCOPED_TRACE(clicked->objectName().toStdString() + " clicked, " +
                         covered->objectName().toStdString() + " under another program");
            // On the screen whole, off its panels: a window manager keeps a window there.
            ASSERT_TRUE(other.Move_Over(covered->frameGeometry()
                                            .adjusted(-20, -20, 20, 20)
                                            .intersected(win->screen()->availableGeometry())));
            ASSERT_TRUE(other.Activate());
            ASSERT_TRUE(Eventually([covered] {
                return QApplication::widgetAt(covered->mapToGlobal(covered->rect().center())) ==
                       nullptr;
            }));
            if (!Quiet_Point(clicked)) continue;  // the other program covers it too
            Click_Quietly(clicked);
            ++clicks;
            // Each is back, under no window of the program but a dialog.
            for (const QWidget* d : dialogs)
                EXPECT_TRUE(Eventually([&] { return Among_Them_In_Front(d, dialogs); }))
                    << d->objectName().toStdString() << " stays under " << Shown_At_Centre(d);
        }
    EXPECT_GT(clicks, 0) << "the other program covered every dialog clicked";
}

// How long the calling thread has waited for a processor, in ms.  On a
// busy machine the event loop stands still for want of one, which is not
// the program holding itself up.
qint64 Waited_For_A_Processor_Ms() {
    std::ifstream stat("/proc/thread-self/schedstat");
    unsigned long long ran = 0, waited = 0;
    return stat >> ran >> waited ? qint64(waited / 1000000) : 0;
}

// Stops the window manager `wm` for `ms`, at a moment it does not hold the
// X server, and lets it go again on a thread of its own: the test's thread
// is the program's, which may wait on the X server meanwhile.  Returns the
// longest the event loop stood still while the window manager did, besides
// any time it waited for a processor.
qint64 Stall_While_Standing_Still(pid_t wm, int ms) {
    using Clock = std::chrono::steady_clock;
    std::atomic<bool> done{false};
    bool stopped = false;
    Clock::time_point from, to;  // the stopper's, read once it is done
    std::thread stopper([&] {
        xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
        stopped = test_support::Stop_Window_Manager(wm, probe);
        from = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        to = Clock::now();
        ::kill(-wm, SIGCONT);
        xcb_disconnect(probe);
        done = true;
    });
    struct Gap {
        Clock::time_point begin, end;
        qint64 waited;
    };
    std::vector<Gap> gaps;
    Clock::time_point last = Clock::now();
    qint64 waited = Waited_For_A_Processor_Ms();
    while (!done) {
        QTest::qWait(5);
        const Clock::time_point now = Clock::now();
        const qint64 so_far = Waited_For_A_Processor_Ms();
        gaps.push_back({last, now, so_far - waited});
        last = now;
        waited = so_far;
    }
    stopper.join();
    EXPECT_TRUE(stopped) << "the window manager held the X server at every try";
    qint64 longest = 0;
    for (const Gap& g : gaps) {
        const auto overlap = std::min(g.end, to) - std::max(g.begin, from);
        longest = std::max(
            longest,
            std::chrono::duration_cast<std::chrono::milliseconds>(overlap).count() - g.waited);
    }
    return longest;
}

TEST_F(Windows_Come_Back, AWindowOfItsOwnOpensOverDialogsWithoutHoldingTheProgram) {
    const pid_t wm = test_support::Window_Manager();
    ASSERT_GT(wm, 0) << "RP_WM_GROUP is not set: run under on_x_server.sh";
    std::vector<QWidget*> dialogs;
    for (const Menu_Dialog& d : kThree) {
        Menu(d.item);
        dialogs.push_back(Shown_Dialog(d.dialog));
        ASSERT_NE(dialogs.back(), nullptr) << d.dialog;
    }
    // The window manager stands still, as a busy machine or a hung
    // compositor holds it, from the moment the window is on the screen.
    Menu(kOwnWindows[0].item);
    QWidget* tone5 = nullptr;
    ASSERT_TRUE(Eventually([&] { return (tone5 = Loaded_Form(kOwnWindows[0].name)); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tone5, Deadline_Ms()));
    const qint64 stall = Stall_While_Standing_Still(wm, 2000);
    EXPECT_LT(stall, 1000) << "the program stood still " << stall << " ms";
    for (const QWidget* d : dialogs)
        EXPECT_TRUE(Eventually([&] { return Among_Them_In_Front(d, dialogs); }))
            << d->objectName().toStdString() << " stays under " << Shown_At_Centre(d);
    // The keys are where the person had them: on the window just opened.
    EXPECT_TRUE(Focus_Settled(tone5));
}

// A dialog stands on its window while that is minimised: it comes back
// with it, not on another window.
TEST_F(Windows_Come_Back, ADialogMinimisedWithItsWindowStaysOnIt) {
    QWidget* tone5 = Open_Own(kOwnWindows[0]);
    ASSERT_NE(tone5, nullptr);
    Menu("proc_setup");
    QWidget* port = Shown_Dialog("Form_setup");
    ASSERT_NE(port, nullptr);
    if (!Minimised_Unless_Refused(tone5)) {
        if (HasFailure()) return;
        GTEST_SKIP() << "the window manager does not offer to minimise it, and keeps it up";
    }
    EXPECT_TRUE(Eventually([port] { return test_support::X_Is_Minimised(port->winId()); }));
    // What the program does on the news comes in the events it has now.
    ASSERT_TRUE(Eventually([tone5] { return tone5->isMinimized(); }));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(test_support::X_Numbers(port->winId(), "WM_TRANSIENT_FOR"),
              std::vector<std::uint32_t>{std::uint32_t(tone5->winId())});
    EXPECT_TRUE(test_support::X_Is_Minimised(port->winId())) << "it came back alone";
}

// A window manager may draw a window coming back from minimised elsewhere
// for a moment (openbox glides a bare title bar up from the panel): the
// program, which maps windows again where they stand, reads it where it
// stood all the way back.
TEST_F(Windows_Come_Back, AWindowComingBackIsReadWhereItStands) {
    QWidget* tone5 = Open_Own(kOwnWindows[0]);
    ASSERT_NE(tone5, nullptr);
    const QRect stood = platform::Frame_Of(tone5).frame;
    if (!Minimised_Unless_Refused(tone5)) {
        if (HasFailure()) return;
        GTEST_SKIP() << "the window manager does not offer to minimise it, and keeps it up";
    }
    ASSERT_TRUE(test_support::X_Input({"windowactivate", QString::number(tone5->winId())}));
    std::vector<QRect> readings;
    Within(1500, [&] {  // on its way back, and a while after
        if (test_support::X_Viewable(tone5->winId()))
            readings.push_back(platform::Frame_Of(tone5).frame);
        return false;
    });
    // Where it stood, or where the window manager put it back (one may
    // place a window larger than the screen anew): never where it glided.
    const QRect back = platform::Frame_Of(tone5).frame;
    std::string misread;
    for (const QRect& r : readings)
        if (r != stood && r != back && misread.empty())
            misread = "read at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                      std::to_string(r.width()) + "x" + std::to_string(r.height());
    EXPECT_EQ(misread, "") << "it stood at " << stood.x() << "," << stood.y() << ", and is back at "
                           << back.x() << "," << back.y();
    EXPECT_FALSE(test_support::X_Is_Minimised(tone5->winId()));
}

// After Exit, the windows of their own left are in sight, not minimised:
// the first a plain window that a panel lists, the next standing on it.
class Exit_Leaves : public Desktop,
                    public ::testing::WithParamInterface<std::vector<Own_Window>> {};

TEST_P(Exit_Leaves, EveryWindowLeftInSight) {
    std::vector<QWidget*> left;
    for (const Own_Window& o : GetParam()) {
        left.push_back(Open_Own(o));
        ASSERT_NE(left.back(), nullptr);
    }
    // The last one minimised, where the window manager lets it.  Some take
    // the main window along: a person brings that back to reach Exit.
    Minimised_Unless_Refused(left.back());
    if (test_support::X_Is_Minimised(win->winId())) {
        ASSERT_TRUE(test_support::X_Input({"windowactivate", QString::number(win->winId())}));
        ASSERT_TRUE(Placed(win.get()));
    }
    Menu("Menu_Exit");
    ASSERT_TRUE(Eventually([this] { return !win->isVisible(); }));
    for (QWidget* w : left) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(Placed(w));
        EXPECT_TRUE(Eventually([w] { return !test_support::X_Is_Minimised(w->winId()); }));
    }
    // The keys are on the one in front: the one used last.
    EXPECT_TRUE(Focus_Settled(left.back()));
    const WId first = left.front()->winId();
    EXPECT_TRUE(test_support::X_Numbers(first, "WM_TRANSIENT_FOR").empty());
    EXPECT_FALSE(test_support::X_Lists(first, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(test_support::X_Lists(first, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL") &&
                !test_support::X_Lists(first, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"));
    for (std::size_t i = 1; i < left.size(); ++i)
        EXPECT_EQ(test_support::X_Numbers(left[i]->winId(), "WM_TRANSIENT_FOR"),
                  std::vector<std::uint32_t>{std::uint32_t(left[i - 1]->winId())});
}

INSTANTIATE_TEST_SUITE_P(Windows, Exit_Leaves,
                         ::testing::Values(std::vector<Own_Window>{kOwnWindows[1]},
                                           std::vector<Own_Window>{kOwnWindows[0], kOwnWindows[1]}),
                         [](const auto& info) {
                             std::string name;
                             for (const Own_Window& o : info.param) name += o.name;
                             return name;
                         });

}  // namespace
}  // namespace desktop
