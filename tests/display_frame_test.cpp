/*
 * Checks the picture of a single dive frame by repainting the sheets in plain marker colours and
 * reading a few pixels of the window. The fixture enters the dive, moves the world objects out of
 * the picture and sets quiet diver values; each test then places what it needs and calls the
 * DiveFrame helper, which runs the frame rules and the drawing without steps or contacts. Pixels
 * are read through Shown, as off is cleared once the frame is presented. Some tests also check the
 * state a frame leaves behind, such as the animation phase, the pose and the bubble countdown.
 */
#include <gtest/gtest.h>

#include "display_fixture.h"

using namespace dive_display;

namespace {

constexpr Colour kPhase0 = Rgb(10, 20, 30);
constexpr Colour kPhase1 = Rgb(40, 50, 60);

// The fixture shares its name with the helper function and hides it, so the tests have to call
// dive_display::DiveFrame in full. `run` must stay the first member, because g and s are bound to
// what it owns.
struct DiveFrame : ::testing::Test {
    test::Run run;
    Game& g = run.game();
    GameState& s = run.state();

    void SetUp() override {
        EnterDive(run);
        ClearTheSea(s);
        // With this stamina and oxygen, and nothing pending, no bubble covers the pixels the tests
        // read.
        s.Stamina = 254;
        s.Oxygen = 200;
        s.DiverY = 100;
        s.DiverPose = 1;
    }
};

}  // namespace

TEST_F(DiveFrame, CreaturesTakeTurnsWithTheirTwoCells) {
    struct Row {
        int slot;
        Sheet* sheet;
        double x, y;
    };
    const Row rows[] = {
        {13, &g.pics.kaisan[6], 200, 40},  {15, &g.pics.kaisan[4], 300, 40},
        {16, &g.pics.kaisan[0], 400, 40},  {17, &g.pics.kaisan[1], 200, 150},
        {18, &g.pics.kaisan[2], 300, 150}, {19, &g.pics.kaisan[3], 400.5, 150},
    };
    for (const Row& r : rows) {
        PaintCells(*r.sheet, {kPhase0, kPhase1});
        s.ObjX[r.slot] = r.x;
        s.ObjY[r.slot] = r.y;
    }
    // The phase flips before the creatures are drawn: starting from 0, the first frame already
    // shows the second cell, and three frames end on phase 1.
    s.AnimPhase = 0;
    for (Colour want : {kPhase1, kPhase0, kPhase1}) {
        dive_display::DiveFrame(g);
        for (const Row& r : rows) {
            // The cell's left edge must fall exactly on the rounded x, so the pixel before it is
            // checked as well; 400.5 goes to the even 400.
            EXPECT_EQ(Shown(g, RoundPixel(r.x), RoundPixel(r.y)), want) << "slot " << r.slot;
            EXPECT_NE(Shown(g, RoundPixel(r.x) - 1, RoundPixel(r.y)), want) << "slot " << r.slot;
        }
    }
    EXPECT_EQ(s.AnimPhase, 1);
}

TEST_F(DiveFrame, SubmarineAndChestStandAtTheirSlots) {
    PaintCells(g.pics.kaisan[5], {kPhase0});
    g.pics.get.picture.Fill(kPhase1);
    s.ObjX[14] = 100;
    s.ObjY[14] = 30;
    s.ObjX[0] = 500;
    s.ObjY[0] = 7;  // never read: the chest stands on the sea bed
    s.DiverY = 200;
    dive_display::DiveFrame(g);
    EXPECT_EQ(Shown(g, 100, 30), kPhase0);
    // The far corner of a 512 x 64 cell: 100 + 511 and 30 + 63.
    EXPECT_EQ(Shown(g, 611, 93), kPhase0);
    EXPECT_EQ(Shown(g, 500, 242), kPhase1);
    EXPECT_EQ(Shown(g, 563, 273), kPhase1);
    EXPECT_NE(Shown(g, 500, 241), kPhase1);
}

TEST_F(DiveFrame, DiverPosesAndTheirOneFrameTransients) {
    const Colour cells[] = {Rgb(1, 0, 0), Rgb(2, 0, 0), Rgb(3, 0, 0),
                            Rgb(4, 0, 0), Rgb(5, 0, 0), Rgb(6, 0, 0)};
    PaintCells(g.pics.chr, {cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]});
    struct Case {
        int pose, cell, after;
    };
    // Poses 1 to 4 are the swim cycle and stay as they are; 5, 6 and 7 last one frame and fall
    // back to pose 3 or 2.
    const Case cases[] = {{1, 0, 1}, {2, 1, 2}, {3, 2, 3}, {4, 1, 4},
                          {5, 4, 3}, {6, 3, 2}, {7, 5, 2}};
    s.DiverY = 120.5;  // drawn at 120
    for (const Case& c : cases) {
        s.DiverPose = c.pose;
        dive_display::DiveFrame(g);
        EXPECT_EQ(Shown(g, 100, 120), cells[c.cell]) << "pose " << c.pose;
        EXPECT_EQ(Shown(g, 131, 151), cells[c.cell]) << "pose " << c.pose;
        EXPECT_EQ(s.DiverPose, c.after) << "pose " << c.pose;
    }
    // Hurt, then left alone: the next frame kicks.
    s.DiverPose = 5;
    dive_display::DiveFrame(g);
    dive_display::DiveFrame(g);
    EXPECT_EQ(Shown(g, 100, 120), cells[2]);
}

TEST_F(DiveFrame, KelpGrowsUpFromTheSeaBed) {
    const Colour base = Rgb(0, 1, 0), middle = Rgb(0, 2, 0), top = Rgb(0, 3, 0);
    PaintCells(g.pics.waka, {base, middle, top});
    s.ObjX[20] = 300;
    s.DiverY = 0;
    s.ObjY[20] = 0;
    dive_display::DiveFrame(g);
    // ObjY of slot 20 counts the middle pieces, each 32 high. With none, the top sits directly on
    // the base at 242 - 32 = 210.
    EXPECT_EQ(Shown(g, 300, 242), base);
    EXPECT_EQ(Shown(g, 300, 210), top);
    EXPECT_NE(Shown(g, 300, 209), top);

    // Two middle pieces stand at 210 and 178, which puts the top at 242 - 3 * 32 = 146.
    s.ObjY[20] = 2;
    dive_display::DiveFrame(g);
    EXPECT_EQ(Shown(g, 300, 242), base);
    EXPECT_EQ(Shown(g, 331, 178 + 31), middle);
    EXPECT_EQ(Shown(g, 300, 178), middle);
    EXPECT_EQ(Shown(g, 300, 146), top);
    EXPECT_NE(Shown(g, 300, 145), top);
}

TEST_F(DiveFrame, BombsAreRedDiscsWithAnOliveRim) {
    s.ObjX[1] = 300;
    s.ObjY[1] = 150;
    s.ObjX[12] = 650;  // just put back at the right edge: its left part already shows
    s.ObjY[12] = 150;
    dive_display::DiveFrame(g);
    // The slot position is the disc's centre, not a corner: with radius 8 the rim lies at 292 and
    // 308. For the bomb at 650 only the columns 642 to 649 are inside the picture.
    EXPECT_EQ(Shown(g, 300, 150), kRed);
    EXPECT_EQ(Shown(g, 292, 150), Rgb(128, 128, 0));
    EXPECT_EQ(Shown(g, 308, 150), Rgb(128, 128, 0));
    EXPECT_EQ(Shown(g, 642, 150), Rgb(128, 128, 0));
    EXPECT_EQ(Shown(g, 649, 150), kRed);
}

// Every pixel of the two strips names its column and row, so the frame tells
// which part of which strip landed where.
TEST_F(DiveFrame, StripsLaySeaBedAndSurfaceAtTheirRoundedX) {
    // A column above 255 does not fit one colour channel, so its high part goes into blue: column
    // 319 of the map in row 0 becomes (63, 0, 51), and the same pixel of nami (63, 0, 101).
    auto mark = [](Picture& pic, int tag) {
        for (int y = 0; y < pic.Height(); ++y)
            for (int x = 0; x < pic.Width(); ++x) pic.Set(x, y, Rgb(x & 0xFF, y, tag + (x >> 8)));
    };
    Picture& map = g.pics.map.picture;
    Picture& nami = g.pics.nami.picture;
    mark(map, 50);
    mark(nami, 100);
    s.DiverY = 150;
    s.StripX = {0, -318.5, 1.5, 321.5};  // halves to even: -318, 2, 322
    dive_display::DiveFrame(g);
    // A strip's last column lands 319 to the right of its x, so -318 ends at 1, 2 ends at 321 and
    // 322 ends at 641: neighbours meet without gap or overlap.
    EXPECT_EQ(Shown(g, 1, 273), map.At(319, 0));
    EXPECT_EQ(Shown(g, 2, 273), map.At(0, 0));
    // Row 299 is the last one above the message frame, so only 27 rows of the sea bed can be seen.
    EXPECT_EQ(Shown(g, 321, 299), map.At(319, 26));
    EXPECT_EQ(Shown(g, 322, 273), map.At(0, 0));
    EXPECT_EQ(Shown(g, 2, 20), nami.At(0, 84));  // the dive's surface is nami's third strip
    EXPECT_EQ(Shown(g, 1, 31), nami.At(319, 95));
    EXPECT_EQ(Shown(g, 641, 31), nami.At(319, 95));
    for (int y : {32, 272}) EXPECT_EQ(Shown(g, 2, y), kBlue) << "water at y " << y;
    EXPECT_EQ(Shown(g, 645, 273), kBlue) << "no strip reaches past 641";
}

TEST_F(DiveFrame, RescueBoatSlidesInOverTheSurface) {
    const Colour hull = Rgb(7, 8, 9);
    PaintCells(g.pics.hune, {hull});
    struct Case {
        int approach;
        int firstColumn;  // -1: no boat
    };
    // The left edge is the approach minus 256: 8 leaves columns 0 to 7 in the picture, 200 starts
    // at -56 and 320 at 64. At 0 there is no boat at all.
    for (const Case c : {Case{0, -1}, Case{8, 0}, Case{200, -56}, Case{320, 64}}) {
        s.ShipApproach = c.approach;
        dive_display::DiveFrame(g);
        const int lastColumn = c.approach - 1;
        for (int x = 0; x < 260; ++x) {
            const bool boat = c.firstColumn != -1 && x >= c.firstColumn && x <= lastColumn;
            EXPECT_EQ(Shown(g, x, 31) == hull, boat) << c.approach << " at x " << x;
        }
        EXPECT_NE(Shown(g, 100, 32), hull);  // only the hull's lowest 32 rows reach in
    }
    // The boat lies beneath the status texts: "体力" shows white over the hull.
    int white = 0, hullLeft = 0;
    // Reads the loop's last frame, with the approach at 320, where the hull reaches to column 319
    // and so lies under this text area.
    for (int y = 0; y < 16; ++y)
        for (int x = 260; x < 300; ++x) {
            white += Shown(g, x, y) == kWhite;
            hullLeft += Shown(g, x, y) == hull;
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(hullLeft, 0);
}

TEST_F(DiveFrame, LaterLayersPaintOverEarlierOnes) {
    const Colour fish = Rgb(9, 9, 9);
    PaintCells(g.pics.kaisan[0], {fish, fish});
    s.ObjX[16] = 400;  // over the stamina bar
    s.ObjY[16] = 0;
    s.ObjX[17] = 400;  // below y 300: hidden by the message frame
    s.ObjY[17] = 290;
    PaintCells(g.pics.kaisan[1], {fish, fish});
    // The rings this tick's contacts set off lie beneath everything.
    dive_display::DiveFrame(g, {{502, 102, 3, Rgb(200, 0, 200)}, {402, 12, 3, Rgb(200, 0, 200)}});
    // The fish at y 290 is cut by the message frame: row 299 still shows it, row 300 is already
    // the frame's first row. The ring at 402, 12 lies wholly under the other fish.
    EXPECT_EQ(Shown(g, 401, 5), fish);
    EXPECT_EQ(Shown(g, 401, 299), fish);
    EXPECT_EQ(Shown(g, 401, 300), g.pics.waku.picture.At(401, 0));
    EXPECT_EQ(Shown(g, 502, 99), Rgb(200, 0, 200));  // the outline, its inside red
    EXPECT_EQ(Shown(g, 502, 102), kRed);
    EXPECT_EQ(Shown(g, 402, 12), fish);
}

TEST_F(DiveFrame, OffIsClearedOncePresented) {
    // Slot 16 still has y 100 from ClearTheSea, so a creature is in the frame that must be gone
    // from off afterwards.
    s.ObjX[16] = 400;
    dive_display::DiveFrame(g);
    EXPECT_TRUE(g.off.pic == Picture(OffScreen::kWidth, OffScreen::kHeight, kBlue));
}

TEST_F(DiveFrame, BubblesShowOnlyWhileTheDiverHasStrength) {
    const Colour ouch = Rgb(1, 1, 0), breath = Rgb(2, 2, 0), tasty = Rgb(3, 3, 0);
    PaintCells(g.pics.ite, {ouch});
    PaintCells(g.pics.kuru, {breath});
    PaintCells(g.pics.umai, {tasty});
    struct Case {
        int stamina, ouchPending, oxygen, tastyTicks;
        bool ouch, breath, tasty;
        int tastyAfter;
    };
    // Each bubble has its own condition, and all need stamina above 0: a pending ouch, oxygen at
    // 0, or tasty ticks left. The tasty count falls by one per frame shown, 5 to 4, but stands
    // still at 3 in the last case, where no strength is left.
    const Case cases[] = {
        {254, 0, 100, 0, false, false, false, 0},
        {254, 1, 100, 0, true, false, false, 0},
        {1, 0, 0, 0, false, true, false, 0},
        {254, 0, 100, 5, false, false, true, 4},
        {254, 0, 100, 1, false, false, true, 0},
        {254, 1, 0, 3, true, true, true, 2},
        {0, 1, 0, 3, false, false, false, 3},
    };
    s.DiverY = 100.5;  // the bubbles' y: 76 and 124 after rounding
    for (const Case& c : cases) {
        s.Stamina = c.stamina;
        s.OuchPending = c.ouchPending;
        s.Oxygen = c.oxygen;
        s.TastyTicks = c.tastyTicks;
        dive_display::DiveFrame(g);
        SCOPED_TRACE(testing::Message() << "stamina " << c.stamina << " ouch " << c.ouchPending
                                        << " oxygen " << c.oxygen << " tasty " << c.tastyTicks);
        // Two opposite corners pin down each 64 x 32 bubble. Ouch ends at column 99, just left of
        // the diver at 100 to 131, and tasty begins at 132, just right of it.
        EXPECT_EQ(Shown(g, 36, 76) == ouch && Shown(g, 99, 107) == ouch, c.ouch);
        EXPECT_EQ(Shown(g, 36, 124) == breath && Shown(g, 99, 155) == breath, c.breath);
        EXPECT_EQ(Shown(g, 132, 76) == tasty && Shown(g, 195, 107) == tasty, c.tasty);
        EXPECT_EQ(s.TastyTicks, c.tastyAfter);
        EXPECT_EQ(s.OuchPending, c.ouchPending);  // the hurt sound clears it, not the frame
    }
}
