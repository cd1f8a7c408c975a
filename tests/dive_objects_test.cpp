/*
 * Pins how the objects in the sea move, re-enter and follow the diver, by exact numbers. Each test
 * builds a Sea, a started dive at a given distance and speed, overwrites the slots it cares about,
 * calls Step and compares. The distance decides which kinds are awake and the diver's speed
 * scrolls them left, so the constructor fixes both. Depths picked at re-entry come from the game's
 * random sequence; the tests foresee them from a copy, which makes the number and order of draws
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dive_fixture.h"

using dive_test::StartDive;

namespace {

// A dive with the diver coasting at a fixed speed and depth.
struct Sea {
    // run has to stay declared before s: members are initialised in declaration order, and s is
    // bound to run's state.
    test::Run run;
    GameState& s;
    explicit Sea(int distance, double speed = 0) : s(run.state()) {
        StartDive(run);
        s.Distance = distance;
        s.DiverSpeedX = speed;
        s.DiverSpeedY = 0;
        // This holds for three steps, as 5 goes to 4, 3 and then 0; from the fourth the diver is
        // idle. The long loops below therefore use speed 0, which drag leaves alone, although the
        // diver does sink.
        s.KeyState = 5;  // coasting: the speeds stay as set
    }
    void Step() { dive_test::Step(run); }
};

TEST(ObjectBehaviour, EachKindWaitsUntilItsDistanceAndThenMoves) {
    struct Case {
        const char* what;
        int slot, firstMetre;
        double xAfter;  // from 400 at a scroll of 5, on its first metre
    };
    // The scroll takes 5 off x, and some kinds add a pace of their own: fish and submarine 2, crab
    // 6, torpedo 8. The octopus gets only 5 / 1.5 of the scroll. One metre earlier even the scroll
    // must not move them.
    const Case cases[] = {
        {"bomb 1", kSlotFirstBomb, 20, 395},
        {"bomb 12", kSlotLastBomb, 20, 395},
        {"fish", kSlotFish, 50, 393},
        {"octopus", kSlotOctopus, 80, 400 - 5 / 1.5},
        {"crab", kSlotCrab, 110, 389},
        {"jellyfish", kSlotJellyfish, 140, NAN},  // circles: only that it moved
        {"kelp", kSlotKelp, 170, 395},
        {"submarine", kSlotSubmarine, 230, 393},
        {"torpedo", kSlotTorpedo, 260, 387},
    };
    for (const Case& c : cases) {
        for (int distance : {c.firstMetre - 1, c.firstMetre}) {
            Sea sea(distance, 5);
            for (int k = 1; k < kSlotCount; ++k) {
                sea.s.ObjX[k] = 400;
                sea.s.ObjY[k] = 100 + k;  // the torpedo just below the diver's depth
            }
            sea.s.ObjY[kSlotKelp] = 2;
            sea.Step();
            // NaN compares unequal even to itself, so the row without a fixed result is picked out
            // with std::isnan.
            if (distance < c.firstMetre) {
                EXPECT_DOUBLE_EQ(sea.s.ObjX[c.slot], 400) << c.what << " at " << distance;
            } else if (std::isnan(c.xAfter)) {
                EXPECT_NE(sea.s.ObjX[c.slot], 400) << c.what;
            } else {
                EXPECT_DOUBLE_EQ(sea.s.ObjX[c.slot], c.xAfter) << c.what;
            }
        }
    }
}

TEST(ObjectBehaviour, ReEntryTakesExactlyOneDrawWhereItPicksADepth) {
    struct Case {
        const char* what;
        int slot;
        double x, speed;
        int distance;
        double wantX;
        double add, mul;  // the new y is Int(add + r x mul); mul 0 means no draw
    };
    // With r = 0.5 a bomb would land at floor(1 + 136.5) = 137. The torpedo is set to 150 and
    // homes within the same step, hence 149, whereas the octopus keeps its drawn depth unchanged
    // in that step. The crab first moves -30 - 12 + 6 = -36 and is then sent back.
    const Case cases[] = {
        {"bomb at the left edge", 3, 0, 0, 0, 650, 1, 273},
        {"torpedo, then homing from 150", kSlotTorpedo, -32, 0, 0, 650, 149, 0},
        {"submarine comes back with its bow in sight", kSlotSubmarine, -612, 0, 0, 600, 0, 50},
        {"fish", kSlotFish, -32, 0, 0, 650, 150, 92},
        {"octopus", kSlotOctopus, -32, 0, 0, 650, 50, 50},
        {"crab left behind by a fast diver", kSlotCrab, -30, 12, 0, 650, 252, 0},
        {"jellyfish", kSlotJellyfish, -32, 0, 0, 650, 0, 242},
        {"kelp", kSlotKelp, -32, 0, 489, 650, 0, 6},
        {"kelp after 490 m stays away", kSlotKelp, -32, 0, 490, -32, 0, 0},
    };
    for (const Case& c : cases) {
        Sea sea(c.distance, c.speed);
        sea.s.ObjX[c.slot] = c.x;
        const double keptY = sea.s.ObjY[c.slot];
        // Working on a copy leaves the game's own sequence where it was. It has to be taken before
        // Step, or it would show the following draw.
        Random next = sea.run.game().random;
        const double r = next.Next();
        const auto drawsBefore = sea.run.game().random.Draws();
        sea.Step();
        EXPECT_DOUBLE_EQ(sea.s.ObjX[c.slot], c.wantX) << c.what;
        const bool draws = c.mul != 0;
        EXPECT_EQ(sea.run.game().random.Draws() - drawsBefore, draws ? 1u : 0u) << c.what;
        // Without a draw, a positive wantX marks a re-entry at the fixed depth in add; otherwise
        // the object must keep the depth it had.
        const double wantY = draws ? std::floor(c.add + r * c.mul) : c.wantX > 0 ? c.add : keptY;
        EXPECT_DOUBLE_EQ(sea.s.ObjY[c.slot], wantY) << c.what;
    }
}

TEST(ObjectBehaviour, ReEntriesInOneTickDrawInSlotOrder) {
    Sea sea(20);
    sea.s.ObjX[2] = 0;
    sea.s.ObjX[5] = -3;
    sea.s.ObjX[kSlotFish] = -40;
    Random next = sea.run.game().random;
    // Initialisers in one declaration run left to right, so these are three successive draws.
    // Visiting the slots in another order would hand the depths to the wrong objects.
    const double r1 = next.Next(), r2 = next.Next(), r3 = next.Next();
    sea.Step();
    EXPECT_DOUBLE_EQ(sea.s.ObjY[2], std::floor(1 + r1 * 273));
    EXPECT_DOUBLE_EQ(sea.s.ObjY[5], std::floor(1 + r2 * 273));
    EXPECT_DOUBLE_EQ(sea.s.ObjY[kSlotFish], std::floor(150 + r3 * 92));
}

TEST(ObjectBehaviour, HomingClosesOnTheDiverAndStopsForAnExhaustedOneExceptTheOctopus) {
    struct Case {
        const char* what;
        int slot, stamina;
        double y, diverY, wantY;
    };
    // Homing moves one pixel a step and already works at distance 0, where these kinds do not yet
    // advance sideways. The level row settles the tie: at the diver's own depth the torpedo goes
    // down, to 101. In the last row 5 is brought to 15 although the diver is at 0.
    const Case cases[] = {
        {"torpedo from below", kSlotTorpedo, 254, 150, 100, 149},
        {"torpedo level: settles one below", kSlotTorpedo, 254, 100, 100, 101},
        {"torpedo from above", kSlotTorpedo, 254, 50, 100, 51},
        {"torpedo, diver exhausted", kSlotTorpedo, 0, 150, 100, 150},
        {"shark from below", kSlotShark, 254, 150, 100, 149},
        {"shark, diver exhausted", kSlotShark, 0, 150, 100, 150},
        {"octopus, diver exhausted", kSlotOctopus, 0, 150, 100, 149},
        {"octopus never above 15", kSlotOctopus, 254, 5, 0, 15},
    };
    for (const Case& c : cases) {
        Sea sea(0);
        sea.s.Stamina = c.stamina;
        sea.s.DiverY = c.diverY;
        sea.s.ObjY[c.slot] = c.y;
        sea.Step();
        EXPECT_DOUBLE_EQ(sea.s.ObjY[c.slot], c.wantY) << c.what;
    }
}

TEST(ObjectBehaviour, SharkLurksAtTheLeftAndChasesFromTwoHundredMetres) {
    struct Case {
        const char* what;
        int distance;
        double x, speed, wantX;
    };
    // The chase adds 6 a step, so a shark at 68 lands on 74 and from there only scrolls. Against
    // speed 15 it loses ground all the same, 68 - 15 + 6 = 59. Since the scroll follows the clamp,
    // x may end a step below -128.
    const Case cases[] = {
        {"clamped at -128", 0, -200, 0, -128},
        {"clamp comes before the scroll", 0, -200, 5, -133},
        {"no chase before 200 m", 199, 0, 0, 0},
        {"chases while 32 short of the diver", 200, 68, 0, 74},
        {"only scrolls once closer", 200, 69, 0, 69},
        {"drops back behind a fast diver", 200, 68, 15, 59},
    };
    for (const Case& c : cases) {
        Sea sea(c.distance, c.speed);
        sea.s.ObjX[kSlotShark] = c.x;
        sea.Step();
        EXPECT_DOUBLE_EQ(sea.s.ObjX[kSlotShark], c.wantX) << c.what;
    }
}

TEST(ObjectBehaviour, CrabWalksToTheDiverAndStaysBesideHim) {
    struct Case {
        const char* what;
        int distance;
        double x, speed, wantX;
    };
    // The crab walks 6 a step towards 106 from either side. Against a scroll of 12 it loses, 100 -
    // 12 + 6 = 94; against 5 it gains, -32 - 5 + 6 = -31, and does so at distance 0, where a crab
    // on the right would still wait.
    const Case cases[] = {
        {"settled beside a stopped diver", 110, 106, 0, 106},
        {"falls behind a diver swimming 12", 110, 100, 12, 94},
        {"walks back in from the left", 0, -32, 5, -31},
    };
    for (const Case& c : cases) {
        Sea sea(c.distance, c.speed);
        sea.s.ObjX[kSlotCrab] = c.x;
        sea.Step();
        EXPECT_DOUBLE_EQ(sea.s.ObjX[kSlotCrab], c.wantX) << c.what;
    }

    Sea sea(110);
    sea.s.ObjX[kSlotCrab] = 400;
    // The way from 400 is 294, or 49 steps of 6; the remaining 31 steps show that it stays put.
    for (int i = 0; i < 80; ++i) sea.Step();
    EXPECT_DOUBLE_EQ(sea.s.ObjX[kSlotCrab], 106);
}

TEST(ObjectBehaviour, JellyfishCirclesWithinTheWaterBand) {
    Sea sea(140);
    sea.s.ObjX[kSlotJellyfish] = 400;
    sea.s.ObjY[kSlotJellyfish] = 30;
    sea.run.state().WaveAngle = 3.1;  // rising first, towards the surface
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    // The angle grows by 0.1 a step, so a turn of 2 pi takes about 63 steps and 130 cover two
    // turns.
    for (int i = 0; i < 130; ++i) {
        sea.Step();
        minX = std::min(minX, sea.s.ObjX[kSlotJellyfish]);
        maxX = std::max(maxX, sea.s.ObjX[kSlotJellyfish]);
        minY = std::min(minY, sea.s.ObjY[kSlotJellyfish]);
        maxY = std::max(maxY, sea.s.ObjY[kSlotJellyfish]);
    }
    EXPECT_NEAR(maxX - minX, 80, 2);  // a circle of about 40 pixels radius
    EXPECT_DOUBLE_EQ(minY, 16);       // flattened against the clamp near the surface
    EXPECT_LE(maxY, 242);

    // Starting just above the deep limit, one full turn tries that clamp too.
    sea.s.ObjY[kSlotJellyfish] = 241;
    for (int i = 0; i < 63; ++i) {
        sea.Step();
        ASSERT_LE(sea.s.ObjY[kSlotJellyfish], 242);
        ASSERT_GE(sea.s.ObjY[kSlotJellyfish], 16);
    }
}

TEST(ObjectBehaviour, TheChestWaitsUntilFiveHundredOneMetres) {
    struct Case {
        int distance;
        double wantX;
    };
    // At 499 the chest ignores the scroll, at 500 it is put at 650 wherever it was, and at 501 it
    // scrolls, 123 - 5 = 118. Distance grows by at most one a tick, so a dive cannot jump over the
    // metre that places it.
    const Case cases[] = {{499, 123}, {500, 650}, {501, 118}};
    for (const Case& c : cases) {
        Sea sea(c.distance, 5);
        sea.s.ObjX[kSlotChest] = 123;
        sea.Step();
        EXPECT_DOUBLE_EQ(sea.s.ObjX[kSlotChest], c.wantX) << c.distance;
    }
}

TEST(ObjectBehaviour, HintNumberFollowsTheDistanceBands) {
    struct Case {
        int distance, hint;
    };
    // Both sides of each border are listed, and a band includes its upper end. The first runs from
    // 0 to 20, nine bands of 30 metres follow up to 290, and the last covers 501 to 520.
    const Case cases[] = {
        {0, 1},    {20, 1},   {21, 2},   {50, 2},   {51, 3},   {80, 3},   {81, 4},
        {110, 4},  {111, 5},  {140, 5},  {141, 6},  {170, 6},  {171, 7},  {200, 7},
        {201, 8},  {230, 8},  {231, 9},  {260, 9},  {261, 10}, {290, 10}, {291, -1},
        {499, -1}, {500, -1}, {501, 11}, {520, 11}, {521, -1},
    };
    for (const Case& c : cases) {
        Sea sea(c.distance);
        sea.s.HintNo = -1;  // left alone outside the bands
        sea.Step();
        EXPECT_EQ(sea.s.HintNo, c.hint) << c.distance << " m";
    }
}

}  // namespace
