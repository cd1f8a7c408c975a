#include <gtest/gtest.h>

#include "scene_fixture.h"
#include "shell/message_frame.h"

using namespace scene_test;

TEST(SceneSwell, RockingSpritesRoundHalvesToEven) {
    const int drawn[] = {228, 228, 229, 230, 230, 230, 231, 232, 232};
    for (int swell = -4; swell <= 4; ++swell) {
        EXPECT_EQ(RockingY(230, swell), drawn[swell + 4]) << "swell " << swell;
    }
}

TEST(SceneSwell, OneDrawGivesMinusFourToThreeAndFourOnlyForZero) {
    EXPECT_EQ(SwellFrom(0.0), 4);
    EXPECT_EQ(SwellFrom(1e-12), 3);
    EXPECT_EQ(SwellFrom(0.5), 0);
    EXPECT_EQ(SwellFrom(0.500001), -1);
    EXPECT_EQ(SwellFrom(0.999999), -4);
}

namespace {

// Rows 292 to 300 lie below the lowest wave and boat: only the band is there.
bool BandIsBlue(const Picture& f) {
    for (int y = 292; y <= 300; ++y)
        for (int x = 0; x < 650; ++x)
            if (f.At(x, y) != kBlue) return false;
    return true;
}

}  // namespace

TEST(ScenePlayer, SeaBandIsSolidBlueUpToTick1031) {
    {
        test::Run run;
        run.Do("tick 120\n");
        // Tick 260 clears off for the dive once its frame is shown.
        for (int tick = 1; tick < 260; tick += 37) {
            Ticks(run, tick == 1 ? 1 : 37);
            ASSERT_TRUE(BandIsBlue(run.game().off.pic)) << "intro tick " << run.state().SceneTick;
        }
    }
    {
        test::Run run;
        StartFailure(run);
        for (int tick = 262; tick < 410; ++tick) {
            Ticks(run, 1);
            ASSERT_TRUE(BandIsBlue(run.game().off.pic)) << "failure tick " << tick;
        }
    }
    test::Run run;
    StartEnding(run);
    for (int tick = 502; tick < 1180; ++tick) {
        Ticks(run, 1);
        const bool blue = BandIsBlue(run.game().off.pic);
        if (tick <= 1031) ASSERT_TRUE(blue) << "ending tick " << tick;
        else ASSERT_FALSE(blue) << "ending tick " << tick << " still shows the sea";
    }
}

// The inset copies 93 x 92 pixels from 30 above and left of the subject,
// its x kept within 0 to 558.
TEST(ScenePlayer, InsetFramesTheSubjectWithinTheXLimit) {
    struct Case {
        const char* scene;
        int ticks;
        int sx, sy;
    };
    const Case cases[] = {
        {"intro", 1, 0, 200},      // the sidekick at -29.16, left of the picture
        {"failure", 101, 80, 200}, // tick 362: the sidekick at the stern
        {"ending", 239, 330, 230}, // tick 740: the submarine coming up
        {"ending", 499, 558, 200}, // tick 1000: the captain at 650 sails past the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.ticks));
        test::Run run;
        if (c.scene == std::string("intro")) run.Do("tick 120\n");
        if (c.scene == std::string("failure")) StartFailure(run);
        if (c.scene == std::string("ending")) StartEnding(run);
        Ticks(run, c.ticks);
        const Picture& f = run.game().off.pic;
        EXPECT_TRUE(SameRect(f, kPictureWindowX, kPictureWindowY, f, c.sx, c.sy, kInsetWidth,
                             kInsetHeight));
    }
}

// Tick 1031 names no subject: the picture window keeps waku's own emblem.
TEST(ScenePlayer, NoInsetLeavesTheFramesOwnPicture) {
    test::Run run;
    StartEnding(run);
    Ticks(run, 530);
    ASSERT_EQ(run.state().SceneTick, 1031);
    EXPECT_TRUE(SameRect(run.game().off.pic, kPictureWindowX, kPictureWindowY,
                         run.game().pics.waku.picture, kPictureWindowX, kPictureWindowY - 300,
                         kInsetWidth, kInsetHeight));
}

// Every sea tick the waves run 6 to the left; a strip at -320 or beyond
// comes back 960 further right.
TEST(ScenePlayer, WavesRunLeftAndWrapAtMinus320) {
    struct Case { double before, after; } cases[] = {
        {-314, 640}, {-313, -319}, {-320.5, 633.5}, {0, -6}, {640, 634},
    };
    for (const Case& c : cases) {
        test::Run run;
        StartFailure(run);
        run.Do("set StripX[2] " + std::to_string(c.before) + "\n");
        Ticks(run, 1);
        EXPECT_DOUBLE_EQ(run.state().StripX[2], c.after) << c.before;
    }
}

// The rod runs up to its tip, where the white line starts down; the tip
// jerks with twice the swell while the bite is on, and half of it after.
TEST(ScenePlayer, RodTipFollowsTheSwell) {
    struct Case {
        const char* scene;
        int ticks;
        int tipX, tipBase;
        double perSwell;
        int rodSide;  // where the rod comes from: +1 right, -1 left
    } cases[] = {
        {"failure", 10, 60, 208, 2, +1},    // the bite
        {"failure", 60, 60, 200, 0.5, +1},  // reeling in
        {"failure", 120, 60, 200, 0.5, +1}, // the captain hangs
        {"ending", 10, 374, 200, 0.5, -1},  // the bow rod
        {"ending", 450, 442, 200, 0.5, -1}, // tick 951: in the sidekick's hands at 376
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.ticks));
        BlockRun run;
        if (c.scene == std::string("failure")) StartFailure(run);
        else StartEnding(run);
        Ticks(run, c.ticks - 1);
        const int swell = NextSwell(run.game());
        Ticks(run, 1);
        const Picture& f = run.game().off.pic;
        const int tipY = RoundPixel(c.tipBase + c.perSwell * swell);
        EXPECT_EQ(f.At(c.tipX, tipY), kWhite);
        EXPECT_EQ(f.At(c.tipX, tipY + 10), kWhite);
        EXPECT_EQ(f.At(c.tipX, tipY - 1), kCyan);
        const int rodX = c.tipX + c.rodSide;
        EXPECT_TRUE(f.At(rodX, tipY) == kRed || f.At(rodX, tipY + 1) == kRed);
    }
}
