/*
 * Checks how a dive ends: one tick from a prepared state must stop Timer1, start Timer2, place the
 * actors for the next scene and request its sounds. The rescue and the treasure each have their
 * own start values, and a last test stops just short of both ends to show that the dive then goes
 * on. The tests start with EnterDive, set the state by script commands and tick once.
 */
#include <gtest/gtest.h>

#include "display_fixture.h"

using namespace dive_display;

namespace {

struct Request {
    std::string name;
    PlayMode mode;
    bool operator==(const Request&) const = default;
};

// Copies only name and mode, so requests compare by value; `from` is the log's length noted before
// the tick, which leaves out the sounds of the opening.
std::vector<Request> SoundsSince(HeadlessHost& host, std::size_t from) {
    std::vector<Request> out;
    for (std::size_t i = from; i < host.sounds.size(); ++i) {
        out.push_back({host.sounds[i].name, host.sounds[i].mode});
    }
    return out;
}

struct EndCase {
    const char* what;
    const char* setup;
    double captainX, captainY, sidekickX;
    bool hooks;
    int sceneTick;
    const char* music;
};

}  // namespace

TEST(EndOfDive, HandsOverToTheRescueOrTheEnding) {
    const EndCase cases[] = {
        {"rescue", "set ShipApproach 320\nset Stamina 0\nset DiverY 0\n", 36, 300, 110, false, 261,
         "\\Z_OVER.wav"},
        {"treasure", "set TreasureState 2\nset DiverY 242\n", 0, 300, 310, true, 501,
         "\\Z_open.wav"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::Run run;
        EnterDive(run);
        Game& g = run.game();
        GameState& s = g.state;
        // Marker values: the rescue has no catch and must leave slot 14 at 123, 45, while the
        // treasure must overwrite them with 360, 300.
        s.ObjX[14] = 123;
        s.ObjY[14] = 45;
        const std::size_t before = run.host().sounds.size();
        run.Do(c.setup);
        run.Do("tick\n");

        EXPECT_EQ(s.ObjX[1], c.captainX);
        EXPECT_EQ(s.ObjY[1], c.captainY);
        EXPECT_EQ(s.ObjX[2], c.sidekickX);
        EXPECT_EQ(s.ObjY[2], 230);
        EXPECT_EQ(s.ObjX[3], 100);
        EXPECT_EQ(s.ObjX[14], c.hooks ? 360 : 123);
        EXPECT_EQ(s.ObjY[14], c.hooks ? 300 : 45);
        EXPECT_EQ(s.SceneTick, c.sceneTick);
        EXPECT_FALSE(g.Runs(Timer1));
        EXPECT_TRUE(g.Runs(Timer2));
        EXPECT_EQ(g.RunningTimer(), Timer2);
        EXPECT_EQ(g.off.BackColour(), kCyan);
        EXPECT_EQ(g.off.TextColour(), kWhite);
        EXPECT_EQ(g.off.FontSize(), 18);
        EXPECT_TRUE(g.off.pic == Picture(OffScreen::kWidth, OffScreen::kHeight, kCyan));
        // The order matters: the stop sound is waited for before the new music starts to loop.
        const std::vector<Request> want{{"\\Z_stop.wav", PlayMode::Wait}, {c.music, PlayMode::Loop}};
        EXPECT_EQ(SoundsSince(run.host(), before), want);
        // The reminder still goes on the window after the hand-over.
        EXPECT_GT(RedIn(g, 0, 120, 0, 16), 0);
    }
}

// The frame in which the boat arrives is still composed and shown.
TEST(EndOfDive, RescueFrameStillShowsTheBoatAtX64) {
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    const Colour hull = Rgb(7, 8, 9);
    PaintCells(g.pics.hune, {hull});
    // Its fortieth step of 8 brings it to 320 in this tick.
    run.Do("set ShipApproach 312\nset Stamina 0\nset DiverY 0\ntick\n");
    ASSERT_EQ(g.state.ShipApproach, 320);
    ASSERT_TRUE(g.Runs(Timer2));
    // The boat is 256 pixels wide, so at 320 its left edge is 320 - 256 = 64; column 63 must still
    // be free of it.
    EXPECT_EQ(Shown(g, 64, 31), hull);
    EXPECT_EQ(Shown(g, 255, 31), hull);
    EXPECT_NE(Shown(g, 63, 31), hull);
}

TEST(EndOfDive, DiveGoesOnShortOfEitherEnd) {
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    const std::size_t before = run.host().sounds.size();
    // 312 is one step of 8 before the boat's arrival, and with stamina left as it was this tick
    // does not end the dive as it does in the rescue test. Treasure state 1 is likewise one below
    // the 2 that ends it.
    run.Do("set ShipApproach 312\nset TreasureState 1\nset DiverY 200\ntick\n");
    EXPECT_TRUE(g.Runs(Timer1));
    EXPECT_FALSE(g.Runs(Timer2));
    EXPECT_EQ(run.host().sounds.size(), before);
    EXPECT_EQ(g.off.BackColour(), kBlue);
}
