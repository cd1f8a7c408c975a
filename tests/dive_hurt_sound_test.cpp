#include <gtest/gtest.h>

#include <algorithm>

#include "dive_fixture.h"

using dive_test::StartDive;

namespace {

long OuchSounds(const HeadlessHost& host) {
    return std::count_if(host.sounds.begin(), host.sounds.end(), [](const auto& r) {
        return r.name == "\\Z_ite.wav" && r.mode == PlayMode::Once;
    });
}

TEST(HurtSound, DueOnlyForAConsciousDiverAwayFromTheChestAndOtherwiseStaysPending) {
    struct Case {
        const char* what;
        int pending, treasure, stamina;
        bool plays;
    };
    const Case cases[] = {
        {"hurt while swimming", 1, 0, 1, true},
        {"nothing due", 0, 0, 100, false},
        {"exhausted", 1, 0, 0, false},
        {"the chest has reached the diver", 1, 1, 100, false},
        {"landed on the chest", 1, 2, 100, false},
    };
    for (const Case& c : cases) {
        GameState s;
        s.OuchPending = c.pending;
        s.TreasureState = c.treasure;
        s.Stamina = c.stamina;
        EXPECT_EQ(TakeOuch(s), c.plays) << c.what;
        EXPECT_EQ(s.OuchPending, c.plays ? 0 : c.pending) << c.what;
    }
}

// A bomb on the diver's head: heard once, in the tick of the hit, not again after.
TEST(HurtSound, ABombIsHeardInTheTickItHits) {
    test::Run run;
    StartDive(run);
    GameState& s = run.state();
    // The first tick takes the diver from y 100 to 110, his head point to (124, 120).
    s.ObjX[1] = 124;
    s.ObjY[1] = 120;
    const long before = OuchSounds(run.host());
    run.Do("tick\n");
    ASSERT_EQ(s.Stamina, 244);
    EXPECT_EQ(OuchSounds(run.host()) - before, 1);
    EXPECT_EQ(s.OuchPending, 0);
    run.Do("tick\n");
    EXPECT_EQ(OuchSounds(run.host()) - before, 1);
}

}  // namespace
