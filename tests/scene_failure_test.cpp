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

TEST(FailureScene, Tick410HandsOverToTheGameOverScreen) {
    test::Run run;
    StartFailure(run);
    const std::size_t sounds = run.host().sounds.size();
    Ticks(run, 148);
    Ticks(run, 1);
    Game& g = run.game();
    EXPECT_EQ(run.state().SceneTick, 410);
    EXPECT_EQ(g.RunningTimer(), Timer5);
    EXPECT_FALSE(g.Runs(Timer2));
    EXPECT_EQ(g.off.BackColour(), kBlack);
    EXPECT_EQ(g.off.TextColour(), kWhite);
    EXPECT_EQ(g.off.pic.At(100, 100), kBlack);  // cleared by the new background
    // The scene's last frame was shown before the hand-over blacked off.
    EXPECT_EQ(Shown(g, 300, 440), g.pics.waku.picture.At(300, 140));
    EXPECT_EQ(run.host().sounds.size(), sounds);  // the dive's music plays on
}
