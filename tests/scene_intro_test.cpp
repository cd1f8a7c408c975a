#include <gtest/gtest.h>

#include <cmath>

#include "scene_fixture.h"

using namespace scene_test;

namespace {

// The intro begins once the 120 opening ticks are over.
template <class Run>
void StartIntro(Run& run) {
    run.Do("tick 120\n");
    ASSERT_EQ(run.game().RunningTimer(), Timer2);
    ASSERT_EQ(run.state().SceneTick, 0);
}

}  // namespace

TEST(IntroScene, ActorsReachEachStretchsEnd) {
    struct Stop {
        int tick;
        double captainX, captainY, sidekickX, boatX;
    };
    // Tick 260 hands the slots to the bombs, so the last stop is 259.
    const Stop stops[] = {
        {51, 137.12, 230, 112.84, 107.12},  {100, 137.12, 230, 112.84, 107.12},
        {140, 217.12, 230, 112.84, 107.12}, {180, 317.12, 230, 272.84, 107.12},
        {190, 357.12, 170, 272.84, 107.12}, {200, 407.12, 170, 272.84, 107.12},
        {210, 447.12, 260, 272.84, 107.12}, {259, 447.12, 260, 321.84, 107.12},
    };
    test::Run run;
    StartIntro(run);
    int at = 0;
    for (const Stop& s : stops) {
        SCOPED_TRACE("after tick " + std::to_string(s.tick));
        Ticks(run, s.tick - at);
        at = s.tick;
        const GameState& st = run.state();
        EXPECT_NEAR(st.ObjX[1], s.captainX, 1e-9);
        EXPECT_NEAR(st.ObjY[1], s.captainY, 1e-9);
        EXPECT_NEAR(st.ObjX[2], s.sidekickX, 1e-9);
        EXPECT_NEAR(st.ObjY[2], 230, 1e-9);
        EXPECT_NEAR(st.ObjX[3], s.boatX, 1e-9);
    }
    // The intro plays no sound of its own; tick 260 starts the dive.
    const std::size_t sounds = run.host().sounds.size();
    Ticks(run, 1);
    EXPECT_EQ(run.game().RunningTimer(), Timer1);
    EXPECT_EQ(run.state().ObjX[1], 662);
    EXPECT_EQ(run.host().sounds.size(), sounds);
    EXPECT_EQ(sounds, 2u);  // the opening's two
}

// Tick 1 puts the boat at -248.88, the sidekick at -29.16: drawn rounded,
// at -249 (its last column at x 6) and -29 (columns 0 to 2).
TEST(IntroScene, FirstTickDrawsActorsAtRoundedPlaces) {
    BlockRun run;
    StartIntro(run);
    const int swell = NextSwell(run.game());
    Ticks(run, 1);
    const Picture& f = run.game().off.pic;

    const int boatTop = 160 + swell;
    EXPECT_EQ(f.At(6, boatTop), kBoatColour);
    EXPECT_EQ(f.At(6, 279), kBoatColour);
    EXPECT_EQ(f.At(6, boatTop - 1), kCyan);
    EXPECT_EQ(f.At(5, 200), kCyan);
    EXPECT_EQ(f.At(7, 200), kCyan);

    const int manTop = RockingY(230, swell);
    EXPECT_EQ(f.At(2, manTop), kManColour);
    EXPECT_EQ(f.At(0, manTop + 31), kManColour);
    EXPECT_EQ(f.At(3, manTop), kCyan);
    EXPECT_EQ(f.At(2, manTop - 1), kCyan);
}

// In the air the captain keeps his own height while the sidekick rides the swell.
TEST(IntroScene, CaptainLeapsStillWhileSidekickRocks) {
    BlockRun run;
    StartIntro(run);
    Ticks(run, 180);
    for (int tick = 181; tick <= 210; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        const int swell = NextSwell(run.game());
        Ticks(run, 1);
        const GameState& s = run.state();
        const Picture& f = run.game().off.pic;
        const int cx = RoundPixel(s.ObjX[1]), cy = RoundPixel(s.ObjY[1]);
        const int sx = RoundPixel(s.ObjX[2]), sy = RockingY(s.ObjY[2], swell);
        // Middle columns: the boat's one opaque column passes the captain's left edge.
        EXPECT_EQ(f.At(cx + 16, cy), kChrColour);
        EXPECT_NE(f.At(cx + 16, cy - 1), kChrColour);
        EXPECT_EQ(f.At(sx + 16, sy), kManColour);
        EXPECT_NE(f.At(sx + 16, sy - 1), kManColour);
    }
}

// A key or click at any intro tick plays row 8 once, where everyone then
// stands, and starts the dive with freshly placed bombs.
TEST(IntroScene, SkipPlaysTheLastRowOnceAndStartsTheDive) {
    struct Case {
        int after;
        const char* input;
    };
    for (const Case c : {Case{0, "down space"}, Case{5, "click"}, Case{51, "down return"},
                         Case{150, "click"}, Case{258, "down 65"}}) {
        SCOPED_TRACE(std::to_string(c.after) + " " + c.input);
        BlockRun run;
        StartIntro(run);
        Ticks(run, c.after);
        run.Do(std::string(c.input) + "\n");
        EXPECT_EQ(run.state().SceneTick, 259);
        EXPECT_EQ(run.game().RunningTimer(), Timer2);

        Game& g = run.game();
        const double sidekickX = run.state().ObjX[2];
        const int swell = NextSwell(g);
        const auto drawsBefore = g.random.Draws();
        const std::size_t soundsBefore = run.host().sounds.size();
        Random expect = g.random;
        expect.Next();  // the tick's swell
        Ticks(run, 1);

        const GameState& s = run.state();
        EXPECT_EQ(s.SceneTick, 260);
        EXPECT_EQ(g.RunningTimer(), Timer1);
        EXPECT_EQ(g.random.Draws() - drawsBefore, 25u);
        for (int slot = 1; slot <= 12; ++slot) {
            const double x = std::floor(650 + expect.Next() * 1300);
            const double y = std::floor(expect.Next() * 273);
            EXPECT_EQ(s.ObjX[slot], slot == 1 ? 662 : x) << "bomb " << slot;
            EXPECT_EQ(s.ObjY[slot], y) << "bomb " << slot;
        }
        // The frame of tick 260 is row 8: the sidekick one step on, no captain.
        // Checked at his right-hand column, where the window shows it.
        const int manRight = RoundPixel(sidekickX + 1) + 31, manY = RockingY(230, swell);
        if (Shown(g, manRight, manY) != kOffWindow) {
            EXPECT_EQ(Shown(g, manRight, manY), kManColour);
            EXPECT_NE(Shown(g, manRight + 1, manY), kManColour);
        }
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 650; ++x)
                ASSERT_TRUE(Shown(g, x, y) != kCapColour && Shown(g, x, y) != kChrColour)
                    << "captain drawn at " << x << ", " << y;
        EXPECT_EQ(s.DiverSpeedX, 0);
        EXPECT_EQ(s.DiverSpeedY, -10);
        EXPECT_EQ(g.off.BackColour(), kBlue);
        EXPECT_EQ(g.off.TextColour(), kWhite);
        EXPECT_EQ(g.off.FontSize(), 13.5);
        EXPECT_EQ(run.host().sounds.size(), soundsBefore);
    }
}
