#include "shell/text.h"

#include <algorithm>
#include <cmath>

namespace {

// v / 255 for every v a blend makes (0 to 255 * 255 + 127), without dividing.
int Div255(int v) { return (v + 1 + (v >> 8)) >> 8; }

}  // namespace

int PointsToPixels(double points) { return static_cast<int>(std::nearbyint(points * 96.0 / 72.0)); }

const TextBitmap& TextCache::Get(Face face, int pixelSize, const std::string& utf8) {
    auto key = std::make_tuple(face, pixelSize, utf8);
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        it = lines_.emplace(std::move(key), rasterizer_.Render(face, pixelSize, utf8)).first;
    }
    return it->second;
}

int TextCache::LineSkip(Face face, int pixelSize) {
    auto key = std::make_pair(face, pixelSize);
    auto it = skips_.find(key);
    if (it == skips_.end()) it = skips_.emplace(key, rasterizer_.LineSkip(face, pixelSize)).first;
    return it->second;
}

Rect TextCache::Draw(Picture& pic, int x, int y, Face face, int pixelSize,
                     const std::string& utf8, Colour colour) {
    if (utf8.empty()) return Rect{};
    return BlendCoverage(pic, x, y, Get(face, pixelSize, utf8), colour);
}

Rect BlendCoverage(Picture& pic, int x, int y, const TextBitmap& text, Colour colour) {
    // Clipped once, then blended row by row; most glyph pixels are empty or
    // full and cost no arithmetic.
    const long long x0 = std::max(0LL + x, 0LL), y0 = std::max(0LL + y, 0LL);
    const long long x1 = std::min(0LL + x + text.width, 0LL + pic.Width());
    const long long y1 = std::min(0LL + y + text.height, 0LL + pic.Height());
    if (x0 >= x1 || y0 >= y1) return Rect{};
    const int fr = RedOf(colour), fg = GreenOf(colour), fb = BlueOf(colour);
    const Colour full = colour & 0xFFFFFF;
    const int w = static_cast<int>(x1 - x0);
    for (long long py = y0; py < y1; ++py) {
        const std::uint8_t* a = text.coverage.data() + (py - y) * text.width + (x0 - x);
        Colour* d = pic.Row(static_cast<int>(py)) + x0;
        for (int i = 0; i < w; ++i) {
            const int c = a[i];
            if (c == 0) continue;
            if (c == 255) {
                d[i] = full;
                continue;
            }
            const int k = 255 - c;
            const Colour b = d[i];
            d[i] = Rgb(Div255(fr * c + RedOf(b) * k + 127), Div255(fg * c + GreenOf(b) * k + 127),
                       Div255(fb * c + BlueOf(b) * k + 127));
        }
    }
    return Rect{static_cast<int>(x0), static_cast<int>(y0), w, static_cast<int>(y1 - y0)};
}
