// The window icons and the contact sheet for review.
#include <algorithm>
#include <tuple>

#include "art/draw.h"
#include "scenes/scenes.h"

Picture Icon(const Picture& diver, int size) {
    Picture p(size, size, kBlack);
    DitherGradient(p, {0, 0, size, size}, Rgb(0, 200, 255), Rgb(0, 40, 200));
    // Whole-number scaling keeps the diver's pixels square: size 48 gives 48 / 32 = 1 and size 64
    // gives 2. Below 32 the division yields 0, so the floor of 1 keeps him from vanishing.
    const int scale = std::max(1, size / 32);
    const Picture big = Scale(diver, scale);
    // A couple of rising bubbles beside him.
    const double u = size / 32.0;
    // Bubble positions and radii are in 32nds of the icon, so they follow its exact size even
    // where the diver's scale rounds down.
    for (auto [x, y, r] : {std::tuple{4.0, 10.0, 1.5}, {5.5, 5.0, 1.0}, {27.0, 14.0, 1.2}})
        FillEllipse(p, x * u, y * u, r * u, r * u, Rgb(200, 245, 255));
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
