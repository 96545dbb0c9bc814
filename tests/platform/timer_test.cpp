#include <gtest/gtest.h>

#include "platform/timer.h"
#include "platform/virtual_clock.h"

using platform::ScopedVirtualClock;
using platform::Timer;

namespace {
struct Counting {
    int ticks = 0;
    std::vector<std::int64_t> at;
};
}  // namespace

TEST(Timer, IntervalZeroIsSilentAndNewIntervalStartsCountdown) {
    ScopedVirtualClock clk;
    Counting c;
    Timer t([&] { c.ticks++, c.at.push_back(clk->now_ms()); });
    clk->advance(1000);
    EXPECT_EQ(c.ticks, 0);  // created enabled with interval 0
    t.setInterval(100);
    clk->advance(250);
    EXPECT_EQ(c.at, (std::vector<std::int64_t>{1100, 1200}));
    t.setInterval(0);
    clk->advance(1000);
    EXPECT_EQ(c.ticks, 2);
}

TEST(Timer, SameIntervalDoesNotRestartButNewOneAndReEnableDo) {
    ScopedVirtualClock clk;
    Counting c;
    Timer t([&] { c.at.push_back(clk->now_ms()); });
    t.setInterval(1000);
    clk->advance(600);
    t.setInterval(1000);  // same: countdown runs on
    t.setEnabled(true);   // already enabled: nothing
    clk->advance(400);
    EXPECT_EQ(c.at, (std::vector<std::int64_t>{1000}));
    clk->advance(500);
    t.setInterval(2000);  // new: restart at 1500
    clk->advance(2000);
    EXPECT_EQ(c.at.back(), 3500);
    t.setEnabled(false);
    clk->advance(5000);
    EXPECT_EQ(c.at.size(), 2u);
    t.setEnabled(true);  // counts anew from 8500
    clk->advance(2000);
    EXPECT_EQ(c.at.back(), 10500);
}

TEST(Timer, HandlerMayReprogramItsOwnTimer) {
    ScopedVirtualClock clk;
    std::vector<std::int64_t> at;
    Timer t;
    t.setHandler([&] {
        at.push_back(clk->now_ms());
        t.setInterval(10);  // one-byte sender: first tick 15 ms, then 10 ms
    });
    t.setInterval(15);
    clk->advance(40);
    EXPECT_EQ(at, (std::vector<std::int64_t>{15, 25, 35}));
    t.setEnabled(false);
}

TEST(Timer, DestroyedTimerNeverFires) {
    ScopedVirtualClock clk;
    int ticks = 0;
    {
        Timer t([&] { ++ticks; });
        t.setInterval(10);
    }
    clk->advance(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(clk->idle());
}
