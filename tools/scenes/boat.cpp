#include "scenes/boat.h"

#include <cmath>
#include <vector>

#include "art/draw.h"
#include "scenes/scenes.h"

namespace {

constexpr Colour kOutline = Rgb(24, 24, 32);
constexpr Colour kHullLit = Rgb(214, 216, 224), kHull = Rgb(168, 170, 184), kHullShade = Rgb(120, 122, 138);
constexpr Colour kBoot = Rgb(78, 80, 96);
constexpr Colour kCabinLit = Rgb(226, 226, 232), kCabin = Rgb(190, 190, 200), kCabinShade = Rgb(144, 144, 158);
constexpr Colour kRoof = Rgb(96, 98, 112);
constexpr Colour kFlag = Rgb(24, 72, 224), kFlagShade = Rgb(16, 44, 150);
constexpr Colour kRing = Rgb(232, 72, 32);

struct Pen {
    Picture& p;
    double s, ox, oy;
    Point At(double x, double y) const { return {ox + x * s, oy + y * s}; }
    void Poly(std::vector<Point> pts, Colour c) const {
        for (Point& q : pts) q = At(q.x, q.y);
        FillPolygon(p, pts, c);
    }
    void Box(double x, double y, double w, double h, Colour c) const {
        Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c);
    }
    void Ellipse(double cx, double cy, double rx, double ry, Colour c) const {
        const Point q = At(cx, cy);
        FillEllipse(p, q.x, q.y, rx * s, ry * s, c);
    }
};

}  // namespace

void DrawBoat(Picture& p, TextRasterizer* fonts, double s, double ox, double oy) {
    const Pen pen{p, s, ox, oy};
    const double o = std::max(1.0, s) / s;  // one screen pixel in boat units

    // Flag pole at the bow, its flag streaming back over the deck.
    pen.Box(231 - o, 2 - o, 3 + 2 * o, 81 + o, kOutline);
    pen.Box(231, 2, 3, 81, Rgb(150, 110, 60));
    pen.Box(231, 2, 1, 81, Rgb(200, 160, 100));
    pen.Poly({{229 + o, 4 - o}, {196 - o, 6 - o}, {192 - o, 16}, {197 - o, 27 + o}, {229 + o, 26 + o}}, kOutline);
    pen.Poly({{229, 4}, {196, 6}, {192, 16}, {197, 27}, {229, 26}}, kFlag);
    pen.Poly({{229, 19}, {197, 22}, {197, 27}, {229, 26}}, kFlagShade);
    if (fonts && s >= 0.9) {
        const int size = static_cast<int>(std::lround(14 * s));
        const auto [w, h] = LetterSize(*fonts, true, size, "大漁");
        const Point c = pen.At(212, 16);
        Letter(p, *fonts, true, size, static_cast<int>(c.x) - w / 2, static_cast<int>(c.y) - h / 2, "大漁", kWhite, 100);
    }

    // Cabin: walls, a roof with an overhang, one wide window.
    pen.Box(84 - o, 33, 84 + 2 * o, 50, kOutline);
    pen.Box(84, 33, 84, 50, kCabin);
    pen.Box(84, 33, 4, 50, kCabinLit);
    pen.Box(162, 33, 6, 50, kCabinShade);
    pen.Box(80 - o, 29 - o, 92 + 2 * o, 7 + 2 * o, kOutline);
    pen.Box(80, 29, 92, 7, kRoof);
    pen.Box(80, 29, 92, 2, Rgb(140, 142, 156));
    // Low enough that the men's heads show through it as they pass behind.
    pen.Box(98, 49, 56, 34, kOutline);           // window frame
    pen.Box(99, 50, 54, 32, Rgb(110, 110, 124));
    pen.Box(101, 52, 50, 29, kClear);            // the open window
    pen.Box(104, 40, 44, 4, kCabinShade);        // a plate above it

    // Hull: deck line at y 83, the bow lifting to the right.
    // It is drawn on a layer of its own and outlined there, so the outline
    // follows the slanting bow as one unbroken line of screen pixels.
    Picture layer(p.Width(), p.Height(), kClear);
    const Pen hullPen{layer, s, ox, oy};
    hullPen.Poly({{2, 83}, {236, 83}, {255, 74}, {246, 100}, {226, 122}, {200, 127}, {34, 127}, {10, 116}, {4, 100}},
                 kHull);
    hullPen.Poly({{2, 83}, {236, 83}, {255, 74}, {253, 80}, {236, 88}, {2, 88}}, kHullLit);
    hullPen.Poly({{4, 104}, {245, 104}, {226, 122}, {200, 127}, {34, 127}, {10, 116}}, kHullShade);
    hullPen.Poly({{6, 110}, {240, 110}, {226, 122}, {200, 127}, {34, 127}, {10, 116}}, kBoot);
    hullPen.Box(2, 88, 234, o, kOutline);  // the rubbing strake under the gunwale
    Outline(layer, kOutline);
    Stamp(p, layer, 0, 0);

    // Life ring on the stern quarter.
    pen.Ellipse(46, 96, 8 + o, 8 + o, kOutline);
    pen.Ellipse(46, 96, 8, 8, kRing);
    for (int k = 0; k < 4; ++k) {
        const double a = 0.785398 + k * 1.570796;
        pen.Ellipse(46 + 5.5 * std::cos(a), 96 + 5.5 * std::sin(a), 2.2, 2.2, kWhite);
    }
    pen.Ellipse(46, 96, 3.5, 3.5, kHull);
    pen.Ellipse(46, 96, 3.5 - o, 3.5 - o, kHullShade);

    if (fonts && s >= 0.9) {
        const int size = static_cast<int>(std::lround(12 * s));
        const Point c = pen.At(150, 92);
        Letter(p, *fonts, true, size, static_cast<int>(c.x), static_cast<int>(c.y), "大漁丸", Rgb(24, 40, 96), 110);
    }
}

Picture BoatArt(TextRasterizer& fonts) {
    Picture p(256, 128, kClear);
    DrawBoat(p, &fonts, 1.0, 0, 0);
    return p;
}

Picture Hune(TextRasterizer& fonts) { return MaskedSheet({BoatArt(fonts)}, 256, 128); }
