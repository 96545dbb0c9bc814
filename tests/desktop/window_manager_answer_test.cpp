// The program waits for the window manager to catch up before it asks for
// the keys: what it waits on comes once the window manager has acted on all
// that reached it before, not before, and in the order asked.
#include <QTest>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "platform/wm_answer.h"
#include "support/wm_stop.h"

namespace desktop {
namespace {

using Window_Manager_Answer = Desktop;

TEST_F(Window_Manager_Answer, ComesOnlyOnceAWindowManagerHeldStillGoesOn) {
    const pid_t wm = test_support::Window_Manager();
    if (wm <= 0) GTEST_SKIP() << "no window manager to hold still";
    std::vector<int> answered;
    {
        const test_support::Held_Still held(wm, 1500);
        ASSERT_TRUE(Eventually([&] { return held.Stopped() || held.Done(); }));
        if (!held.Stopped()) GTEST_SKIP() << "the window manager held the X server at every try";
        platform::After_Window_Manager(win.get(), [&] { answered.push_back(1); });
        platform::After_Window_Manager(win.get(), [&] { answered.push_back(2); });
        QTest::qWait(500);
        EXPECT_TRUE(held.Done() || answered.empty()) << "answered while it stood still";
        EXPECT_TRUE(Eventually([&] { return held.Done(); }));
    }
    EXPECT_TRUE(Eventually([&] { return answered.size() == 2; }));
    EXPECT_EQ(answered, (std::vector<int>{1, 2}));
    // And at once once it runs.
    bool again = false;
    platform::After_Window_Manager(win.get(), [&] { again = true; });
    EXPECT_TRUE(Within(platform::kGive_Up_Ms - 500, [&] { return again; }));
}

}  // namespace
}  // namespace desktop
