// Whole games through the runner, played with key presses alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/flow.h"
#include "platform/headless/mashing_player.h"
#include "support.h"

namespace {

// The order in which the stage timers took over, and the state right after each change.
struct Trail {
    std::vector<int> stages;
    std::vector<GameState> at;

    // Call it after each tick: a stage that starts and ends between two calls goes unrecorded.
    // Both vectors grow together, so at[i] is the state in which stages[i] was first seen.
    void Note(Game& g) {
        if (stages.empty() || stages.back() != g.RunningTimer()) {
            stages.push_back(g.RunningTimer());
            at.push_back(g.state);
        }
    }
};

std::vector<std::string> SoundsFrom(const HeadlessHost& host, long tick) {
    std::vector<std::string> out;
    for (const auto& s : host.sounds) {
        // The bound is inclusive, so sounds stamped with the very tick that ended the dive count
        // too.
        if (s.tick >= tick) out.push_back(s.name + " " + PlayModeName(s.mode));
    }
    return out;
}

}  // namespace

TEST(WholeGame, MashingPlayerReachesTheChestTheEndingAndTheCastRoll) {
    test::Run run;
    Game& g = run.game();
    Trail trail;
    trail.Note(g);
    MashingPlayer player;
    long diveEnd = -1;
    for (int t = 0; t < 20000 && !g.Ended(); ++t) {
        // Sampled before the tick, so that comparing it with the timer afterwards catches the one
        // tick in which Timer1 stops. The player presses keys only while Timer1 runs; the other
        // stages pass without input.
        const bool diving = g.Runs(Timer1);
        if (diving) run.Do(player.Act(g.state));
        run.Do("tick\n");
        if (diving && !g.Runs(Timer1)) diveEnd = g.ticks;
        trail.Note(g);
    }
    // Must be an ASSERT: at[3] and at[4] below would be out of range on a shorter trail.
    ASSERT_EQ(trail.stages, (std::vector<int>{Timer4, Timer2, Timer1, Timer2, Timer3}));
    EXPECT_TRUE(g.Ended());
    // Index 3 is the second Timer2 entry, the state just after the dive ended.
    const GameState& landed = trail.at[3];
    EXPECT_EQ(landed.TreasureState, 2);
    EXPECT_GT(landed.Distance, 500);
    EXPECT_EQ(landed.DiverY, 242);
    EXPECT_EQ(landed.SceneTick, 501);
    EXPECT_EQ(trail.at[4].SceneTick, 0);
    EXPECT_EQ(SoundsFrom(run.host(), diveEnd),
              (std::vector<std::string>{"\\Z_stop.wav wait", "\\Z_open.wav loop",
                                        "\\Z_endin.wav loop", "\\Z_stop.wav once"}));
}

TEST(WholeGame, DriftingDiverIsFetchedAndReturnStartsAgain) {
    test::Run run;
    Game& g = run.game();
    Trail trail;
    trail.Note(g);
    long diveEnd = -1;
    // Note runs before this condition is tested again, so the trail already holds Timer5 when the
    // loop stops.
    for (int t = 0; t < 5000 && !g.Runs(Timer5); ++t) {
        const bool diving = g.Runs(Timer1);
        run.Do("tick\n");
        if (diving && !g.Runs(Timer1)) diveEnd = g.ticks;
        trail.Note(g);
    }
    ASSERT_EQ(trail.stages, (std::vector<int>{Timer4, Timer2, Timer1, Timer2, Timer5}));
    const GameState& fetched = trail.at[3];
    EXPECT_EQ(fetched.ShipApproach, 320);
    EXPECT_EQ(fetched.Stamina, 0);
    EXPECT_EQ(fetched.DiverY, 0);
    EXPECT_EQ(fetched.Distance, 0);
    EXPECT_EQ(fetched.SceneTick, 261);
    // 149 more than at index 3: SceneTick is not back at 0 when Timer5 takes over, unlike at
    // Timer3 in the winning game.
    EXPECT_EQ(trail.at[4].SceneTick, 410);
    EXPECT_EQ(SoundsFrom(run.host(), diveEnd),
              (std::vector<std::string>{"\\Z_stop.wav wait", "\\Z_OVER.wav loop"}));

    run.Do("tick 30\ndown return\n");
    EXPECT_TRUE(g.Runs(Timer4));
    EXPECT_EQ(g.state.Stamina, 254);
    EXPECT_EQ(g.state.ShipApproach, 0);
    EXPECT_EQ(g.state.SceneTick, 0);
    // Return is released first, so the tick runs with the key up.
    run.Do("up return\ntick\n");
    EXPECT_TRUE(g.Runs(Timer2));  // a later opening lasts one tick
}

// A window that shows only some of the ticks (a browser frame that runs
// several) draws only those frames; each frame it shows is the one every
// tick drawn would have left, and the game goes exactly as when every
// frame is drawn.
TEST(WholeGame, FramesLeftUndrawnChangeNothingShown) {
    for (const bool mashing : {true, false}) {
        test::Run all, some;
        Game& a = all.game();
        Game& b = some.game();
        MashingPlayer player;
        int shown = 0;
        for (long t = 0; t < 20000 && !a.Ended() && !a.Runs(Timer5); ++t) {
            if (mashing && a.Runs(Timer1)) {
                const std::string keys = player.Act(a.state);
                all.Do(keys);
                some.Do(keys);
            }
            all.Do("tick\n");
            // Three ticks of four left undrawn, and now and then a run of nine.
            const bool show = t % 4 == 3 && t % 50 > 8;
            flow::Tick(b, show);
            const bool stung = b.hold() == Hold::Sting;
            if (stung) flow::StingEnded(b);
            // The frames the game stands on are drawn, shown or not: the
            // dive's last through the sting, the cast roll's last.
            if (show || stung || b.Ended()) {
                ++shown;
                ASSERT_EQ(b.Shown(), a.Shown()) << "tick " << a.ticks << (mashing ? ", mashing" : "");
            }
        }
        EXPECT_GT(shown, 150);
        EXPECT_EQ(StateJson(b), StateJson(a));
        EXPECT_EQ(b.Ended(), a.Ended());
        EXPECT_EQ(SoundsFrom(some.host(), 0), SoundsFrom(all.host(), 0));
    }
}
