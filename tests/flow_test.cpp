// Every hand-over from one stage to the next, in one table: what runs
// afterwards, where the counter stands, what is asked of the host, and how
// off looks for the stage entered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"

using namespace dive_display;

namespace {

struct Request {
    std::string name;
    PlayMode mode;
    bool operator==(const Request&) const = default;
};

std::vector<Request> SoundsSince(HeadlessHost& host, std::size_t from) {
    std::vector<Request> out;
    for (std::size_t i = from; i < host.sounds.size(); ++i) {
        out.push_back({host.sounds[i].name, host.sounds[i].mode});
    }
    return out;
}

// A dive one tick old, as the intro's skip leaves it.
constexpr const char* kDiving = "tick 120\nresize 650 480\nclick\ntick\n";

struct Place {
    int slot;
    double x, y;
};

struct HandOver {
    const char* what;
    std::string setup;    // brings the game to the moment before
    const char* trigger;  // the tick or key that hands over
    int timer;            // the stage running afterwards; 0: the program has ended
    int sceneTick;
    std::vector<Request> sounds;  // asked for by the trigger, in order
    Colour back;                  // off's look in the stage entered
    double points;
    std::vector<Place> places;  // actors the hand-over puts in place
};

}  // namespace

TEST(HandOver, EachStageEntersTheNextWithItsLookItsActorsAndItsSound) {
    const HandOver cases[] = {
        {"opening to intro", "tick 119\n", "tick\n", Timer2, 0, {{"\\Z_OPEN.wav", PlayMode::Once}},
         kCyan, 18, {{1, -226, 230}, {2, -32, 230}}},
        {"intro to dive", "tick 120\nset SceneTick 259\n", "tick\n", Timer1, 260, {}, kBlue, 13.5,
         {}},
        {"dive lost to the failure scene",
         std::string(kDiving) + "set ObjX[14] 123\nset ObjY[14] 45\n"
                                "set ShipApproach 320\nset Stamina 0\nset DiverY 0\n",
         "tick\n", Timer2, 261,
         {{"\\Z_stop.wav", PlayMode::Wait}, {"\\Z_OVER.wav", PlayMode::Loop}}, kCyan, 18,
         {{1, 36, 300}, {2, 110, 230}, {14, 123, 45}}},  // nothing hooked: the catch stays
        {"dive won to the ending",
         std::string(kDiving) + "set TreasureState 2\nset DiverY 242\n", "tick\n", Timer2, 501,
         {{"\\Z_stop.wav", PlayMode::Wait}, {"\\Z_open.wav", PlayMode::Loop}}, kCyan, 18,
         {{1, 0, 300}, {2, 310, 230}, {14, 360, 300}}},
        {"failure scene to game over", "timer 2\nset SceneTick 409\n", "tick\n", Timer5, 410, {},
         kBlack, 18, {}},
        {"ending to cast roll", "timer 2\nset SceneTick 1179\n", "tick\n", Timer3, 0,
         {{"\\Z_endin.wav", PlayMode::Loop}}, kBlack, 18, {{1, 298, 200}}},
        {"game over to a new game", "timer 5\ntick\n", "down return\n", Timer4, 0,
         {{"\\Z_open_s.wav", PlayMode::Once}}, kCyan, 18, {{1, -226, 230}, {3, -256, 230}}},
        {"cast roll to the end", "timer 2\nset SceneTick 1179\ntick\nset SceneTick 719\n",
         "tick\n", 0, 720, {{"\\Z_stop.wav", PlayMode::Once}}, kBlack, 18, {}},
    };
    for (const HandOver& c : cases) {
        SCOPED_TRACE(c.what);
        test::Run run;
        run.Do(c.setup);
        Game& g = run.game();
        const std::size_t before = run.host().sounds.size();
        run.Do(c.trigger);
        EXPECT_EQ(g.Ended(), c.timer == 0);
        if (c.timer != 0) {
            EXPECT_EQ(g.RunningTimer(), c.timer);
        }
        EXPECT_EQ(g.state.SceneTick, c.sceneTick);
        EXPECT_EQ(SoundsSince(run.host(), before), c.sounds);
        EXPECT_EQ(g.off.BackColour(), c.back);
        EXPECT_EQ(g.off.TextColour(), kWhite);
        EXPECT_EQ(g.off.FontSize(), c.points);
        EXPECT_FALSE(g.off.HasBackPicture());
        for (const Place& p : c.places) {
            EXPECT_EQ(g.state.ObjX[p.slot], p.x) << "slot " << p.slot;
            if (p.slot != 3) {
                EXPECT_EQ(g.state.ObjY[p.slot], p.y) << "slot " << p.slot;
            }
        }
    }
}

// The dive's last frame, with the boat arriving, is composed and shown,
// and the reminder still goes on the window after the hand-over.
TEST(HandOver, RescueFrameStillShowsTheBoatAtX64) {
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    const Colour hull = Rgb(7, 8, 9);
    PaintCells(g.pics.hune, {hull});
    // Its fortieth step of 8 brings it to 320 in this tick.
    run.Do("set ShipApproach 312\nset Stamina 0\nset DiverY 0\ntick\n");
    ASSERT_EQ(g.state.ShipApproach, 320);
    ASSERT_EQ(g.RunningTimer(), Timer2);
    EXPECT_EQ(Shown(g, 64, 31), hull);
    EXPECT_EQ(Shown(g, 255, 31), hull);
    EXPECT_NE(Shown(g, 63, 31), hull);
    EXPECT_GT(RedIn(g, 0, 120, 0, 16), 0);
    EXPECT_TRUE(g.off.pic == Picture(OffScreen::kWidth, OffScreen::kHeight, kCyan));
}

// The ending's last frame shows the house; the cast roll then clears to black.
TEST(HandOver, EndingShowsTheHouseToItsLastFrame) {
    test::Run run;
    run.Do("timer 2\nset SceneTick 1179\ntick\n");
    Game& g = run.game();
    ASSERT_EQ(g.RunningTimer(), Timer3);
    EXPECT_EQ(Shown(g, 10, 10), g.pics.en.picture.At(10, 10));
    EXPECT_TRUE(g.off.pic == Picture(OffScreen::kWidth, OffScreen::kHeight, kBlack));
}

TEST(HandOver, DiveGoesOnShortOfEitherEnd) {
    struct Case {
        int approach, treasure;
        double diverY;
    };
    for (const Case c : {Case{312, 1, 200}, Case{304, 0, 0}}) {
        test::Run run;
        EnterDive(run);
        Game& g = run.game();
        const std::size_t before = run.host().sounds.size();
        run.Do("set ShipApproach " + std::to_string(c.approach) + "\nset TreasureState " +
               std::to_string(c.treasure) + "\nset DiverY " + std::to_string(c.diverY) +
               "\nset Stamina 0\ntick\n");
        EXPECT_EQ(g.RunningTimer(), Timer1) << c.approach << " " << c.treasure;
        EXPECT_EQ(run.host().sounds.size(), before);
        EXPECT_EQ(g.off.BackColour(), kBlue);
    }
}
