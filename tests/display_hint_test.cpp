#include <gtest/gtest.h>

#include "display_fixture.h"

using namespace dive_display;

namespace {

// Every pixel of off names its own place, so the inset tells where it was copied from.
Colour PlaceColour(int x, int y) { return static_cast<Colour>(x) | static_cast<Colour>(y) << 10; }

void PaintPlaces(Picture& pic) {
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x) pic.Set(x, y, PlaceColour(x, y));
}

struct InsetCase {
    const char* what;
    int hint;
    int slot;  // -1: none placed
    double x, y;
    double diverY;
    int sourceX, sourceY;
};

}  // namespace

TEST(HintInset, CopiesTheSubjectsSurroundingsWithinTheClamps) {
    const InsetCase cases[] = {
        {"no hint: the diver", 0, -1, 0, 0, 100, 70, 70},
        {"diver on the sea bed takes in the frame's top rows", 0, -1, 0, 0, 242, 70, 212},
        {"bomb 1 still right of the picture", 2, 1, 662, 50, 100, 558, 4},
        {"bomb near the top left", 2, 1, 30, 20, 100, 0, 0},
        {"fish, halves to even", 3, 16, 301.5, 40.5, 100, 272, 10},
        {"octopus", 4, 17, 200, 300, 100, 170, 270},
        {"crab", 5, 18, 400, 252, 100, 370, 222},
        {"jellyfish at the left edge", 6, 19, 10, 100, 100, 0, 70},
        {"kelp at its fixed row", 7, 20, 300, 3, 100, 270, 192},
        {"shark", 8, 15, 100.5, 120, 100, 92, 104},
        {"submarine, along its hull", 9, 14, 0, 10, 100, 264, 2},
        {"torpedo", 10, 13, 200, 150, 100, 170, 112},
        {"chest at its fixed row", 11, 0, 100, 0, 100, 84, 192},
        {"subject low down: no limit below", 4, 17, 200, 380, 100, 170, 350},
    };
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    for (const InsetCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTheSea(g.state);
        g.state.DiverX = 100;
        g.state.DiverY = c.diverY;
        if (c.slot >= 0) {
            g.state.ObjX[c.slot] = c.x;
            g.state.ObjY[c.slot] = c.y;
        }
        g.state.HintNo = c.hint;
        PaintPlaces(g.off.pic);
        DrawHintInset(g.state, g.canvas());
        TakeHintDown(g.state);
        EXPECT_EQ(g.state.HintNo, 0);
        EXPECT_EQ(g.off.pic.At(29, 329), PlaceColour(c.sourceX, c.sourceY));
        EXPECT_EQ(g.off.pic.At(29 + 92, 329 + 91), PlaceColour(c.sourceX + 92, c.sourceY + 91));
        EXPECT_EQ(g.off.pic.At(29 + 93, 329), PlaceColour(29 + 93, 329));  // 93 x 92, no more
        EXPECT_EQ(g.off.pic.At(29, 329 + 92), PlaceColour(29, 329 + 92));
    }
}

TEST(HintInset, ControlsHintLeavesThePictureWindowAndStaysDue) {
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    g.state.HintNo = 1;
    PaintPlaces(g.off.pic);
    const Picture before = g.off.pic;
    DrawHintInset(g.state, g.canvas());
    TakeHintDown(g.state);
    EXPECT_EQ(g.state.HintNo, 1);
    EXPECT_TRUE(g.off.pic == before);
}

// Whether any pixel of r differs from the ground colour.
bool InkIn(const Picture& pic, Rect r, Colour ground) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (pic.At(x, y) != ground) return true;
    return false;
}

// The speaker and each line of the hint on a row of its own, 24 pixels
// apart from y 328, all from x 160; no hint, or one outside the table, writes nothing.
TEST(HintText, SpeakerAndLinesFillOneRowEach) {
    struct Case {
        int hint;
        int rows;  // the speaker and the lines said
    };
    const Case cases[] = {{0, 0}, {1, 4}, {2, 3}, {5, 2}, {9, 4}, {11, 3}, {12, 0}, {-1, 0}};
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    for (const Case& c : cases) {
        g.off.Clear();
        g.state.HintNo = c.hint;
        DrawHint(g.state, g.canvas());
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(InkIn(g.off.pic, Rect{160, 328 + 24 * row, 490, 24}, kBlue), row < c.rows)
                << "hint " << c.hint << " row " << row;
        }
        EXPECT_FALSE(InkIn(g.off.pic, Rect{0, 0, 160, OffScreen::kHeight}, kBlue)) << c.hint;
        EXPECT_FALSE(InkIn(g.off.pic, Rect{160, 0, 490, 328}, kBlue)) << c.hint;
    }
}

TEST(HintText, SharkIsHeldAtTheLeftEdgeWhileItsHintBegins) {
    struct Case {
        int hint, distance;
        double sharkX;
    };
    const Case cases[] = {
        {8, 201, -2}, {8, 205, -10}, {8, 210, -20},
        {8, 211, 77},  // the chase takes over
        {7, 200, 77},  {7, 205, 77},  // only the shark's own hint holds it
    };
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    for (const Case& c : cases) {
        g.state.ObjX[15] = 77;
        g.state.HintNo = c.hint;
        g.state.Distance = c.distance;
        FinishDiveFrame(g.state);
        EXPECT_EQ(g.state.ObjX[15], c.sharkX) << c.hint << " at " << c.distance;
    }
}

// Drawn already in this frame, the held shark moves only in the next one.
TEST(HintText, HeldSharkShowsFromTheNextFrame) {
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    ClearTheSea(g.state);
    PaintCells(g.pics.kaisan[4], {Rgb(1, 2, 3), Rgb(1, 2, 3)});
    g.state.ObjX[15] = 300;
    g.state.ObjY[15] = 150;
    g.state.HintNo = 8;
    g.state.Distance = 201;
    dive_display::DiveFrame(g);
    EXPECT_EQ(Shown(g, 300, 150), Rgb(1, 2, 3));
    EXPECT_EQ(g.state.ObjX[15], -2);
}

// Through whole dive ticks: the hint follows the distance and is gone in the
// first frame after its band.
TEST(HintText, ShowsWhileTheDistanceLiesInItsBand) {
    struct Case {
        int distance;
        bool text;
        bool ownPicture;  // the picture window keeps the frame's emblem
    };
    const Case cases[] = {{0, true, true},    {20, true, true},  {21, true, false},
                          {290, true, false}, {291, false, false}, {500, false, false},
                          {501, true, false}};
    test::Run run;
    EnterDive(run);
    Game& g = run.game();
    const Picture& waku = g.pics.waku.picture;
    // Whether a rectangle of the frame's area shows waku untouched.
    auto untouched = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (Shown(g, x, y) != waku.At(x, y - 300)) return false;
        return true;
    };
    for (const Case& c : cases) {
        run.Do("set HintNo 0\nset Distance " + std::to_string(c.distance) + "\ntick\n");
        EXPECT_EQ(!untouched(149, 329, 473, 92), c.text) << c.distance << " m";
        EXPECT_EQ(untouched(29, 329, 93, 92), c.ownPicture) << c.distance << " m";
    }
}
