#include <gtest/gtest.h>

#include <algorithm>

#include "platform/loop/tick_clock.h"

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kPeriod = 20 * kMs;

TEST(TickClock, NextDeadlineAfterATick) {
    struct Case {
        const char* what;
        std::int64_t doneAt;  // when the tick due at 20 ms finished
        std::int64_t next;
    };
    const Case cases[] = {
        {"on time keeps the beat", 20 * kMs + 300'000, 40 * kMs},
        {"late but within a period keeps the beat", 39 * kMs, 40 * kMs},
        {"three periods late: the missed ticks are still owed", 80 * kMs, 40 * kMs},
        {"exactly four periods late still keeps it", 100 * kMs, 40 * kMs},
        {"a stall longer than that starts afresh", 100 * kMs + 1, 120 * kMs + 1},
        {"a suspended process: one period after it", 1020 * kMs, 1040 * kMs},
    };
    for (const Case& c : cases) {
        TickClock clock(kPeriod);
        clock.Start(0);
        ASSERT_TRUE(clock.Due(20 * kMs));
        clock.Ticked(c.doneAt);
        EXPECT_EQ(clock.Deadline(), c.next) << c.what;
    }
}

// A wait (the question, the stop sting, a pause) owes nothing, however
// short: the clock stops, and the first tick after it comes one period
// after the wait ended.
TEST(TickClock, AWaitOwesNothing) {
    TickClock clock(kPeriod);
    clock.Start(0);
    clock.Stop();
    EXPECT_FALSE(clock.Due(5000 * kMs));
    EXPECT_EQ(clock.WaitMs(5000 * kMs), -1);  // sleeps until an event
    clock.Start(5000 * kMs + 30 * kMs);       // a short wait of 30 ms would be owed without it
    EXPECT_FALSE(clock.Due(5049 * kMs));
    EXPECT_TRUE(clock.Due(5050 * kMs));
}

TEST(TickClock, WaitRoundsUpAndNeverGoesNegative) {
    TickClock clock(kPeriod);
    clock.Start(0);
    EXPECT_EQ(clock.WaitMs(0), 20);
    EXPECT_EQ(clock.WaitMs(19 * kMs + 1), 1);  // never wakes early to spin
    EXPECT_EQ(clock.WaitMs(20 * kMs), 0);
    EXPECT_EQ(clock.WaitMs(500 * kMs), 0);
    EXPECT_FALSE(clock.Due(20 * kMs - 1));
}

// A loop that always oversleeps by 1.3 ms and works 0.4 ms a tick still
// gets 50 ticks a second: the deadlines are absolute.
TEST(TickClock, OversleepingDoesNotSlowTheGame) {
    TickClock clock(kPeriod);
    std::int64_t now = 0;
    clock.Start(now);
    int ticks = 0;
    while (true) {
        now += static_cast<std::int64_t>(clock.WaitMs(now)) * kMs + 1'300'000;
        if (now > 1010 * kMs) break;
        if (clock.Due(now)) {
            ++ticks;
            now += 400'000;
            clock.Ticked(now);
        }
    }
    EXPECT_EQ(ticks, 50);
}

// The page's loop: at each of the browser's frames every due tick runs, then
// the frame shows. Down to 15 frames a second the game keeps its 50 ticks a
// second; slower than that a frame brings one tick: the game slows down
// rather than racing.
TEST(TickClock, BrowserFramesAtAnyRateKeepTheGameSpeed) {
    struct Case {
        double framesPerSecond;
        int ticks;  // in ten seconds of frames
    };
    const Case cases[] = {{60, 500}, {30, 500}, {15, 500}, {8, 80}};
    for (const Case& c : cases) {
        TickClock clock(kPeriod);
        clock.Start(0);
        int ticks = 0, mostInAFrame = 0;
        for (int frame = 1; frame <= static_cast<int>(10 * c.framesPerSecond); ++frame) {
            const auto now = static_cast<std::int64_t>(frame * 1e9 / c.framesPerSecond);
            int inFrame = 0;
            for (; clock.Due(now); ++inFrame) clock.Ticked(now);
            ticks += inFrame;
            mostInAFrame = std::max(mostInAFrame, inFrame);
        }
        EXPECT_NEAR(ticks, c.ticks, 1) << c.framesPerSecond << " frames a second";
        EXPECT_LE(mostInAFrame, TickClock::kCatchUpPeriods + 1) << c.framesPerSecond << " frames a second";
    }
}

// After a stall of a second (a suspended process) one overdue tick runs and
// the next waits a full period: no burst of fifty.
TEST(TickClock, NoBurstAfterAStall) {
    TickClock clock(kPeriod);
    clock.Start(0);
    std::int64_t now = 1000 * kMs;
    ASSERT_TRUE(clock.Due(now));
    clock.Ticked(now);
    EXPECT_FALSE(clock.Due(now));
    EXPECT_EQ(clock.WaitMs(now), 20);
}

}  // namespace
