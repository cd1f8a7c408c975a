#include <gtest/gtest.h>

#include "scene_fixture.h"

using namespace scene_test;

// The dive leaves SceneTick at 261, so the first row plays 49 ticks and
// the reeling in starts on the 50th, at tick 311.
TEST(FailureScene, CaptainIsReeledInFromTick311) {
    struct Stop {
        int ticks;
        int sceneTick;
        double captainY;
    };
    const Stop stops[] = {{49, 310, 300}, {50, 311, 298.5}, {99, 360, 225}, {148, 409, 225}};
    test::Run run;
    StartFailure(run);
    int done = 0;
    for (const Stop& s : stops) {
        Ticks(run, s.ticks - done);
        done = s.ticks;
        EXPECT_EQ(run.state().SceneTick, s.sceneTick);
        EXPECT_NEAR(run.state().ObjY[1], s.captainY, 1e-9) << "tick " << s.sceneTick;
        EXPECT_EQ(run.state().ObjX[1], 36);
        EXPECT_EQ(run.game().RunningTimer(), Timer2);
    }
}

TEST(FailureScene, KeysAndClicksDoNotShortenIt) {
    test::Run run;
    StartFailure(run);
    Ticks(run, 20);
    run.Do("down space\nup space\ndown return\nclick\n");
    EXPECT_EQ(run.state().SceneTick, 281);
    Ticks(run, 1);
    EXPECT_EQ(run.state().SceneTick, 282);
}

