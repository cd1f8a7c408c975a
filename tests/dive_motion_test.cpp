/*
 * Pins the diver's motion by exact numbers: each test begins a dive with StartDive, plants a state
 * or plays a key script, advances it and compares. run.Do plays whole ticks with keys, while
 * dive_test::Step runs the motion step alone, followed by dive_test::Check where contact with the
 * surface matters. DiverY grows with depth, from 0 at the surface to 242 on the bed, so a negative
 * DiverSpeedY means sinking. The latch in KeyState links the tests, since it decides whether a
 * step pushes, coasts or drags.
 */
#include <gtest/gtest.h>

#include "dive_fixture.h"

using dive_test::StartDive;

namespace {

TEST(DiverMotion, FirstTicksWithoutKeysLandOnTheSeaBedOnTheFifteenthTick) {
    test::Run run;
    StartDive(run);
    for (int tick = 1; tick <= 14; ++tick) {
        run.Do("tick\n");
        // Each tick subtracts the speed from the depth, so -10 takes 100 to 110 and, after
        // fourteen ticks, to 240. The fifteenth would give 250, which is cut to 242 with the speed
        // zeroed.
        ASSERT_DOUBLE_EQ(run.state().DiverY, 100 + 10 * tick) << "tick " << tick;
        ASSERT_DOUBLE_EQ(run.state().DiverSpeedY, -10) << "idle sinking must not slow a plunge";
    }
    run.Do("tick\n");
    EXPECT_DOUBLE_EQ(run.state().DiverY, 242);
    EXPECT_DOUBLE_EQ(run.state().DiverSpeedY, 0);
    EXPECT_EQ(run.state().Distance, 0);
}

TEST(DiverMotion, ThePressLatchesOnlyInsideTheWindowAfterARelease) {
    struct Case {
        const char* what;
        const char* script;
        double speedX, speedY;
    };
    // The window shrinks by one a tick. Counting from 9, five ticks leave 4, where a press still
    // latches, and six leave 3, where it no longer does. A tick uses the latch up, so in the
    // held-key row the repeats find it idle and the second tick only drags 3 down to 2.8.
    const Case cases[] = {
        {"idle latch ignores a press", "down space\ntick\n", 0, -10},
        {"press before the sixth tick after release", "up space\ntick 5\ndown space\ntick\n", 3, -10},
        {"press after the sixth tick", "up space\ntick 6\ndown space\ntick\n", 0, -10},
        {"release before the tick cancels", "up space\ndown space\nup space\ntick\n", 0, -10},
        {"release after the tick keeps the push", "up space\ndown space\ntick\nup space\n", 3, -10},
        {"held key: repeats give nothing, drag sets in",
         "up space\ndown space\ntick\ndown space\ndown space\ntick\n", 2.8, -10},
        {"return rises", "up space\ntick 5\ndown return\ntick\n", 0, -7},
        {"other keys latch nothing", "up space\ndown 65\ntick\n", 0, -10},
    };
    for (const Case& c : cases) {
        test::Run run;
        StartDive(run);
        run.Do(c.script);
        EXPECT_DOUBLE_EQ(run.state().DiverSpeedX, c.speedX) << c.what;
        EXPECT_DOUBLE_EQ(run.state().DiverSpeedY, c.speedY) << c.what;
    }
}

TEST(DiverMotion, PushesAndDragFollowTheLatch) {
    struct Case {
        const char* what;
        int keyState;
        double sx, sy;            // before
        double wantX, wantY;      // after StepDive
        int wantKeyState;
    };
    // Limits are tested before the push of 3 is added, so 9.8 may end at 12.8 while exactly 10
    // gets nothing. Sinking works the same way: above -3 it takes off 0.5, hence -2.75 passes to
    // -3.25 and -3 stays. A forward push still sinks and a rising one still drags sideways. The
    // window drops from 3 straight to 0, because 1 and 2 would mean a push.
    const Case cases[] = {
        {"forward push below the limit", 1, 9.8, 0, 12.8, -0.5, 0},
        {"forward push at the limit", 1, 10, -3, 10, -3, 0},
        {"rising push below the limit", 2, 1, 14.9, 0.8, 17.9, 0},
        {"rising push at the limit", 2, 0, 15, 0, 15, 0},
        {"idle drag and sinking", 0, 5, -2.75, 4.8, -3.25, 0},
        {"idle stops at -3", 0, 0, -3, 0, -3, 0},
        {"just released: coast", 9, 5, 2, 5, 2, 8},
        {"last tick of the window", 4, 5, 2, 5, 2, 3},
        {"window closed", 3, 5, 2, 5, 2, 0},
    };
    for (const Case& c : cases) {
        test::Run run;
        StartDive(run);
        GameState& s = run.state();
        s.KeyState = c.keyState;
        s.DiverSpeedX = c.sx;
        s.DiverSpeedY = c.sy;
        dive_test::Step(run);
        EXPECT_DOUBLE_EQ(s.DiverSpeedX, c.wantX) << c.what;
        EXPECT_DOUBLE_EQ(s.DiverSpeedY, c.wantY) << c.what;
        EXPECT_EQ(s.KeyState, c.wantKeyState) << c.what;
    }
}

TEST(DiverMotion, PushesTurnTheSwimCycleAndAnIdleDiverWithoutAirGoesLimp) {
    test::Run run;
    StartDive(run);
    GameState& s = run.state();
    // Pose 4 ends the swim cycle, so the first push goes round to 1 and the second on to 2.
    s.DiverPose = 4;
    s.KeyState = 1;
    dive_test::Step(run);
    EXPECT_EQ(s.DiverPose, 1);
    s.KeyState = 2;
    dive_test::Step(run);
    EXPECT_EQ(s.DiverPose, 2);
    s.Oxygen = 0;
    dive_test::Step(run);  // latch idle now
    EXPECT_EQ(s.DiverPose, 6);
}

TEST(DiverMotion, AnExhaustedDiverIgnoresKeysAndFloatsToTheSurface) {
    test::Run run;
    StartDive(run);
    // Exhaustion clears the sideways speed in spite of the latched press and lifts the diver 4 a
    // tick: 10 becomes 6, then 2, then 0, where the cut at the surface holds him.
    run.Do("set Stamina 0\nset DiverY 10\nset DiverSpeedX 6\n"
           "up space\ndown space\ntick\n");
    EXPECT_DOUBLE_EQ(run.state().DiverSpeedX, 0);
    EXPECT_DOUBLE_EQ(run.state().DiverY, 6);
    run.Do("up space\ndown space\ntick\ntick\ntick\n");
    EXPECT_DOUBLE_EQ(run.state().DiverY, 0);
    EXPECT_DOUBLE_EQ(run.state().DiverSpeedX, 0);
    EXPECT_EQ(run.state().Distance, 0);
}

TEST(DiverMotion, SurfaceBounceAndSeaBed) {
    test::Run run;
    StartDive(run);
    GameState& s = run.state();
    s.KeyState = 5;  // coasting
    // 4 - 6 would be -2, so the depth is cut to 0 and the speed comes back reversed and halved,
    // -3. With an idle latch, sinking would first take 0.5 off the 6.
    s.DiverY = 4;
    s.DiverSpeedY = 6;
    dive_test::Step(run);
    EXPECT_DOUBLE_EQ(s.DiverY, 0);
    EXPECT_DOUBLE_EQ(s.DiverSpeedY, -3);
    dive_test::Check(run);  // the surface then refills the tank and pushes down
    EXPECT_DOUBLE_EQ(s.DiverSpeedY, -8);
    EXPECT_EQ(s.Oxygen, 253);

    // The bed stops the diver instead of bouncing him: 240 + 5 is cut to 242 and the speed becomes
    // 0.
    s.KeyState = 5;
    s.DiverY = 240;
    s.DiverSpeedY = -5;
    dive_test::Step(run);
    EXPECT_DOUBLE_EQ(s.DiverY, 242);
    EXPECT_DOUBLE_EQ(s.DiverSpeedY, 0);
}

TEST(DiverMotion, DistanceCountsAtMostOneMetreATickFromLastTicksSpeed) {
    struct Case {
        double carry, speed;
        int metres;
        double carryAfter;
    };
    // A metre takes 32 of carry, and a tick takes off 32 at most once: 31 + 40 = 71 counts one
    // metre and leaves 39. That 0 + 15 leaves 15 and not 14.8 shows the speed is read before the
    // drag.
    const Case cases[] = {
        {0, 15, 0, 15}, {17, 15, 1, 0}, {20, 15, 1, 3}, {31, 40, 1, 39}, {31.5, 0, 0, 31.5},
    };
    for (const Case& c : cases) {
        test::Run run;
        StartDive(run);
        GameState& s = run.state();
        run.state().ScrollCarry = c.carry;
        s.DiverSpeedX = c.speed;
        s.KeyState = 0;  // the drag comes after the count
        dive_test::Step(run);
        EXPECT_EQ(s.Distance, c.metres) << c.carry << " + " << c.speed;
        EXPECT_DOUBLE_EQ(run.state().ScrollCarry, c.carryAfter) << c.carry << " + " << c.speed;
    }
}

TEST(DiverMotion, WaveAngleWrapsOnlyPastThreeHundredSixty) {
    test::Run run;
    StartDive(run);
    // Each step adds 0.1. From 359.95 that passes 360, and the angle restarts at exactly 0,
    // without the 0.05 left over.
    run.state().WaveAngle = 359.5;
    dive_test::Step(run);
    EXPECT_DOUBLE_EQ(run.state().WaveAngle, 359.6);
    run.state().WaveAngle = 359.95;
    dive_test::Step(run);
    EXPECT_DOUBLE_EQ(run.state().WaveAngle, 0);
}

TEST(DiverMotion, StripsScrollAndTheOneFallingOffJumpsBehindTheOthers) {
    test::Run run;
    StartDive(run);
    GameState& s = run.state();
    // 960 is three strip distances of 320. At speed 10 the strip at -310 reaches -320 and goes to
    // 640, right behind the one now at 320.
    s.StripX = {0, -310, 10, 330};
    s.DiverSpeedX = 10;
    s.KeyState = 5;
    dive_test::Step(run);
    EXPECT_DOUBLE_EQ(s.StripX[1], -320 + 960);
    EXPECT_DOUBLE_EQ(s.StripX[2], 0);
    EXPECT_DOUBLE_EQ(s.StripX[3], 320);
}

TEST(DiverMotion, TheChestIsPinnedOnlyPastFiveHundredTenMetres) {
    for (int distance : {510, 511}) {
        test::Run run;
        StartDive(run);
        GameState& s = run.state();
        // At 510 the push comes first, 5 + 3 = 8, and the chest scrolls by that new speed to 92.
        s.Distance = distance;
        s.ObjX[kSlotChest] = 100;
        s.DiverSpeedX = 5;
        s.KeyState = 1;  // a push inside the tick changes nothing once pinned
        dive_test::Step(run);
        const bool pinned = distance == 511;
        EXPECT_EQ(s.TreasureState, pinned ? 1 : 0) << distance;
        EXPECT_DOUBLE_EQ(s.ObjX[kSlotChest], pinned ? 100 : 100 - 8) << distance;
        EXPECT_DOUBLE_EQ(s.DiverSpeedX, pinned ? 0 : 8) << distance;
    }
}

TEST(DiverMotion, AtTheChestTheDiverSinksOntoItAndCannotFail) {
    test::Run run;
    StartDive(run);
    run.Do("set Distance 511\nset ObjX[0] 100\nset DiverY 230\nset DiverSpeedY 0\ntick\n");
    EXPECT_EQ(run.state().TreasureState, 1);
    EXPECT_DOUBLE_EQ(run.state().DiverY, 230.5);  // idle sinking, then the descent takes over
    run.Do("set Stamina 0\n");  // no exhaustion from here on
    // The descent is 5 a tick: 235.5, 240.5, then 245.5 cut to 242. TreasureState turns 2 in the
    // same tick that reaches the bed.
    const double depths[] = {235.5, 240.5, 242};
    for (double depth : depths) {
        run.Do("tick\n");
        EXPECT_DOUBLE_EQ(run.state().DiverY, depth);
        EXPECT_EQ(run.state().TreasureState, depth < 242 ? 1 : 2) << depth;
    }

    // A diver already on the bed needs no descent, so a single tick takes him to state 2.
    test::Run onBed;
    StartDive(onBed);
    onBed.Do("set Distance 511\nset ObjX[0] 100\nset DiverY 242\ntick\n");
    EXPECT_EQ(onBed.state().TreasureState, 2);
}

}  // namespace
