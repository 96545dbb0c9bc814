// The program's own clock, on the real event loop.  Waits are bounded and
// end on the awaited event; every due time is stated from one instant, so
// the order holds however late the process runs.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <string>

#include "platform/clock.h"
#include "platform/timer.h"

TEST(Real_Clock, RunsInDueOrderFromTheLoopAndNotWhenCancelled) {
    std::string order;
    const auto now = platform::clock().now_us();
    platform::clock().call_at(now + 3000, [&] { order += 'c'; });
    platform::clock().call_at(now - 1000, [&] { order += 'a'; });  // already due: from the loop
    const auto cancelled = platform::clock().call_at(now + 1000, [&] { order += 'x'; });
    platform::clock().call_at(now + 3000, [&] { order += 'd'; });  // same time: after c
    platform::clock().call_at(now + 2000, [&] { order += 'b'; });
    platform::clock().cancel(cancelled);
    EXPECT_EQ(order, "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 4; }, 5000));
    EXPECT_EQ(order, "abcd");
    EXPECT_GE(platform::clock().now_us(), now + 3000);
}

// A handler that opens a modal box runs an event loop of its own; the other
// timers must go on ticking in it.  The box ends on the fifth tick, however
// long that takes; should the timers stop, a bound of 5 s ends it.
TEST(Real_Clock, TimersTickWhileAHandlerRunsANestedLoop) {
    int ticks = 0;
    bool nested_done = false;
    QEventLoop box;
    platform::Timer ticker([&] {
        if (++ticks == 5) box.quit();
    });
    platform::Timer modal;
    modal.setHandler([&] {
        modal.setEnabled(false);
        platform::Timer bound([&] { box.quit(); });
        ticker.setInterval(2);
        bound.setInterval(5000);
        box.exec();
        ticker.setEnabled(false);
        nested_done = true;
    });
    modal.setInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nested_done; }, 10000));
    EXPECT_GE(ticks, 5);
}
