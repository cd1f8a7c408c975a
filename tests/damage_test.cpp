// The window's damage: the host shows only what the game says it wrote.
#include <gtest/gtest.h>

#include "support.h"

namespace {

bool Inside(const Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

}  // namespace

TEST(Damage, HoldsEveryPixelChangedSinceTheHostLastTookIt) {
    test::Run run;
    Game& g = run.game();
    // The first frame is all new.
    EXPECT_EQ(g.TakeDamage(), (Rect{0, 0, g.Shown().Width(), g.Shown().Height()}));
    EXPECT_TRUE(g.TakeDamage().Empty());

    // Through the opening, the intro and into the dive, in a window larger
    // than the picture and then one smaller, taken every few ticks.
    const char* steps[] = {"tick", "tick 3", "resize 1200 900", "tick 130", "tick 2",
                           "tick 300", "down space", "tick", "resize 300 200", "tick 2"};
    for (const char* step : steps) {
        const Picture before = g.Shown();
        run.Do(step);
        const Rect damage = g.TakeDamage();
        const Picture& now = g.Shown();
        if (now.Width() != before.Width() || now.Height() != before.Height()) {
            EXPECT_EQ(damage, (Rect{0, 0, now.Width(), now.Height()})) << step;
            continue;
        }
        for (int y = 0; y < now.Height(); ++y) {
            for (int x = 0; x < now.Width(); ++x) {
                if (now.At(x, y) != before.At(x, y)) {
                    ASSERT_TRUE(Inside(damage, x, y)) << step << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Damage, CoversOnlyWhatWasWritten) {
    test::Run run;
    Game& g = run.game();
    run.Do("resize 1200 900\ntick 400");
    ASSERT_TRUE(g.Runs(Timer1));
    g.TakeDamage();
    run.Do("tick");
    // The frame in the middle and the reminder at the top left; nothing of
    // the black right of the frame or below it.
    const Rect damage = g.TakeDamage();
    EXPECT_TRUE(Inside(damage, 0, 0));
    EXPECT_TRUE(Inside(damage, 600, 450));
    EXPECT_FALSE(Inside(damage, 1199, 450));
    EXPECT_FALSE(Inside(damage, 600, 899));
    // Nothing written since: nothing to show.
    run.Do("down space\nup space");
    EXPECT_TRUE(g.TakeDamage().Empty());
}

TEST(Damage, UnionOfRectangles) {
    struct Case { Rect a, b, want; } cases[] = {
        {{0, 0, 0, 0}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {{2, 3, 4, 5}, {0, 0, 0, 7}, {2, 3, 4, 5}},
        {{0, 0, 2, 2}, {5, 6, 1, 1}, {0, 0, 6, 7}},
        {{-3, 4, 10, 1}, {0, 0, 2, 2}, {-3, 0, 10, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(Union(c.a, c.b), c.want);
}
