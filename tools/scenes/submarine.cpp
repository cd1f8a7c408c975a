// The submarine: long and dark blue, facing left, conning tower near the
// left end, tail fin at the right, 偵察 in red on its side.
#include <cmath>

#include "art/draw.h"
#include "scenes/scenes.h"

namespace {

constexpr Colour kOutline = Rgb(8, 10, 36);
constexpr Colour kBody = Rgb(28, 44, 120), kLit = Rgb(52, 80, 176), kGlint = Rgb(104, 136, 220);
constexpr Colour kShade = Rgb(16, 26, 80);
// The dark hull would sink into the dive's blue: a pale rim where the light
// from above catches it, and a softer one where the sea bed throws it back.
constexpr Colour kRim = Rgb(176, 202, 246), kRimShade = Rgb(112, 144, 228), kUnderRim = Rgb(96, 128, 218);
constexpr Colour kLetters = Rgb(232, 24, 24), kLetterEdge = Rgb(255, 208, 200);

// Half the hull's height at x: a round nose, a long body, a tapering tail.
double HalfHeight(double x) {
    if (x < 40) return 17 * std::sqrt(std::max(0.0, 1 - (40 - x) * (40 - x) / 1600.0));
    if (x < 380) return 17;
    return 17 - 11 * (x - 380) / 110.0;
}

}  // namespace

Picture Submarine(TextRasterizer& fonts) {
    Picture p(512, 64, kClear);
    constexpr double kAxis = 40;  // the hull's centre line

    // Tail fins first, so the hull covers their roots.
    FillPolygon(p, {{452, kAxis}, {478, 6}, {500, 6}, {494, kAxis}}, kBody);
    FillPolygon(p, {{452, kAxis}, {478, 62}, {500, 62}, {494, kAxis}}, kShade);
    FillPolygon(p, {{470, 7}, {478, 7}, {462, 30}}, kLit);
    // The conning tower with its periscope.
    FillPolygon(p, {{70, 26}, {80, 8}, {138, 8}, {150, 26}}, kBody);
    p.FillRect({82, 9, 54, 3}, kLit);
    p.FillRect({80, 12, 3, 14}, kLit);
    p.FillRect({98, 1, 3, 8}, kShade);
    p.FillRect({92, 1, 8, 3}, kShade);
    for (int x : {92, 108, 124}) FillEllipse(p, x, 17, 2.5, 2.5, Rgb(240, 224, 128));

    for (int x = 0; x < 494; ++x) {
        const double h = HalfHeight(x + 0.5);
        for (int y = 0; y < 64; ++y) {
            const double d = (y + 0.5 - kAxis) / h;  // -1 top, 1 bottom
            if (std::abs(d) > 1) continue;
            Colour c = kBody;
            if (d < -0.75) c = kLit;
            else if (d < -0.55) c = Dither(kLit, kBody, (d + 0.75) / 0.2, x, y);
            else if (d > 0.55) c = Dither(kBody, kShade, (d - 0.55) / 0.3, x, y);
            if (d > -0.72 && d < -0.62 && x > 30 && x < 430) c = kGlint;
            p.Set(x, y, c);
        }
    }
    // Propeller hub at the very end.
    FillEllipse(p, 500, kAxis, 5, 5, kShade);
    p.FillRect({504, 30, 3, 21}, Rgb(180, 160, 60));

    // Panel seams and portholes along the side.
    for (int x : {60, 170, 330, 420}) p.FillRect({x, 26, 1, 30}, kShade);
    for (int x = 190; x <= 400; x += 30) {
        if (x >= 220 && x <= 310) continue;  // leave room for the lettering
        FillEllipse(p, x, 36, 4, 4, kOutline);
        FillEllipse(p, x, 36, 3, 3, Rgb(120, 200, 240));
        p.Plot(x - 1, 35, kWhite);
    }
    // Catch the light on every upper edge of the silhouette, and the water's
    // glow on every lower one, before the dark outline closes it.
    const Picture shape = p;
    auto open = [&](int x, int y) { return y < 0 || y >= 64 || x < 0 || x >= 512 || shape.At(x, y) == kClear; };
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 512; ++x) {
            if (shape.At(x, y) == kClear) continue;
            if (open(x, y - 1)) p.Set(x, y, kRim);
            else if (open(x, y - 2)) p.Set(x, y, kRimShade);
            else if (open(x, y + 1)) p.Set(x, y, kUnderRim);
        }
    Outline(p, kOutline);
    // The word in red with a pale edge, so it reads on the dark hull.
    const auto [w, h] = LetterSize(fonts, true, 22, "偵察");
    Picture word(w + 2, h + 2, kClear);
    Letter(word, fonts, true, 22, 1, 1, "偵察", kLetters, 100);
    Outline(word, kLetterEdge);
    Stamp(p, word, 265 - w / 2 - 1, 41 - h / 2 - 1);
    return MaskedSheet({p}, 128, 64);
}
