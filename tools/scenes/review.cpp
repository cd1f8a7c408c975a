// The window icons and the contact sheet for review.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>

#include "art/draw.h"
#include "scenes/scenes.h"

namespace {

constexpr Colour kSeaTop = Rgb(0, 200, 255), kSeaBottom = Rgb(0, 40, 200), kBubble = Rgb(200, 245, 255);

Picture Sea(int size) {
    Picture p(size, size, kBlack);
    DitherGradient(p, {0, 0, size, size}, kSeaTop, kSeaBottom);
    return p;
}

// Bubbles at (x, y) with radius r, in units of a 32-pixel icon.
void Bubbles(Picture& p, std::initializer_list<std::tuple<double, double, double>> at) {
    const double u = p.Width() / 32.0;
    for (auto [x, y, r] : at) FillEllipse(p, x * u, y * u, r * u, r * u, kBubble);
}

}  // namespace

Picture Icon(const IconFigures& f, int size) {
    if (size == 16 || size == 24) {
        Picture p = Sea(size);
        Stamp(p, size == 16 ? f.bust16 : f.bust24, 0, 0);
        return p;
    }
    // Half the whole diver would be a small figure in a wide sea: the bust, doubled.
    if (size == 48) return Scale(Icon(f, 24), 2);
    if (size % 32 != 0) throw std::runtime_error("no icon drawn at " + std::to_string(size) + " pixels");
    Picture p = Sea(size);
    Bubbles(p, {{4.0, 10.0, 1.5}, {5.5, 5.0, 1.0}, {27.0, 14.0, 1.2}});
    const Picture big = Scale(f.diver, size / 32);
    Stamp(p, big, (size - big.Width()) / 2, (size - big.Height()) / 2);
    return p;
}

Picture MaskableIcon(const IconFigures& f, int size) {
    // A launcher may cut the picture to any shape that keeps the centre
    // circle of 80 % of the side: the sea fills the square, and the diver
    // and his bubbles stay inside that circle.
    Picture p = Sea(size);
    Bubbles(p, {{8.0, 11.0, 1.5}, {9.5, 7.0, 1.0}, {24.5, 15.0, 1.2}});
    const double r = 0.4 * size, centre = size / 2.0;
    // Every drawn pixel, stamped centred at `scale`, has its whole square in the circle.
    auto fits = [&](int scale) {
        const int x0 = (size - f.diver.Width() * scale) / 2, y0 = (size - f.diver.Height() * scale) / 2;
        for (int y = 0; y < f.diver.Height(); ++y)
            for (int x = 0; x < f.diver.Width(); ++x) {
                if (f.diver.At(x, y) == kClear) continue;
                for (int cx : {x, x + 1})
                    for (int cy : {y, y + 1})
                        if (std::hypot(x0 + cx * scale - centre, y0 + cy * scale - centre) > r) return false;
            }
        return true;
    };
    int scale = 1;
    while (fits(scale + 1)) ++scale;
    const Picture big = Scale(f.diver, scale);
    Stamp(p, big, (size - big.Width()) / 2, (size - big.Height()) / 2);
    return p;
}

Picture ContactSheet(TextRasterizer& fonts, const std::vector<std::pair<std::string, Picture>>& pictures) {
    constexpr int kWidth = 1340, kGap = 16, kLabel = 22;
    struct Placed { int x, y; };
    std::vector<Placed> at;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const auto& [name, pic] : pictures) {
        const int w = pic.Width() * 2, h = pic.Height() * 2 + kLabel;
        // A 320-wide picture takes 640: the first sits at x 16, the second at 672 and ends inside
        // 1340, the third would start at 1328 and wraps.
        if (x + w + kGap > kWidth) x = kGap, y += rowHeight + kGap, rowHeight = 0;
        at.push_back({x, y});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // The sheet's height is known only after the layout pass; rowHeight adds the last, still open
    // row.
    Picture sheet(kWidth, y + rowHeight + kGap, Rgb(96, 104, 112));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Letter(sheet, fonts, true, 16, at[i].x, at[i].y, pictures[i].first, kWhite, 128);
        const Picture big = Scale(pictures[i].second, 2);
        for (int yy = 0; yy < big.Height(); ++yy)
            for (int xx = 0; xx < big.Width(); ++xx) sheet.Plot(at[i].x + xx, at[i].y + kLabel + yy, big.At(xx, yy));
    }
    return sheet;
}
