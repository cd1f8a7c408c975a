// The message frame: a grey bevelled frame with the picture window at
// x 29..121, y 29..120 and the brick text panel at x 149..621, y 29..120.
// The game writes its dialogue and insets exactly there.
#include <tuple>

#include "art/draw.h"
#include "scenes/boat.h"
#include "scenes/scenes.h"

namespace {

constexpr Colour kGrey = Rgb(160, 160, 168), kGreyLit = Rgb(208, 208, 216), kGreyHigh = Rgb(240, 240, 244);
constexpr Colour kGreyShade = Rgb(112, 112, 122), kGreyDark = Rgb(64, 64, 72);

// A raised (or, with sunken, pressed-in) bevel `width` pixels wide around r.
void Bevel(Picture& p, Rect r, int width, bool sunken) {
    const Colour light = sunken ? kGreyDark : kGreyHigh, light2 = sunken ? kGreyShade : kGreyLit;
    const Colour dark = sunken ? kGreyHigh : kGreyDark, dark2 = sunken ? kGreyLit : kGreyShade;
    for (int i = 0; i < width; ++i) {
        const Colour l = i == 0 ? light : light2, d = i == 0 ? dark : dark2;
        const int x0 = r.x + i, y0 = r.y + i, x1 = r.x + r.w - 1 - i, y1 = r.y + r.h - 1 - i;
        p.FillRect({x0, y0, x1 - x0 + 1, 1}, l);
        p.FillRect({x0, y0, 1, y1 - y0 + 1}, l);
        p.FillRect({x0, y1, x1 - x0 + 1, 1}, d);
        p.FillRect({x1, y0, 1, y1 - y0 + 1}, d);
    }
}

void Rivet(Picture& p, int x, int y) {
    p.FillRect({x, y, 3, 3}, kGreyShade);
    p.Set(x, y, kGreyHigh);
    p.Set(x + 1, y, kGreyLit);
    p.Set(x, y + 1, kGreyLit);
    p.Set(x + 2, y + 2, kGreyDark);
}

void Emblem(Picture& p) {
    // Sky with a cloud, the sea, and a small boat riding it, in x 29..121, y 29..120.
    constexpr Colour kSky = Rgb(150, 240, 255);
    DitherGradient(p, {29, 29, 93, 64}, Rgb(0, 200, 255), kSky);
    for (auto [cx, cy, r] : {std::tuple{60.0, 50.0, 9.0}, {72.0, 45.0, 11.0}, {86.0, 51.0, 8.0}, {50.0, 54.0, 6.0}})
        FillEllipse(p, cx, cy, r, r * 0.8, kWhite);
    for (int x = 40; x < 100; ++x)  // the cloud's shaded underside
        for (int y = 40; y < 62; ++y)
            if (p.At(x, y) == kWhite && p.At(x, y + 1) != kWhite) p.Set(x, y, Rgb(200, 220, 236));
    for (int y = 93; y < 121; ++y)
        for (int x = 29; x < 122; ++x)
            p.Set(x, y, (x * 7 + y * 13) % 37 == 0 ? Rgb(90, 150, 255) : Rgb(0, 0, 255));
    Picture boat(93, 40, kClear);
    DrawBoat(boat, nullptr, 0.30, 8, 4);
    Stamp(p, boat, 29, 63);
    // Waves lapping over the hull.
    for (int x = 29; x < 122; ++x) {
        const int crest = 100 + ((x / 6) % 2);
        p.Set(x, crest, (x % 12) < 4 ? Rgb(225, 245, 255) : Rgb(90, 150, 255));
        for (int y = crest + 1; y < 104; ++y) p.Set(x, y, Rgb(30, 80, 255));
    }
}

// Calm bricks, so the white lines read on them: flat faces, courses 24 rows
// high whose joints fall between the text lines (rows 48, 72 and 96), and
// upright joints so soft that no thin stroke is broken by one.
void Bricks(Picture& p) {
    constexpr Colour kMortar = Rgb(98, 30, 24), kJoint = Rgb(120, 35, 27);
    constexpr Colour kBrick = Rgb(136, 40, 30), kBrickLit = Rgb(148, 48, 35);
    for (int y = 29; y <= 120; ++y)
        for (int x = 149; x <= 621; ++x) {
            const int course = (y - 24) / 24, yy = (y - 24) % 24;
            const int xx = (x - 149 + (course % 2) * 24) % 48;
            Colour c = kBrick;
            if (yy == 0) c = kMortar;
            else if (xx == 47) c = kJoint;
            else if (yy == 1 || xx == 0) c = kBrickLit;
            p.Set(x, y, c);
        }
}

}  // namespace

Picture Waku(TextRasterizer&) {
    Picture p(650, 150, kGrey);
    // A faint brushed texture on the grey.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 650; ++x)
            if ((x * 3 + y * 7) % 19 == 0) p.Set(x, y, Rgb(150, 150, 158));
    Bevel(p, {0, 0, 650, 150}, 4, false);
    Bevel(p, {9, 9, 632, 132}, 2, true);
    Bevel(p, {11, 11, 628, 128}, 2, false);
    Bevel(p, {25, 25, 101, 100}, 4, true);   // around the picture window
    Bevel(p, {145, 25, 481, 100}, 4, true);  // around the text panel
    for (auto [x, y] : {std::pair{17, 17}, {17, 130}, {630, 17}, {630, 130}, {132, 17}, {132, 130}})
        Rivet(p, x, y);
    Emblem(p);
    Bricks(p);
    return p;
}
