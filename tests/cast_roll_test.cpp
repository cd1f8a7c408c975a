#include <gtest/gtest.h>

#include <set>

#include "scene_fixture.h"

using namespace scene_test;

namespace {

bool AllBlack(const Picture& f) {
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 650; ++x)
            if (f.At(x, y) != kBlack) return false;
    return true;
}

// Under the veil every pixel left of x 640 with x + y even is black.
bool Veiled(const Picture& f) {
    for (int y = 0; y < 450; ++y)
        for (int x = y % 2; x < 640; x += 2)
            if (f.At(x, y) != kBlack) return false;
    return true;
}

}  // namespace

TEST(CastRoll, DissolvesAndBlackTicksFallWhereTheEntriesChange) {
    const std::set<int> dissolves{20,  21,  22,  69,  71,  119, 121, 169, 171, 219,
                                  221, 269, 271, 319, 321, 369, 371, 419, 421, 469,
                                  471, 519, 521, 569, 571, 619, 621, 669, 671, 719};
    const std::set<int> black{70, 120, 170, 220, 270, 320, 370, 420, 470, 520, 570, 620, 670};
    test::Run run;
    StartCastRoll(run);
    for (int tick = 1; tick < 720; ++tick) {
        Ticks(run, 1);
        const Picture& f = run.game().off.pic;
        if (black.count(tick)) {
            ASSERT_TRUE(AllBlack(f)) << "tick " << tick;
        } else {
            ASSERT_FALSE(AllBlack(f)) << "tick " << tick;
            ASSERT_EQ(Veiled(f), dissolves.count(tick) == 1) << "tick " << tick;
        }
    }
}

// The veil blacks out exactly the even pixels and spares the ten columns at the right.
TEST(CastRoll, VeilKeepsOddPixelsAndTheRightmostTenColumns) {
    test::Run run;
    StartCastRoll(run);
    Ticks(run, 118);
    const Picture full = run.game().off.pic;
    Ticks(run, 1);  // tick 119: the same entry, veiled
    const Picture& veiled = run.game().off.pic;
    bool brightAtRight = false;
    for (int y = 0; y < 450; ++y) {
        for (int x = 0; x < 650; ++x) {
            const bool dark = x < 640 && (x + y) % 2 == 0;
            ASSERT_EQ(veiled.At(x, y), dark ? kBlack : full.At(x, y)) << x << ", " << y;
            if (x >= 640 && full.At(x, y) != kBlack) brightAtRight = true;
        }
    }
    // Entry 2's third row runs past x 640, so the spared columns show something.
    EXPECT_TRUE(brightAtRight);
}

// The thanks entry reads the date anew every tick.
TEST(CastRoll, ThanksShowTheDateOfEachTick) {
    test::Run run;
    StartCastRoll(run);
    run.Do("date 12-31-1999\n");
    Ticks(run, 680);
    const Picture first = run.game().off.pic;
    Ticks(run, 1);
    EXPECT_EQ(run.game().off.pic, first);
    run.Do("date 01-01-2000\n");
    Ticks(run, 1);
    const Picture& next = run.game().off.pic;
    EXPECT_NE(next, first);
    // Only the date's row changed.
    EXPECT_TRUE(SameRect(next, 0, 0, first, 0, 0, 650, 102));
    EXPECT_TRUE(SameRect(next, 0, 130, first, 0, 130, 650, 320));
}

// Its music plays on, nothing skips it, its last frame is black, and no tick
// counts after the end (the hand-over itself is in flow_test.cpp).
TEST(CastRoll, RunsItsWholeLengthAndNothingAfter) {
    test::Run run;
    StartCastRoll(run);
    const std::size_t sounds = run.host().sounds.size();
    Ticks(run, 719);
    EXPECT_EQ(run.host().sounds.size(), sounds);
    run.Do("down space\nclick\n");
    EXPECT_EQ(run.state().SceneTick, 719);
    Ticks(run, 1);
    ASSERT_TRUE(run.game().Ended());
    EXPECT_TRUE(AllBlack(run.game().off.pic));
    Ticks(run, 5);
    EXPECT_EQ(run.state().SceneTick, 720);
}
