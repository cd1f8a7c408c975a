#include <gtest/gtest.h>

#include <utility>

#include "platform/sdl/tick_clock.h"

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
        {"exactly a period late still keeps it", 40 * kMs, 40 * kMs},
        {"a stall longer than a period starts afresh", 40 * kMs + 1, 60 * kMs + 1},
        {"a long waiting sound: one period after it", 1020 * kMs, 1040 * kMs},
    };
    for (const Case& c : cases) {
        TickClock clock(kPeriod);
        clock.Start(0);
        ASSERT_TRUE(clock.Due(20 * kMs));
        clock.Ticked(c.doneAt);
        EXPECT_EQ(clock.Deadline(), c.next) << c.what;
    }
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

// The host's loop with a window that takes `showNs` to show a frame, after
// a tick of 0.4 ms and an oversleep of 1.3 ms: when the 500th tick ran (ms
// from the start), and how many frames were shown.
std::pair<std::int64_t, int> FiveHundredTicks(std::int64_t showNs) {
    TickClock clock(kPeriod);
    std::int64_t now = 0;
    clock.Start(now);
    int ticks = 0, shown = 0;
    while (ticks < 500) {
        now += static_cast<std::int64_t>(clock.WaitMs(now)) * kMs + 1'300'000;
        if (!clock.Due(now)) continue;
        const bool show = clock.ShowTick(now);
        ++ticks;
        if (ticks == 500) break;
        now += 400'000;
        clock.Ticked(now);
        if (show) {
            ++shown;
            now += showNs;
        }
    }
    return {now / kMs, shown};
}

TEST(TickClock, ASlowWindowDropsFramesNotTicks) {
    struct Case {
        std::int64_t showNs;
        int shown;  // of the first 499 ticks
    };
    const Case cases[] = {
        {2 * kMs, 499},   // a quick window shows every tick
        {17 * kMs, 499},  // just fits in what a period leaves
        {25 * kMs, 333},  // two frames in three
        {30 * kMs, 250},  // every other frame
    };
    for (const Case& c : cases) {
        const auto [at, shown] = FiveHundredTicks(c.showNs);
        // 50 ticks a second: the 500th is due at 10 s and runs within a period.
        EXPECT_GE(at, 10'000) << c.showNs / kMs << " ms a frame";
        EXPECT_LT(at, 10'020) << c.showNs / kMs << " ms a frame";
        EXPECT_NEAR(shown, c.shown, 1) << c.showNs / kMs << " ms a frame";
    }
}

// A tick that is itself slow still gets every other frame shown.
TEST(TickClock, NeverTwoFramesLeftOutInARow) {
    TickClock clock(kPeriod);
    clock.Start(0);
    EXPECT_FALSE(clock.ShowTick(35 * kMs));
    clock.Ticked(36 * kMs);
    EXPECT_TRUE(clock.ShowTick(55 * kMs));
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
