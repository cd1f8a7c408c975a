#include <gtest/gtest.h>

#include "scene_fixture.h"

using namespace scene_test;

namespace {

// Rows of the frame that hold any pixel of colour c.
std::pair<int, int> RowsWith(const Picture& f, Colour c) {
    int top = -1, bottom = -1;
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 650; ++x)
            if (f.At(x, y) == c) {
                if (top < 0) top = y;
                bottom = y;
            }
    return {top, bottom};
}

}  // namespace

// Three white lines at the top, the big red title at y 150, two white lines from y 350.
TEST(GameOver, ShowsTheSameFrameEveryTick) {
    test::Run run;
    StartGameOver(run);
    Ticks(run, 1);
    const Picture first = run.game().off.pic;
    const GameState before = run.state();

    const auto [redTop, redBottom] = RowsWith(first, kRed);
    EXPECT_GE(redTop, 150);
    EXPECT_GT(redBottom - redTop, 40);  // 64 points, not 18
    EXPECT_LT(redBottom, 250);
    bool whiteBelow = false;
    for (int y = 0; y < 450; ++y) {
        for (int x = 0; x < 650; ++x) {
            if (first.At(x, y) != kWhite) continue;
            ASSERT_TRUE(y < 80 || (y >= 350 && y < 400)) << "white at " << x << ", " << y;
            whiteBelow |= y >= 350;
        }
    }
    EXPECT_LT(RowsWith(first, kWhite).first, 10);
    EXPECT_TRUE(whiteBelow);

    Ticks(run, 50);
    EXPECT_EQ(run.game().off.pic, first);
    EXPECT_EQ(Shown(run.game(), 100, 200), first.At(100, 200));
    EXPECT_EQ(run.state().SceneTick, 410);
    EXPECT_EQ(run.state().ObjY, before.ObjY);
    EXPECT_EQ(run.game().RunningTimer(), Timer5);
}

TEST(GameOver, ClickDoesNothingWhileReturnRestarts) {
    test::Run firstGame;
    const GameState opening = firstGame.state();  // the layout a program start makes

    test::Run run;
    StartGameOver(run);
    Ticks(run, 3);
    const Picture frame = run.game().off.pic;
    run.Do("click\ndown space\nup space\n");
    Ticks(run, 1);
    EXPECT_EQ(run.game().RunningTimer(), Timer5);
    EXPECT_EQ(run.state().SceneTick, 410);
    EXPECT_EQ(run.game().off.pic, frame);

    run.Do("down return\n");
    const GameState& s = run.state();
    EXPECT_EQ(run.game().RunningTimer(), Timer4);
    EXPECT_EQ(s.SceneTick, 0);
    EXPECT_EQ(s.Stamina, 254);
    // The random sequence runs on, so the bombs lie elsewhere than in the first game.
    bool differs = false;
    for (int slot = 4; slot <= 12; ++slot) differs |= s.ObjX[slot] != opening.ObjX[slot];
    EXPECT_TRUE(differs);
    // The opening of a later game lasts one tick.
    Ticks(run, 1);
    EXPECT_EQ(run.game().RunningTimer(), Timer2);
}
