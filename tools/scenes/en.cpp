// The ending's backdrop at home: a green hill under an orange evening sky on
// the left, the hut on the right with its heavy olive roof, wooden posts, a
// veranda at the height the two men and the chest stand on (y 216), a door
// and a hanging lamp.
#include <cmath>
#include <tuple>

#include "art/draw.h"
#include "scenes/scenes.h"

namespace {

constexpr Colour kOutline = Rgb(40, 24, 12);
constexpr Colour kWood = Rgb(150, 96, 48), kWoodLit = Rgb(190, 132, 72), kWoodShade = Rgb(104, 62, 30),
                 kWoodDark = Rgb(70, 40, 20);
constexpr Colour kOlive = Rgb(128, 128, 0), kOliveLit = Rgb(170, 164, 44), kOliveShade = Rgb(90, 90, 0),
                 kOliveDark = Rgb(56, 56, 0);

void Sky(Picture& p) {
    DitherGradient(p, {0, 0, 650, 120}, Rgb(240, 104, 32), Rgb(255, 160, 64));
    DitherGradient(p, {0, 120, 650, 120}, Rgb(255, 160, 64), Rgb(255, 216, 128));
    FillEllipse(p, 150, 150, 26, 26, Rgb(255, 236, 170));  // the setting sun
    FillEllipse(p, 150, 150, 22, 22, Rgb(255, 248, 214));
    for (auto [cx, cy, w] : {std::tuple{70.0, 60.0, 60.0}, {230.0, 42.0, 80.0}, {120.0, 96.0, 44.0}}) {
        FillEllipse(p, cx, cy, w / 2, 5, Rgb(255, 190, 120));
        FillEllipse(p, cx + 6, cy + 3, w / 2 - 6, 3, Rgb(214, 96, 64));
    }
}

void FarHill(Picture& p) {
    for (int x = 0; x < 650; ++x) {
        const double far = 168 - 22 * std::exp(-std::pow((x - 60) / 90.0, 2));
        for (int y = static_cast<int>(std::ceil(far)); y < 300; ++y)
            p.Set(x, y, Dither(Rgb(96, 140, 64), Rgb(72, 112, 48), (y - far) / 40, x, y));
    }
}

void Hills(Picture& p) {
    for (int x = 0; x < 650; ++x) {
        const double near = 150 + std::pow((x - 20) / 18.0, 2) * 0.9;
        for (int y = 0; y < 300; ++y) {
            if (y >= near) {
                const double t = std::min(1.0, (y - near) / 70);
                Colour c = Dither(Rgb(96, 184, 56), Rgb(48, 128, 40), t, x, y);
                if (y - near < 2) c = Rgb(150, 216, 88);  // the lit brow
                p.Set(x, y, c);
            }
        }
    }
    // Grass tufts on the hill.
    for (int x = 12; x < 250; x += 23) {
        const int y = 200 + (x * 7) % 40;
        p.Set(x, y, Rgb(150, 216, 88));
        p.Set(x + 2, y - 1, Rgb(150, 216, 88));
        p.Set(x + 1, y + 1, Rgb(40, 104, 32));
    }
}

// The beaten earth of the yard runs on behind the near hill, so the hill's
// own slope is where the two meet; a fringe of grass lines its far edge.
void Ground(Picture& p) {
    for (int x = 0; x < 650; ++x) {
        const double top = 232 + 2.5 * std::sin(x / 23.0) + 1.5 * std::sin(x / 7.0 + 1);
        for (int y = static_cast<int>(top); y < 300; ++y) {
            Colour c = Dither(Rgb(150, 112, 64), Rgb(112, 80, 44), (y - 232) / 68.0, x, y);
            if ((x * 13 + y * 29) % 41 == 0) c = Rgb(96, 68, 36);
            if (y - top < 2) c = (x * 5 + y) % 3 ? Rgb(88, 124, 52) : Rgb(120, 168, 72);
            p.Set(x, y, c);
        }
    }
}

void Planks(Picture& p, Rect r, bool vertical) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const int along = vertical ? x - r.x : y - r.y;
            const int k = along % 14;
            Colour c = kWood;
            if (k == 0) c = kWoodDark;
            else if (k == 1) c = kWoodLit;
            else if (k == 13) c = kWoodShade;
            else if (((vertical ? y : x) * 3 + along * 17) % 29 == 0) c = kWoodShade;  // grain
            p.Set(x, y, c);
        }
}

void Hut(Picture& p) {
    // Wall of upright boards, in the roof's shadow at the top.
    Planks(p, {300, 110, 350, 110}, true);
    for (int y = 110; y < 134; ++y)
        for (int x = 300; x < 650; ++x)
            if ((x + y) % 2 == 0 || y < 122) p.Set(x, y, Shade(p.At(x, y), 0.55));
    // A shuttered window on the left of the wall.
    p.FillRect({330, 142, 56, 44}, kOutline);
    p.FillRect({333, 145, 50, 38}, Rgb(255, 214, 120));  // lamplight inside
    p.FillRect({333, 145, 50, 6}, Rgb(214, 160, 80));
    p.FillRect({357, 145, 2, 38}, kOutline);
    p.FillRect({333, 163, 50, 2}, kOutline);
    Planks(p, {316, 142, 13, 44}, true);
    Planks(p, {387, 142, 13, 44}, true);
    // The door, to the right of where the men stand.
    p.FillRect({566, 132, 54, 84}, kOutline);
    Planks(p, {569, 135, 48, 81}, true);
    p.FillRect({569, 135, 48, 3}, kWoodDark);
    p.FillRect({606, 172, 5, 5}, Rgb(232, 200, 64));
    p.Set(606, 172, Rgb(255, 240, 160));

    // The veranda: a board floor at y 216 with its front edge below.
    Planks(p, {270, 216, 380, 12}, false);
    p.FillRect({270, 216, 380, 1}, kWoodLit);
    p.FillRect({266, 228, 384, 10}, kWoodShade);
    p.FillRect({266, 228, 384, 1}, kWoodDark);
    p.FillRect({266, 237, 384, 1}, kOutline);
    for (int x = 280; x < 650; x += 60) p.FillRect({x, 238, 8, 8}, kWoodDark);  // floor supports
    p.FillRect({244, 236, 26, 6}, kWood);  // a step up
    p.FillRect({244, 236, 26, 1}, kWoodLit);
    p.FillRect({244, 242, 26, 1}, kOutline);

    // Posts holding the eave.
    for (int x : {284, 636}) {
        p.FillRect({x - 1, 104, 14, 134}, kOutline);
        p.FillRect({x, 104, 12, 133}, kWood);
        p.FillRect({x, 104, 3, 133}, kWoodLit);
        p.FillRect({x + 9, 104, 3, 133}, kWoodShade);
    }

    // The heavy olive thatch: a thick slope down to a deep eave, laid in
    // courses whose bundle ends hang over the course below. It darkens
    // towards the eave, and its sloping end catches the low sun on the left.
    FillPolygon(p, {{236, 116}, {352, 8}, {650, 8}, {650, 116}}, kOliveDark);
    FillPolygon(p, {{240, 112}, {354, 4}, {650, 4}, {650, 112}}, kOlive);
    constexpr Colour kSunlit = Rgb(196, 172, 72);
    constexpr int kCourse = 18;
    for (int y = 4; y < 112; ++y)
        for (int x = 236; x < 650; ++x) {
            if (p.At(x, y) != kOlive) continue;
            const int course = (y - 4) / kCourse, row = (y - 4) % kCourse;
            // Straw in rough bundles, each course offset from the last.
            const int bundle = (x + course * 5) % 7;
            const double fall = (y - 4) / 108.0;
            Colour c = Dither(kOliveLit, kOlive, std::min(1.0, fall * 2.2), x, y);
            if (fall > 0.55) c = Dither(kOlive, kOliveShade, (fall - 0.55) * 1.6, x, y);
            if (bundle == 0 && row > 2) c = Shade(c, 0.8);
            if (row < 2) c = kOliveLit;  // the lit top of a course
            // The ragged lower edge of a course, shadowed by the bundle ends.
            const int hang = 2 + ((x + course * 3) * 7 % 5 < 2 ? 1 : 0);
            if (row >= kCourse - hang) c = row == kCourse - 1 ? kOliveDark : kOliveShade;
            const double edge = 354 - (y - 4) * (114.0 / 108.0);  // the sloping end
            if (x - edge < 2) c = kOliveShade;  // the end's edge against the sky
            else if (x - edge < 6 && row < kCourse - 2) c = (x + y) % 3 ? kSunlit : kOliveLit;
            p.Set(x, y, c);
        }
    // Lit ridge along the top, the eave's thick lip with its cut straw ends.
    for (int x = 354; x < 650; ++x) p.FillRect({x, 4, 1, 3}, kOliveLit);
    for (int x = 240; x < 650; ++x) {
        p.FillRect({x, 104, 1, 8}, x % 3 == 0 ? kOliveDark : (x % 3 == 1 ? kOliveShade : kOlive));
        p.Set(x, 104, kOliveLit);
    }
    p.FillRect({236, 112, 414, 4}, kOliveDark);

    // The hanging lamp at the right, on a short chain from the eave.
    for (int y = 116; y < 140; y += 3) p.FillRect({620, y, 2, 2}, Rgb(60, 60, 60));
    FillPolygon(p, {{612, 140}, {630, 140}, {626, 146}, {616, 146}}, kOutline);
    p.FillRect({614, 146, 14, 16}, kOutline);
    p.FillRect({616, 147, 10, 14}, Rgb(255, 226, 120));
    p.FillRect({616, 147, 3, 14}, Rgb(255, 250, 210));
    p.FillRect({612, 161, 18, 3}, kOutline);
    for (int r = 20; r >= 16; r -= 2)  // its glow on the wall
        for (int y = 154 - r; y <= 154 + r; ++y)
            for (int x = 621 - r; x <= 621 + r; ++x)
                if ((x - 621) * (x - 621) + (y - 154) * (y - 154) <= r * r && (x + y) % 2 == 0 &&
                    p.At(x, y) != kOutline && x < 636 && (x < 614 || x > 627 || y < 140 || y > 163))
                    p.Set(x, y, Mix(p.At(x, y), Rgb(255, 220, 120), 0.35));
}

}  // namespace

Picture En() {
    Picture p(650, 300, kBlack);
    Sky(p);
    FarHill(p);
    Ground(p);
    Hills(p);
    Hut(p);
    return p;
}
