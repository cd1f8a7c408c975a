#include <gtest/gtest.h>

#include "scene_fixture.h"

using namespace scene_test;

TEST(EndingScene, ActorsReachEachStretchsEnd) {
    struct Stop {
        int tick;
        double cx, cy, sx, sy, boat, hx, hy;
    };
    const Stop stops[] = {
        {550, 0, 300, 310, 230, 100, 360, 300},   {560, 40, 200, 310, 230, 100, 360, 300},
        {570, 90, 200, 310, 230, 100, 360, 300},  {580, 130, 230, 310, 230, 100, 360, 300},
        {600, 210, 230, 310, 230, 100, 360, 300}, {620, 290, 230, 310, 230, 100, 360, 300},
        {720, 290, 230, 310, 230, 100, 360, 300}, {750, 290, 230, 310, 230, 100, 360, 240},
        {780, 290, 230, 310, 230, 100, 360, 240}, {810, 290, 230, 310, 230, 100, 360, 300},
        {850, 290, 230, 310, 230, 100, 360, 300}, {880, 290, 230, 310, 230, 100, 360, 240},
        {940, 290, 230, 310, 230, 100, 360, 240}, {1030, 830, 230, 850, 230, 640, 900, 240},
        {1031, 424, 184, 520, 184, 640, 456, 184}, {1179, 424, 184, 520, 184, 640, 456, 184},
    };
    test::Run run;
    StartEnding(run);
    int at = 501;
    for (const Stop& s : stops) {
        SCOPED_TRACE("after tick " + std::to_string(s.tick));
        Ticks(run, s.tick - at);
        at = s.tick;
        const GameState& st = run.state();
        ASSERT_EQ(st.SceneTick, s.tick);
        EXPECT_NEAR(st.ObjX[1], s.cx, 1e-9);
        EXPECT_NEAR(st.ObjY[1], s.cy, 1e-9);
        EXPECT_NEAR(st.ObjX[2], s.sx, 1e-9);
        EXPECT_NEAR(st.ObjY[2], s.sy, 1e-9);
        EXPECT_NEAR(st.ObjX[3], s.boat, 1e-9);
        EXPECT_NEAR(st.ObjX[14], s.hx, 1e-9);
        EXPECT_NEAR(st.ObjY[14], s.hy, 1e-9);
    }
}

// At home the chest is lifted by a third of the swell: y 183 to 185.
TEST(EndingScene, ChestRidesAThirdOfTheSwellWhileTheyLiftIt) {
    BlockRun run;
    StartEnding(run);
    PlayTo(run, 1090);
    for (int tick = 1091; tick <= 1120; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        const int swell = NextSwell(run.game());
        Ticks(run, 1);
        const int y = RoundPixel(184 + swell / 3.0);
        ASSERT_GE(y, 183);
        ASSERT_LE(y, 185);
        const Picture& f = run.game().off.pic;
        EXPECT_EQ(f.At(480, y - 1), run.game().pics.en.picture.At(480, y - 1));
        EXPECT_EQ(f.At(480, y), kChestColour);
        EXPECT_EQ(f.At(480, y + 31), kChestColour);
        EXPECT_NE(f.At(480, y + 32), kChestColour);
    }
}

// The line is aimed at the row just below the 32-pixel chest: the chest
// hides it from its top edge down, and nothing of it shows beneath.
TEST(EndingScene, LineEndsInsideTheLiftedChest) {
    struct Case { int tick; int lineX; } cases[] = {
        {900, 374},  // row 15: the bow rod, the chest hanging at (360, 240)
        {941, 382},  // row 17's first tick: the rod in the sidekick's hands at 316
        {960, 496},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tick " + std::to_string(c.tick));
        BlockRun run;
        StartEnding(run);
        Ticks(run, c.tick - 502);
        const int swell = NextSwell(run.game());
        Ticks(run, 1);
        const Picture& f = run.game().off.pic;
        const int tipY = RoundPixel(200 + swell / 2.0);
        EXPECT_EQ(f.At(c.lineX, tipY), kWhite);
        EXPECT_EQ(f.At(c.lineX, 239), kWhite);
        EXPECT_EQ(f.At(c.lineX, 240), kChestColour);
        EXPECT_EQ(f.At(c.lineX, 271), kChestColour);
        EXPECT_EQ(f.At(c.lineX, 272), kCyan);
    }
}

// From tick 1031 every clear shows the house; the sea is drawn over it on
// that tick only.
TEST(EndingScene, HouseShowsFromTick1031) {
    test::Run run;
    StartEnding(run);
    PlayTo(run, 1030);
    const Picture& house = run.game().pics.en.picture;
    EXPECT_FALSE(SameRect(run.game().off.pic, 0, 0, house, 0, 0, 650, 150));
    Ticks(run, 1);
    EXPECT_TRUE(SameRect(run.game().off.pic, 0, 0, house, 0, 0, 650, 150));
    EXPECT_EQ(run.game().off.pic.At(10, 295), kBlue);
    Ticks(run, 100);
    EXPECT_TRUE(SameRect(run.game().off.pic, 0, 0, house, 0, 0, 650, 150));
    EXPECT_TRUE(SameRect(run.game().off.pic, 0, 240, house, 0, 240, 650, 60));
}

