/*
 * Runs CheckHits on one arranged sea at a time and checks where a contact begins, what it costs
 * the diver and what becomes of the object. Contact starts a dive with the objects out of reach
 * and gives the diver known values; a test then places its own objects, calls Check and reads the
 * state, while Off draws the collected rings to show where a blast was set off. Depth grows
 * downwards but a positive DiverSpeedY means upwards, so -20 throws the diver down. Only the last
 * test lets whole ticks pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/display.h"
#include "dive_fixture.h"

using dive_test::StartDive;

namespace {

constexpr Colour kPaletteLightCyan = Rgb(0, 255, 255);  // colour 11: bomb rings
constexpr Colour kPaletteMagenta = Rgb(128, 0, 128);    // colour 5: torpedo rings

// The diver at (100, 100) moving (4, 2), stamina 100, with a blank `off`;
// CheckHits is then run on its own.
struct Contact {
    // Must stay declared before s, which refers to the state inside it: members are initialised in
    // the order of their declaration.
    test::Run run;
    GameState& s;
    Contact() : s(run.state()) {
        // Has to come before the assignments, because it sets the speeds to (0, -10) itself and
        // would undo the (4, 2).
        StartDive(run);
        s.DiverY = 100;
        s.DiverSpeedX = 4;
        s.DiverSpeedY = 2;
        s.Stamina = 100;
        s.Oxygen = 254;
        s.DiverPose = 1;
        run.game().off.SetBackColour(kBlue);
    }
    std::vector<Ring> rings;
    void Check() { CheckHits(s, rings); }
    // off as the next frame begins: the rings the contacts set off, on blue.
    Colour Off(double x, double y) {
        Game& g = run.game();
        // By now CheckHits has already moved the struck objects, so a ring turns up at the place
        // of the hit only if it keeps a centre of its own.
        DrawRings(rings, g.canvas());
        return g.off.pic.At(static_cast<int>(x), static_cast<int>(y));
    }
};

TEST(Contacts, BombHitsAtExactlyItsReachFromHeadOrLegs) {
    struct Case {
        const char* what;
        double x, y;  // the bomb's centre; head point (124, 110), legs point (108, 124)
        bool hit;
    };
    // Each of the two points has a box for its reach, 8 on both axes at the head, 16 across and 8
    // up or down at the legs. It is no straight-line distance: 16 right and 8 below the legs is
    // almost 18 pixels away and hits, while 17 straight to the right misses.
    const Case cases[] = {
        {"8 right of the head", 132, 110, true},
        {"9 right of the head", 133, 110, false},
        {"8 left and 8 above the head", 116, 102, true},
        {"9 above the head", 116, 101, false},
        {"16 right and 8 below the legs", 124, 132, true},
        {"17 right of the legs", 125, 124, false},
        {"16 left and 8 above the legs", 92, 116, true},
        {"9 below the legs", 108, 133, false},
    };
    for (const Case& c : cases) {
        Contact t;
        t.s.ObjX[4] = c.x;
        t.s.ObjY[4] = c.y;
        t.Check();
        if (c.hit) {
            EXPECT_EQ(t.s.Stamina, 90) << c.what;
            EXPECT_DOUBLE_EQ(t.s.DiverSpeedX, 0) << c.what;
            EXPECT_DOUBLE_EQ(t.s.DiverSpeedY, 0) << c.what;
            EXPECT_EQ(t.s.DiverPose, 5) << c.what;
            EXPECT_EQ(t.s.OuchPending, 1) << c.what;
            // A spent bomb keeps its slot and is parked at x -32, left of the picture.
            EXPECT_DOUBLE_EQ(t.s.ObjX[4], -32) << c.what;
            // The ring has a radius of 32, so its top edge lies 32 above the bomb's centre.
            EXPECT_EQ(t.Off(c.x, c.y - 32), kPaletteLightCyan) << c.what << ": ring at the bomb";
            EXPECT_EQ(t.Off(c.x, c.y), kRed) << c.what << ": filled red";
        } else {
            EXPECT_EQ(t.s.Stamina, 100) << c.what;
            EXPECT_EQ(t.s.OuchPending, 0) << c.what;
            EXPECT_DOUBLE_EQ(t.s.ObjX[4], c.x) << c.what;
            EXPECT_EQ(t.Off(c.x, c.y - 32), kBlue) << c.what;
        }
    }
}

TEST(Contacts, TwoBombsInOneTickCostTwentyAndDrawTwoRings) {
    Contact t;
    t.s.ObjX[1] = 124;  t.s.ObjY[1] = 110;  // on the head
    t.s.ObjX[2] = 108;  t.s.ObjY[2] = 124;  // on the legs
    // Both bombs must count in the same call: 100 - 10 - 10 = 80. The first hit may not end the
    // search or shield the diver from the second.
    t.Check();
    EXPECT_EQ(t.s.Stamina, 80);
    EXPECT_EQ(t.Off(124, 110 - 32), kPaletteLightCyan);
    // This pixel lies 16 across and 18 up from the first bomb, about 24 away and so inside the red
    // of its ring. It shows cyan only because the second ring is drawn later.
    EXPECT_EQ(t.Off(108, 124 - 32), kPaletteLightCyan);  // the second ring lies over the first
}

TEST(Contacts, TorpedoBlastsABombAndComesBackToBeTestedAgain) {
    Contact t;
    t.s.ObjX[kSlotTorpedo] = 284;  // its point is (300, 200)
    t.s.ObjY[kSlotTorpedo] = 192;
    t.s.ObjX[3] = 316;  t.s.ObjY[3] = 216;   // 16 off in both axes
    t.s.ObjX[5] = 300;  t.s.ObjY[5] = 183;   // 17 above: out of reach before the blast
    t.s.ObjX[7] = 766;  t.s.ObjY[7] = 108;   // right on the point of the torpedo put back
    // Bomb 3 sets off the torpedo, which returns at (750, 100) with its point at (766, 108). Bomb
    // 7 waits exactly there, so it goes in the same call only if later bombs are tested against
    // the new position.
    t.Check();
    EXPECT_DOUBLE_EQ(t.s.ObjX[3], -32);
    EXPECT_DOUBLE_EQ(t.s.ObjX[5], 300);
    EXPECT_DOUBLE_EQ(t.s.ObjX[7], -32);
    // Contact is measured from the torpedo's point, 16 right and 8 below its corner, but the ring
    // of radius 64 is centred on the corner itself.
    EXPECT_EQ(t.Off(284, 192 - 64), kPaletteMagenta) << "ring around the torpedo's corner";
    EXPECT_EQ(t.Off(284, 192), kRed);
    EXPECT_DOUBLE_EQ(t.s.ObjX[kSlotTorpedo], 750);
    EXPECT_DOUBLE_EQ(t.s.ObjY[kSlotTorpedo], 100);  // the diver's depth
    EXPECT_EQ(t.s.Stamina, 100);
}

TEST(Contacts, TorpedoAgainstSubmarineSharkAndCreatures) {
    struct Case {
        const char* what;
        int slot;
        double x, y;  // the target, with the torpedo at (300, 200), its point (316, 208)
        bool hit;
        double xAfter;
    };
    // Creatures are hit when their own point is within 16 of the torpedo's on both axes: the
    // shark's head is at (48, 16) from its corner, so x 284 gives 332 - 316 = 16 and 285 is too
    // far. For the crab that point is its centre at (16, 16), not the (16, 8) that counts against
    // the diver. The submarine is tested as a box against the torpedo's corner.
    const Case cases[] = {
        {"submarine, torpedo at its box's left edge", kSlotSubmarine, 332, 192, true, 332},
        {"submarine, a pixel short", kSlotSubmarine, 333, 192, false, 333},
        {"submarine, torpedo a pixel too high", kSlotSubmarine, 332, 193, false, 332},
        {"submarine, torpedo at its far end", kSlotSubmarine, -190, 136, true, -190},
        {"shark's head at reach: knocked back", kSlotShark, 284, 208, true, 252},
        {"shark's head a pixel beyond", kSlotShark, 285, 208, false, 285},
        {"fish at reach", kSlotFish, 284, 176, true, -32},
        {"fish a pixel beyond", kSlotFish, 283, 176, false, 283},
        {"octopus at reach", kSlotOctopus, 316, 208, true, -32},
        {"jellyfish at reach", kSlotJellyfish, 316, 176, true, -32},
        {"crab's centre at reach", kSlotCrab, 284, 208, true, -32},
        {"crab: claws within reach but centre not", kSlotCrab, 284, 209, false, 284},
    };
    for (const Case& c : cases) {
        Contact t;
        t.s.ObjX[kSlotTorpedo] = 300;
        t.s.ObjY[kSlotTorpedo] = 200;
        t.s.ObjX[c.slot] = c.x;
        t.s.ObjY[c.slot] = c.y;
        t.Check();
        EXPECT_DOUBLE_EQ(t.s.ObjX[c.slot], c.xAfter) << c.what;
        // A hit sends the torpedo back to x 750, which is the sign of a hit on the submarine,
        // whose own position never changes in these cases.
        EXPECT_DOUBLE_EQ(t.s.ObjX[kSlotTorpedo], c.hit ? 750 : 300) << c.what;
        EXPECT_EQ(t.Off(300, 136), c.hit ? kPaletteMagenta : kBlue) << c.what;
    }
}

// The contact points are compared on each axis by itself, with 16 still a hit. Two offsets
// therefore sit on opposite corners of the reach, and two exceed it on a single axis while the
// other is dead centre.
TEST(Contacts, DiverMeetsEachCreatureAtExactlyItsReach) {
    struct Case {
        const char* what;
        int slot;
        double dx, dy;  // the creature's contact point from its top left
        int stamina, oxygen, pose, ouch;
        double speedX, speedY;
        bool removed;
    };
    // From stamina 100, oxygen 254, speeds (4, 2), pose 1.
    const Case cases[] = {
        {"torpedo heals and blows the diver up", kSlotTorpedo, 16, 8, 110, 253, 5, 1, 2, 20, true},
        {"shark bites and throws forward", kSlotShark, 48, 16, 70, 253, 5, 1, 15, 2, false},
        {"fish is eaten", kSlotFish, 16, 16, 110, 253, 1, 0, 4, 2, true},
        {"octopus clings and takes air", kSlotOctopus, 16, 16, 100, 252, 6, 0, 2, 1, false},
        {"crab pinches", kSlotCrab, 16, 8, 99, 253, 5, 1, 4, 2, false},
        {"jellyfish stings and stops", kSlotJellyfish, 16, 16, 95, 253, 5, 1, 0, 0, false},
    };
    struct Offset {
        double x, y;
        bool hit;
    };
    const Offset offsets[] = {{16, 16, true}, {-16, -16, true}, {17, 0, false}, {0, -17, false}};
    for (const Case& c : cases) {
        for (const Offset& o : offsets) {
            Contact t;
            // Works back from the wanted offset to the creature's top left. The shark at offset
            // (16, 16) goes to x 116 + 16 - 48 = 84 and y 116 + 16 - 16 = 116.
            const double x = 116 + o.x - c.dx, y = 116 + o.y - c.dy;  // diver's centre (116, 116)
            t.s.ObjX[c.slot] = x;
            t.s.ObjY[c.slot] = y;
            t.Check();
            const std::string where = std::string(c.what) + (o.hit ? " (at reach)" : " (beyond)");
            if (!o.hit) {
                EXPECT_EQ(t.s.Stamina, 100) << where;
                EXPECT_DOUBLE_EQ(t.s.DiverSpeedX, 4) << where;
                EXPECT_EQ(t.s.DiverPose, 1) << where;
                EXPECT_DOUBLE_EQ(t.s.ObjX[c.slot], x) << where;
                continue;
            }
            EXPECT_EQ(t.s.Stamina, c.stamina) << where;
            EXPECT_EQ(t.s.Oxygen, c.oxygen) << where;
            EXPECT_EQ(t.s.DiverPose, c.pose) << where;
            EXPECT_EQ(t.s.OuchPending, c.ouch) << where;
            EXPECT_DOUBLE_EQ(t.s.DiverSpeedX, c.speedX) << where;
            EXPECT_DOUBLE_EQ(t.s.DiverSpeedY, c.speedY) << where;
            if (c.removed) {
                // A torpedo that strikes the diver is parked at -32 like an eaten fish, not sent
                // back to 750 as after striking something else.
                EXPECT_DOUBLE_EQ(t.s.ObjX[c.slot], -32) << where;
            }
            if (c.slot == kSlotOctopus) {
                // Speed 4 is halved to 2 before the octopus is carried along, so it shifts by 0.4;
                // with the old speed it would be 0.8.
                EXPECT_DOUBLE_EQ(t.s.ObjX[c.slot], x + 0.2 * 2) << "moves with the halved speed";
                EXPECT_DOUBLE_EQ(t.s.ObjY[c.slot], 92) << "on the diver's head";
            }
            if (c.slot == kSlotFish) {
                EXPECT_EQ(t.s.TastyTicks, 5);
            }
        }
    }
}

TEST(Contacts, SubmarineThrowsTheDiverDownEveryTickInsideItsBox) {
    struct Case {
        double x, y;
        bool hit;
    };
    // The box holds the diver's top left corner from 32 left to 482 right of the submarine's, and
    // from level with it to 64 below, edges included. With the diver at (100, 100), x -382 gives
    // 482 and hits, -383 gives 483 and misses.
    const Case cases[] = {
        {132, 100, true},  {133, 100, false},  // diver at the box's left edge
        {-382, 36, true},  {-383, 36, false},  // at its right and bottom edges
        {132, 35, false},  {132, 101, false},
    };
    for (const Case& c : cases) {
        Contact t;
        t.s.ObjX[kSlotSubmarine] = c.x;
        t.s.ObjY[kSlotSubmarine] = c.y;
        t.Check();
        EXPECT_EQ(t.s.Stamina, c.hit ? 90 : 100) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(t.s.DiverSpeedX, c.hit ? 10 : 4) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(t.s.DiverSpeedY, c.hit ? -20 : 2) << c.x << ", " << c.y;
        EXPECT_EQ(t.s.OuchPending, c.hit ? 1 : 0) << c.x << ", " << c.y;
        EXPECT_EQ(t.s.DiverPose, 1) << c.x << ", " << c.y;
        if (c.hit) {
            // Nothing is moved by the first hit, neither diver nor submarine, so the second call
            // finds the same overlap and takes another 10.
            t.Check();
            EXPECT_EQ(t.s.Stamina, 80) << "again on the next tick";
        }
    }
}

// For kelp ObjY is not a position but the number of middle cells, so a larger value means a taller
// stalk. Two cells put the top at 146, which the diver's centre, 16 below DiverY, reaches at y 130
// but not at 129. Inside, both speeds fall to a quarter.
TEST(Contacts, KelpHoldsTheDiverBackFromItsTopCellDown) {
    struct Case {
        double x, middleCells, diverY;
        bool hit;
    };
    const Case cases[] = {
        {116, 3, 100, true},   {117, 3, 100, false},  {84, 3, 100, true},
        {83, 3, 100, false},   {116, 2, 100, false},  // the stalk's top is at 146
        {100, 2, 130, true},   {100, 2, 129, false},  // centre level with the top cell's top
        {100, 0, 242, true},                          // on the sea bed by a short stalk
    };
    for (const Case& c : cases) {
        Contact t;
        t.s.ObjX[kSlotKelp] = c.x;
        t.s.ObjY[kSlotKelp] = c.middleCells;
        t.s.DiverY = c.diverY;
        t.Check();
        EXPECT_DOUBLE_EQ(t.s.DiverSpeedX, c.hit ? 1 : 4) << c.x << " " << c.middleCells;
        EXPECT_DOUBLE_EQ(t.s.DiverSpeedY, c.hit ? 0.5 : 2) << c.x << " " << c.middleCells;
    }
}

TEST(Contacts, AirStrengthRescueAndTreasureRules) {
    struct Case {
        const char* what;
        int stamina, oxygen;
        double diverY;
        int treasure;
        int wantStamina, wantOxygen;
        double wantSpeedY;
        int wantShip, wantTreasure;
    };
    // The order within the call shows in the numbers. Air is refilled to 254 before the tick's
    // unit is used, leaving 253, and emptiness is tested after that use, so oxygen 1 drops to 0
    // and costs 3 stamina at once. Stamina is kept within 0 and 254. With TreasureState at 1
    // neither the boat nor the surface air gets its turn.
    const Case cases[] = {
        {"surface refills and pushes down", 100, 50, 4, 0, 100, 253, -8, 0, 0},
        {"just below the surface", 100, 50, 5, 0, 100, 49, 2, 0, 0},
        {"exhausted at the surface: no air, boat comes", 0, 50, 0, 0, 0, 49, 2, 8, 0},
        {"last breath costs 3 stamina at once", 100, 1, 100, 0, 97, 0, 2, 0, 0},
        {"out of air", 100, 0, 100, 0, 97, 0, 2, 0, 0},
        {"out of air, stamina floored at 0", 2, 0, 100, 0, 0, 0, 2, 0, 0},
        {"too much stamina is clamped", 300, 254, 100, 0, 254, 253, 2, 0, 0},
        {"at the chest no boat comes", 0, 50, 0, 1, 0, 49, -5, 0, 1},
        {"at the chest the diver sinks", 100, 50, 200, 1, 100, 49, -5, 0, 1},
        {"on the chest: the dive is won", 100, 50, 242, 1, 100, 49, 2, 0, 2},
    };
    for (const Case& c : cases) {
        Contact t;
        t.s.Stamina = c.stamina;
        t.s.Oxygen = c.oxygen;
        t.s.DiverY = c.diverY;
        t.s.TreasureState = c.treasure;
        t.Check();
        EXPECT_EQ(t.s.Stamina, c.wantStamina) << c.what;
        EXPECT_EQ(t.s.Oxygen, c.wantOxygen) << c.what;
        EXPECT_DOUBLE_EQ(t.s.DiverSpeedY, c.wantSpeedY) << c.what;
        EXPECT_EQ(t.s.ShipApproach, c.wantShip) << c.what;
        EXPECT_EQ(t.s.TreasureState, c.wantTreasure) << c.what;
        // State 1 holds the diver still sideways in pose 7 while he sinks at -5. On the sea bed, y
        // 242, the state becomes 2 and the speed is left alone.
        if (c.wantTreasure == 1) {
            EXPECT_EQ(t.s.DiverPose, 7) << c.what;
            EXPECT_DOUBLE_EQ(t.s.DiverSpeedX, 0) << c.what;
        }
    }
}

TEST(Contacts, AFishAtTwoHundredFiftyGivesTheFullBar) {
    Contact t;
    t.s.Stamina = 250;
    // Puts the fish's point on the diver's centre, (116, 116). Its 10 would make 260, which is cut
    // to 254.
    t.s.ObjX[kSlotFish] = 100;
    t.s.ObjY[kSlotFish] = 100;
    t.Check();
    EXPECT_EQ(t.s.Stamina, 254);
}

TEST(Contacts, TheBoatFetchesAnExhaustedDiverInFortyTicks) {
    test::Run run;
    StartDive(run);
    // The boat gains 8 a tick: 39 ticks make 312 and the fortieth 320. The diver has to stay at
    // the surface meanwhile, although StartDive left him a downward speed.
    run.Do("set Stamina 0\nset DiverY 0\ntick 39\n");
    EXPECT_EQ(run.state().ShipApproach, 312);
    EXPECT_DOUBLE_EQ(run.state().DiverY, 0);
    run.Do("tick\n");
    EXPECT_EQ(run.state().ShipApproach, 320);
}

}  // namespace
