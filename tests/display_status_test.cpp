/*
 * Holds the status display to exact colours, text and pixel columns, so that a change of rounding
 * or a bar one pixel too long fails. Bar colours and the distance line are tested as plain
 * functions. Full bars are read from the window after a whole tick, while empty bars and the
 * oxygen warning are drawn straight into off on a blue ground.
 */
#include <gtest/gtest.h>

#include "display_fixture.h"

using namespace dive_display;

namespace {

struct BarCase {
    int v;
    Colour stamina, oxygen;
};

}  // namespace

// The red values fit 127.5 + v/2 with ties going to the even number: 10 gives 132.5 and so 132,
// where rounding halves up would give 133. Stamina's blue fits (v + 1)/2 in the same way: 10 gives
// 5.5 and so 6, but 0 gives 0.5 and so 0.
TEST(StatusDisplay, BarColoursRoundHalvesToEven) {
    const BarCase cases[] = {
        {254, Rgb(254, 254, 128), Rgb(254, 254, 254)},
        {253, Rgb(254, 253, 127), Rgb(254, 253, 253)},
        {127, Rgb(191, 127, 64), Rgb(191, 127, 127)},
        {10, Rgb(132, 10, 6), Rgb(132, 10, 10)},
        {1, Rgb(128, 1, 1), Rgb(128, 1, 1)},
        {0, Rgb(128, 0, 0), Rgb(128, 0, 0)},
    };
    for (const BarCase& c : cases) {
        EXPECT_EQ(StaminaColour(c.v), c.stamina) << "stamina " << c.v;
        EXPECT_EQ(OxygenColour(c.v), c.oxygen) << "oxygen " << c.v;
    }
}

TEST(StatusDisplay, DistanceLineIsExact) {
    EXPECT_EQ(DistanceText(0), "距離     0ｍ");
    EXPECT_EQ(DistanceText(517), "距離     517ｍ");
}

// The first dive frame: full stamina, one unit of oxygen already used.
TEST(StatusDisplay, FirstFrameBarsEndAt573And572) {
    test::Run run;
    EnterDive(run);
    run.Do("tick\n");
    Game& g = run.game();
    ASSERT_EQ(g.state.Stamina, 254);
    ASSERT_EQ(g.state.Oxygen, 253);
    // A bar is one pixel per unit from x 320, so 254 ends at 320 + 253 = 573 and 253 at 572. Rows
    // 0 and 15 are the stamina bar's first and last, with oxygen 16 rows lower.
    for (int y : {0, 15}) {
        EXPECT_EQ(Shown(g, 320, y), Rgb(254, 254, 128));
        EXPECT_EQ(Shown(g, 573, y), Rgb(254, 254, 128));
        EXPECT_NE(Shown(g, 574, y), Rgb(254, 254, 128));
        EXPECT_EQ(Shown(g, 320, y + 16), Rgb(254, 253, 253));
        EXPECT_EQ(Shown(g, 572, y + 16), Rgb(254, 253, 253));
        EXPECT_NE(Shown(g, 573, y + 16), Rgb(254, 253, 253));
    }
}

TEST(StatusDisplay, EmptyBarsDrawNothing) {
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    ClearTheSea(g.state);
    g.state.Stamina = 0;
    g.state.Oxygen = 0;
    DrawStatus(g.state, g.canvas());
    for (int y = 0; y < 32; ++y) EXPECT_EQ(g.off.pic.At(320, y), kBlue) << y;
}

TEST(StatusDisplay, OxygenWarningOnlyWhileTheTankIsEmpty) {
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    for (int oxygen : {0, 1, 254}) {
        g.state.Oxygen = oxygen;
        // Without this the warning drawn for oxygen 0 would still be there when 1 and 254 are
        // compared with a blank picture.
        g.off.Clear();
        DrawOxygenWarning(g.state, g.canvas());
        EXPECT_EQ(g.off.pic == Picture(OffScreen::kWidth, OffScreen::kHeight, kBlue), oxygen != 0)
            << oxygen;
    }
}

// Written on the window after the frame: with the frame placed 25 pixels in,
// the reminder shows both left of it and over it.
TEST(StatusDisplay, QuitReminderIsWrittenOverThePresentedFrame) {
    test::Run run;
    EnterDive(run);
    run.Do("resize 700 480\ntick\n");
    Game& g = run.game();
    EXPECT_GT(RedIn(g, 0, 25, 0, 16), 0);
    EXPECT_GT(RedIn(g, 25, 120, 0, 16), 0);
    EXPECT_EQ(RedIn(g, 0, 25, 16, 480), 0);  // one line at the top
}
