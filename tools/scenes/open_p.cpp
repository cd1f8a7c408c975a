// The title picture: the captain fishing from the boat with the cabin behind
// him, the sidekick leaning over the bow at the right, the 大漁 flag at the
// top right, blue waves under a cyan sky.
#include <cmath>
#include <tuple>

#include "art/draw.h"
#include "scenes/boat.h"
#include "scenes/scenes.h"

namespace {

// Leans a standing figure forward (to the right): higher rows shift further.
Picture Lean(const Picture& figure, double slope) {
    const int extra = static_cast<int>(std::ceil(figure.Height() * slope));
    Picture out(figure.Width() + extra, figure.Height(), kClear);
    for (int y = 0; y < figure.Height(); ++y) {
        const int shift = static_cast<int>(std::lround((figure.Height() - 1 - y) * slope));
        for (int x = 0; x < figure.Width(); ++x) out.Set(x + shift, y, figure.At(x, y));
    }
    return out;
}

void Waves(Picture& p, int top, int period, int phase, Colour body) {
    for (int x = 0; x < p.Width(); ++x) {
        const double s = std::sin(6.283185307 * (x + phase) / period);
        const int crest = top + static_cast<int>(std::lround(3 * s));
        for (int y = crest; y < p.Height(); ++y) {
            Colour c = body;
            if (y == crest) c = Rgb(225, 245, 255);
            else if (y == crest + 1) c = Rgb(110, 170, 255);
            else if (y < crest + 5 && s > 0) c = Rgb(40, 90, 255);
            p.Set(x, y, c);
        }
    }
}

}  // namespace

Picture OpenP(TextRasterizer& fonts, const Picture& captain, const Picture& sidekick) {
    Picture p(320, 240, kCyan);
    DitherGradient(p, {0, 0, 320, 150}, Rgb(0, 200, 255), Rgb(170, 250, 255));
    for (auto [cx, cy, r] : {std::tuple{60.0, 40.0, 14.0}, {80.0, 34.0, 17.0}, {102.0, 42.0, 12.0},
                             {180.0, 22.0, 10.0}, {196.0, 18.0, 13.0}, {212.0, 24.0, 9.0}})
        FillEllipse(p, cx, cy, r, r * 0.7, kWhite);
    for (int y = 1; y < 60; ++y)
        for (int x = 0; x < 320; ++x)
            if (p.At(x, y) == kWhite && p.At(x, y + 1) != kWhite) p.Set(x, y, Rgb(200, 220, 236));
    Waves(p, 150, 53, 0, Rgb(20, 60, 230));  // the far sea behind the boat

    Picture boat(320, 240, kClear);
    DrawBoat(boat, &fonts, 1.5, -54, 38);
    // Through the cabin window: the far sea and sky, as they are.
    Stamp(p, boat, 0, 0);

    const Picture cap = Scale(captain, 2);
    Stamp(p, cap, 58, 106);
    // The rod from his hands back over the stern, its line into the sea.
    ThickLine(p, 70, 146, 8, 64, 2.2, Rgb(120, 70, 30));
    ThickLine(p, 70, 146, 40, 110, 2.2, Rgb(160, 100, 50));
    for (int y = 64; y < 200; ++y) p.Set(8, y, Rgb(245, 245, 245));
    const Picture man = Lean(Scale(sidekick, 2), 0.35);
    Stamp(p, man, 212, 104);
    // The bulwark in front of both men.
    for (int y = 160; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (boat.At(x, y) != kClear) p.Set(x, y, boat.At(x, y));

    Waves(p, 196, 64, 20, Rgb(0, 0, 255));
    Waves(p, 214, 48, 5, Rgb(0, 0, 230));

    // The title, in the sky at the top left.
    Picture title(220, 40, kClear);
    Letter(title, fonts, false, 26, 2, 2, "ZELPHAゲーム", Rgb(16, 32, 120), 110);
    Outline(title, kWhite);
    Stamp(p, title, 10, 6);
    return p;
}
