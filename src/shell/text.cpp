#include "shell/text.h"

#include <algorithm>
#include <cmath>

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
    for (int row = 0; row < text.height; ++row) {
        const int py = y + row;
        if (py < 0 || py >= pic.Height()) continue;
        for (int col = 0; col < text.width; ++col) {
            const int px = x + col;
            if (px < 0 || px >= pic.Width()) continue;
            const int a = text.coverage[static_cast<std::size_t>(row) * text.width + col];
            if (a == 0) continue;
            const Colour d = pic.At(px, py);
            auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            pic.Set(px, py, Rgb(mix(RedOf(colour), RedOf(d)), mix(GreenOf(colour), GreenOf(d)),
                                mix(BlueOf(colour), BlueOf(d))));
        }
    }
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + text.width, pic.Width()), y1 = std::min(y + text.height, pic.Height());
    return x0 < x1 && y0 < y1 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}
