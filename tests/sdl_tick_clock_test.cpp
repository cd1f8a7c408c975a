#include <gtest/gtest.h>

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
