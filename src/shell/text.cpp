#include "shell/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "shell/vector_rows.h"

namespace {

// Coverage c (0 to 255) of text colour f over background b, each channel
// (f * c + b * (255 - c) + 127) / 255. Red and blue are worked side by side in
// the two halves of one word: no sum reaches 65536, so neither spills into the
// other, and v / 255 is (v + 1 + (v >> 8)) >> 8 for every such v.
// Free of branches, so the compiler blends a block of pixels in vector code.
inline Colour Mix(Colour f, std::uint32_t c, Colour b) {
    const std::uint32_t k = 255 - c;
    std::uint32_t rb = (f & 0xFF00FF) * c + (b & 0xFF00FF) * k + 0x7F007F;
    rb = ((rb + 0x10001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    std::uint32_t g = ((f >> 8) & 0xFF) * c + ((b >> 8) & 0xFF) * k + 127;
    g = (g + 1 + (g >> 8)) >> 8;
    return rb | g << 8;
}

// Blends one row of w coverage bytes in `full` (0xRRGGBB) over w pixels,
// eight at a time: most of a line is empty or full, and such a block costs a
// test; a mixed block is blended whole, in vector code. No coverage leaves a
// pixel as it was, whatever its top byte.
ZELPHA_VECTOR_ROWS
void BlendRow(Colour* __restrict d, const std::uint8_t* __restrict a, int w, Colour full) {
    constexpr int kBlock = 8;
    Colour fullBlock[kBlock];
    std::fill_n(fullBlock, kBlock, full);
    int i = 0;
    for (; i + kBlock <= w; i += kBlock) {
        std::uint64_t block;
        std::memcpy(&block, a + i, sizeof block);
        if (block == 0) continue;
        if (block == ~std::uint64_t{0}) {
            std::memcpy(d + i, fullBlock, sizeof fullBlock);
            continue;
        }
        // Widened from the block already read (read again byte by byte, the
        // vector code stalls on it): the blend then works in 32-bit lanes only.
        std::uint32_t c[kBlock];
        for (int k = 0; k < kBlock; ++k) c[k] = static_cast<std::uint32_t>(block >> (8 * k)) & 0xFF;
        for (int k = 0; k < kBlock; ++k) d[i + k] = c[k] ? Mix(full, c[k], d[i + k]) : d[i + k];
    }
    for (; i < w; ++i) d[i] = a[i] ? Mix(full, a[i], d[i]) : d[i];
}

}  // namespace

int PointsToPixels(double points) { return static_cast<int>(std::nearbyint(points * 96.0 / 72.0)); }

const TextBitmap& TextCache::Get(Face face, int pixelSize, std::string_view utf8) {
    auto it = lines_.find(LineProbe(face, pixelSize, utf8));
    if (it == lines_.end()) {
        std::string line(utf8);
        TextBitmap bitmap = rasterizer_.Render(face, pixelSize, line);
        it = lines_.emplace(std::make_tuple(face, pixelSize, std::move(line)), std::move(bitmap)).first;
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
                     std::string_view utf8, Colour colour) {
    if (utf8.empty()) return Rect{};
    return BlendCoverage(pic, x, y, Get(face, pixelSize, utf8), colour);
}

Rect BlendCoverage(Picture& pic, int x, int y, const TextBitmap& text, Colour colour) {
    // Clipped once, then blended row by row.
    const long long x0 = std::max(0LL + x, 0LL), y0 = std::max(0LL + y, 0LL);
    const long long x1 = std::min(0LL + x + text.width, 0LL + pic.Width());
    const long long y1 = std::min(0LL + y + text.height, 0LL + pic.Height());
    if (x0 >= x1 || y0 >= y1) return Rect{};
    const int w = static_cast<int>(x1 - x0);
    for (long long py = y0; py < y1; ++py) {
        BlendRow(pic.Row(static_cast<int>(py)) + x0,
                 text.coverage.data() + (py - y) * text.width + (x0 - x), w, colour & 0xFFFFFF);
    }
    return Rect{static_cast<int>(x0), static_cast<int>(y0), w, static_cast<int>(y1 - y0)};
}
