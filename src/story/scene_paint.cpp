/*
 * Turns a scene's paint steps into drawing calls, and moves and draws the sea around them.
 * Positions come from the slots in the game state, while the swell is passed in, so the actors,
 * rod, boat and waves of one frame should all be given the same value. Only MoveWaves changes the
 * state; the drawing functions just read it.
 */
#include "story/scene_paint.h"

#include "shell/game_state.h"
#include "story/swell.h"

namespace {

constexpr Colour kRodColour = kRed;
constexpr Colour kLineColour = kWhite;

struct Point {
    double x, y;
};

// A rod from the sidekick's hands to its tip, and the line hanging
// straight down from the tip to `lineEnd`.
struct Tackle {
    Point hands, tip;
    double lineEnd;
};

Tackle TackleFor(Rod rod, const GameState& s, int swell) {
    const double halfSwell = swell / 2.0;
    const double catchTop = s.ObjY[kCatch] + 32;
    switch (rod) {
    case Rod::Bite:
        // The tip swings four times as far as the hands, as if something tugged: a swell of 4
        // lowers the hands by 2 and the tip by 8.
        return {{124, 246 + halfSwell}, {60, 208 + 2.0 * swell}, 300};
    case Rod::Reel:
        // Keeps pace with the captain, whom the same row lifts by 1.5 a tick from y 300: at tick
        // 311 the line ends at 300 and he is at 298.5, at tick 360 they are at 226.5 and 225.
        // Change both rates together.
        return {{124, 246 + halfSwell}, {60, 200 + halfSwell}, 300 - 1.5 * (s.SceneTick - 311)};
    case Rod::Hang:
        return {{124, 246 + halfSwell}, {60, 200 + halfSwell}, 235};
    case Rod::BowTo300:
        return {{325, 246 + halfSwell}, {374, 200 + halfSwell}, 300};
    case Rod::BowToCatch:
        return {{325, 246 + halfSwell}, {374, 200 + halfSwell}, catchTop};
    case Rod::WithSidekick: {
        const double x = s.ObjX[kSidekick];
        return {{x + 16, 246 + halfSwell}, {x + 66, 200 + halfSwell}, catchTop};
    }
    }
    return {};
}

// End points are reals; each becomes the nearest pixel.
void RealLine(Canvas c, Point a, Point b, Colour colour) {
    c.off.Line(RoundPixel(a.x), RoundPixel(a.y), RoundPixel(b.x), RoundPixel(b.y), colour);
}

void DrawSprite(Canvas c, const Sheet& sheet, int srcX, int x, int y) {
    c.off.MaskedDraw(sheet, Rect{srcX, 0, 32, 32}, x, y);
}

}  // namespace

void PaintStep(const GameState& s, Canvas c, const Paint& p, int swell) {
    const int x = RoundPixel(s.ObjX[p.slot]);
    switch (p.what) {
    case Paint::Line: {
        const Tackle t = TackleFor(p.rod, s, swell);
        RealLine(c, t.hands, t.tip, kRodColour);
        RealLine(c, t.tip, Point{t.tip.x, t.lineEnd}, kLineColour);
        break;
    }
    case Paint::Rocking:
        DrawSprite(c, c.pics.*p.sheet, p.srcX, x, RockingY(s.ObjY[p.slot], swell));
        break;
    case Paint::Still:
        DrawSprite(c, c.pics.*p.sheet, p.srcX, x, RoundPixel(s.ObjY[p.slot]));
        break;
    case Paint::Submarine:
        c.off.MaskedDrawCell(c.pics.kaisan[5], 0, x, RoundPixel(s.ObjY[p.slot]));
        break;
    case Paint::Chest:
        c.off.CopyAll(c.pics.get.picture, x, RoundPixel(s.ObjY[p.slot]));
        break;
    case Paint::ChestOnSwell:
        c.off.CopyAll(c.pics.get.picture, x, RoundPixel(s.ObjY[p.slot] + swell / 3.0));
        break;
    case Paint::OpenChest:
        c.off.CopyAll(c.pics.get2.picture, x, RoundPixel(s.ObjY[p.slot]) - 32);
        break;
    }
}

void MoveWaves(GameState& s) {
    for (int i = 1; i <= 3; ++i) {
        s.StripX[i] -= 6;
        // Adding 960, not setting a fixed x, keeps the overshoot and so the spacing of the strips:
        // -318 steps to -324 and comes back at 636.
        if (s.StripX[i] <= -320) s.StripX[i] += 960;
    }
}

// The order matters: the band covers the hull's lower part from y 280, and the waves then go over
// both.
void DrawSeaLayers(const GameState& s, Canvas c, int swell) {
    c.off.MaskedDrawCell(c.pics.hune, 0, RoundPixel(s.ObjX[kBoat]), 160 + swell);

    // The band between the boat and the message frame, filled with the
    // blue of its own outline.
    c.off.pic.FillRect(Rect{0, 280, 651, 21}, kBlue);

    for (int i = 1; i <= 3; ++i) {
        c.off.MaskedDrawCell(c.pics.nami, 0, RoundPixel(s.StripX[i]), 256 + swell);
    }
}
