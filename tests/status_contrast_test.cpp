// The white status texts must read on the surface strip they stand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display_fixture.h"

using namespace dive_display;

namespace {

// Relative luminance as the web's accessibility guidelines define it.
double Luminance(Colour c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(RedOf(c)) + 0.7152 * channel(GreenOf(c)) + 0.0722 * channel(BlueOf(c));
}

double Contrast(Colour a, Colour b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Every scroll position of the strips puts another part of the surface under
// "体力", "酸素" and the distance: each pixel a glyph covers is measured against
// the ground it was drawn over, in the frame as the game composes it.
TEST(StatusContrast, WhiteTextsStandOffTheSurfaceAtEveryScroll) {
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    ClearTheSea(g.state);
    g.state.Distance = 188;
    double worst = 21;
    int covered = 0;
    for (int scroll = 0; scroll < 320; ++scroll) {
        for (int i = 1; i <= 3; ++i) g.state.StripX[i] = 320 * (i - 1) - scroll;
        g.off.Clear();
        DrawScenery(g.state, g.canvas());
        const Picture ground = g.off.pic;
        DrawStatus(g.state, g.canvas());
        // Left of the bars, from the top of the stamina label to below the distance.
        for (int y = 0; y < 52; ++y)
            for (int x = 256; x < 320; ++x) {
                if (g.off.pic.At(x, y) == ground.At(x, y)) continue;
                ++covered;
                worst = std::min(worst, Contrast(kWhite, ground.At(x, y)));
            }
    }
    ASSERT_GT(covered, 320 * 100) << "the texts were not drawn";
    EXPECT_GE(worst, 3.0);
}
