// The title picture: the captain fishing from the boat with the cabin behind
// him, the sidekick leaning over the bow at the right, the 大漁 flag at the
// top right, blue waves under a cyan sky.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "art/draw.h"
#include "scenes/boat.h"
#include "scenes/scenes.h"

namespace {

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

// The title as a logo: heavy gothic letters (each drawn twice, a pixel
// apart), gold shading down into orange, a two-pixel navy outline and a
// drop shadow, so it stands off the sky at any distance.
Picture TitleLogo(TextRasterizer& fonts, int pixelSize) {
    const std::string title = "ZELPHAゲーム";
    const auto [w, h] = LetterSize(fonts, true, pixelSize, title);
    Picture letters(w + 9, h + 9, kClear);
    for (int dx = 0; dx < 2; ++dx) Letter(letters, fonts, true, pixelSize, 3 + dx, 3, title, kWhite, 100);
    int top = letters.Height(), bottom = 0;
    for (int y = 0; y < letters.Height(); ++y)
        for (int x = 0; x < letters.Width(); ++x)
            if (letters.At(x, y) != kClear) top = std::min(top, y), bottom = std::max(bottom, y);
    for (int y = top; y <= bottom; ++y) {
        const double t = static_cast<double>(y - top) / std::max(1, bottom - top);
        for (int x = 0; x < letters.Width(); ++x) {
            if (letters.At(x, y) == kClear) continue;
            Colour c = Dither(Rgb(255, 240, 120), Rgb(255, 196, 40), t * 2, x, y);
            if (t > 0.5) c = Dither(Rgb(255, 196, 40), Rgb(240, 120, 24), t * 2 - 1, x, y);
            // A lit top edge on every stroke.
            if (letters.At(x, y - 1) == kClear) c = Rgb(255, 252, 220);
            letters.Set(x, y, c);
        }
    }
    constexpr Colour kNavy = Rgb(16, 24, 88);
    Outline(letters, kNavy);
    Outline(letters, kNavy);
    Picture logo(letters.Width() + 3, letters.Height() + 3, kClear);
    for (int y = 0; y < letters.Height(); ++y)
        for (int x = 0; x < letters.Width(); ++x)
            if (letters.At(x, y) != kClear) logo.Set(x + 3, y + 3, Rgb(0, 70, 140));
    Stamp(logo, letters, 0, 0);
    return logo;
}

}  // namespace

Picture OpenP(TextRasterizer& fonts, const Picture& captain, const Picture& sidekick) {
    Picture p(320, 240, kCyan);
    DitherGradient(p, {0, 0, 320, 150}, Rgb(0, 200, 255), Rgb(170, 250, 255));
    // The clouds keep below the title.
    for (auto [cx, cy, r] : {std::tuple{34.0, 74.0, 10.0}, {50.0, 70.0, 13.0}, {66.0, 75.0, 9.0},
                             {176.0, 66.0, 8.0}, {190.0, 63.0, 11.0}, {204.0, 67.0, 7.0}})
        FillEllipse(p, cx, cy, r, r * 0.7, kWhite);
    for (int y = 1; y < 100; ++y)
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
    Stamp(p, Scale(sidekick, 2), 212, 104);
    // The bulwark in front of both men.
    for (int y = 160; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (boat.At(x, y) != kClear) p.Set(x, y, boat.At(x, y));

    Waves(p, 196, 64, 20, Rgb(0, 0, 255));
    Waves(p, 214, 48, 5, Rgb(0, 0, 230));

    // The title across the sky, a little left of centre to clear the flag pole.
    const Picture logo = TitleLogo(fonts, 42);
    Stamp(p, logo, (320 - logo.Width()) / 2 - 5, -3);
    return p;
}
