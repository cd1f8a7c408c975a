#include "shell/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#include "shell/vector_rows.h"

namespace {

// Fills n pixels at memory speed. wmemset is the C library's 32-bit fill:
// over a whole picture it streams like memset, where a plain loop, or even
// wide stores of our own, first reads every line it writes. A short span,
// such as a row of a bomb, costs less than the call.
void FillPixels(Colour* p, std::size_t n, Colour c) {
    constexpr std::size_t kShortSpan = 64;
    if (n < kShortSpan) {
        const Colour block[8] = {c, c, c, c, c, c, c, c};
        for (; n >= 8; n -= 8, p += 8) std::memcpy(p, block, sizeof block);
        std::fill_n(p, n, c);
    } else if constexpr (sizeof(wchar_t) == sizeof(Colour)) {
        wchar_t w;
        std::memcpy(&w, &c, sizeof w);
        std::wmemset(reinterpret_cast<wchar_t*>(p), w, n);
    } else {
        std::fill_n(p, n, c);
    }
}

// Where a w x h copy from src at (sx, sy) to dst at (dx, dy) lands once
// clipped to both pictures; w or h is 0 or less when nothing does. Worked in
// 64 bits, so any int offset is safe.
struct Clipped {
    int sx, sy, dx, dy, w, h;
    bool Empty() const { return w <= 0 || h <= 0; }
};

Clipped Clip(const Picture& dst, int dx, int dy, const Picture& src, Rect from) {
    long long sx = from.x, sy = from.y, w = from.w, h = from.h, x = dx, y = dy;
    auto clip = [](long long& s, long long& d, long long& len, long long sLimit, long long dLimit) {
        if (s < 0) { d -= s; len += s; s = 0; }
        if (d < 0) { s -= d; len += d; d = 0; }
        len = std::min({len, sLimit - s, dLimit - d});
    };
    clip(sx, x, w, src.Width(), dst.Width());
    clip(sy, y, h, src.Height(), dst.Height());
    if (w <= 0 || h <= 0) return Clipped{0, 0, 0, 0, 0, 0};
    return Clipped{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(x),
                   static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

Rect Written(const Clipped& c) { return c.Empty() ? Rect{} : Rect{c.dx, c.dy, c.w, c.h}; }

// Runs pixel(x) for x from 0 to w - 1. The rows never alias (callers see to
// that), and the inner loop's fixed length is what lets GCC vectorise it at
// -O2, which leaves open-ended loops scalar.
template <class Pixel>
inline void EachPixel(int w, Pixel pixel) {
    constexpr int kBlock = 8;
    int x = 0;
    for (; x + kBlock <= w; x += kBlock)
        for (int k = 0; k < kBlock; ++k) pixel(x + k);
    for (; x < w; ++x) pixel(x);
}

ZELPHA_VECTOR_ROWS
void MaskEraseRow(Colour* __restrict d, const Colour* __restrict s, int w) {
    EachPixel(w, [=](int x) { d[x] = s[x] & ~d[x] & 0xFFFFFF; });
}

ZELPHA_VECTOR_ROWS
void InvertRow(Colour* __restrict d, const Colour* __restrict s, int w) {
    EachPixel(w, [=](int x) { d[x] = (s[x] ^ d[x]) & 0xFFFFFF; });
}

// The one-pass masked draw: erase where the mask is set, then invert by the image.
ZELPHA_VECTOR_ROWS
void MaskedRow(Colour* __restrict d, const Colour* __restrict m, const Colour* __restrict s, int w) {
    EachPixel(w, [=](int x) { d[x] = (s[x] ^ (m[x] & ~d[x])) & 0xFFFFFF; });
}

// Only a copy may overlap its source: Blit combines overlapping rectangles
// of one picture from a copy of the source.
void CombineRow(Colour* d, const Colour* s, int w, RasterOp op) {
    switch (op) {
    case RasterOp::Copy:
        std::memmove(d, s, static_cast<std::size_t>(w) * sizeof(Colour));
        break;
    case RasterOp::MaskErase:
        MaskEraseRow(d, s, w);
        break;
    case RasterOp::Invert:
        InvertRow(d, s, w);
        break;
    }
}

// Whether the two rectangles of one picture share a pixel.
bool Overlap(const Clipped& c) {
    return c.sx < c.dx + c.w && c.dx < c.sx + c.w && c.sy < c.dy + c.h && c.dy < c.sy + c.h;
}

}  // namespace

Picture::Picture(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Picture::Fill(Colour c) { FillPixels(pixels_.data(), pixels_.size(), c); }

void Picture::FillRect(Rect r, Colour c) {
    const long long x0 = std::max<long long>(r.x, 0), y0 = std::max<long long>(r.y, 0);
    const long long x1 = std::min<long long>(0LL + r.x + r.w, width_);
    const long long y1 = std::min<long long>(0LL + r.y + r.h, height_);
    if (x0 >= x1) return;
    for (long long y = y0; y < y1; ++y) {
        FillPixels(Row(static_cast<int>(y)) + x0, static_cast<std::size_t>(x1 - x0), c);
    }
}

void Picture::Resize(int width, int height, Colour fill) {
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * height);
    Fill(fill);
}

Rect Union(Rect a, Rect b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x0 >= x1 || y0 >= y1) return Rect{};
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Blit(Picture& dst, int dx, int dy, const Picture& src, Rect from, RasterOp op) {
    const Clipped c = Clip(dst, dx, dy, src, from);
    if (c.Empty()) return Rect{};
    if (&src == &dst && Overlap(c)) {
        if (op != RasterOp::Copy) {
            // Rare: combine from a copy of the source, read whole first.
            Picture copy(c.w, c.h);
            Blit(copy, 0, 0, src, Rect{c.sx, c.sy, c.w, c.h}, RasterOp::Copy);
            return Blit(dst, c.dx, c.dy, copy, Rect{0, 0, c.w, c.h}, op);
        }
        // Rows moved in the order that reads each before it is overwritten;
        // memmove takes care of the overlap within a row.
        const bool down = c.dy > c.sy;
        for (int i = 0; i < c.h; ++i) {
            const int y = down ? c.h - 1 - i : i;
            CombineRow(dst.Row(c.dy + y) + c.dx, src.Row(c.sy + y) + c.sx, c.w, op);
        }
        return Written(c);
    }
    for (int y = 0; y < c.h; ++y) CombineRow(dst.Row(c.dy + y) + c.dx, src.Row(c.sy + y) + c.sx, c.w, op);
    return Written(c);
}

Rect MaskedBlit(Picture& dst, int dx, int dy, const Picture& src, Rect image, Rect mask) {
    const Clipped ci = Clip(dst, dx, dy, src, image);
    const Clipped cm = Clip(dst, dx, dy, src, mask);
    const bool same = ci.dx == cm.dx && ci.dy == cm.dy && ci.w == cm.w && ci.h == cm.h;
    if (&src == &dst || !same) {
        // The two passes clip differently: keep them apart.
        const Rect erased = Blit(dst, dx, dy, src, mask, RasterOp::MaskErase);
        return Union(erased, Blit(dst, dx, dy, src, image, RasterOp::Invert));
    }
    if (ci.Empty()) return Rect{};
    // src is not dst, so no source row overlaps the row written.
    for (int y = 0; y < ci.h; ++y)
        MaskedRow(dst.Row(ci.dy + y) + ci.dx, src.Row(cm.sy + y) + cm.sx, src.Row(ci.sy + y) + ci.sx, ci.w);
    return Written(ci);
}

void DrawLine(Picture& pic, int x1, int y1, int x2, int y2, Colour c) {
    // Bresenham, leaving out the end point: the fishing line is aimed at the
    // row just below the catch and must stop inside it. Worked in 64 bits, and
    // started where the line comes into view, so a far end costs nothing.
    using Long = long long;
    // Ends beyond kFarAway are taken as there, which keeps the sums below in 64 bits.
    x1 = std::clamp(x1, -kFarAway, kFarAway);
    y1 = std::clamp(y1, -kFarAway, kFarAway);
    x2 = std::clamp(x2, -kFarAway, kFarAway);
    y2 = std::clamp(y2, -kFarAway, kFarAway);
    const Long dx = std::llabs(Long{x2} - x1), sx = x1 < x2 ? 1 : -1;
    const Long dy = -std::llabs(Long{y2} - y1), sy = y1 < y2 ? 1 : -1;
    const Long w = pic.Width(), h = pic.Height();
    Long x = x1, y = y1, err = dx + dy;
    // Every step moves along the longer axis; skip the steps before that axis
    // reaches the picture. The other axis's steps so far follow in closed form.
    const bool alongX = dx >= -dy;
    const Long along = alongX ? x : y, step = alongX ? sx : sy, limit = alongX ? w : h;
    Long skip = 0;
    if (step > 0 && along < 0) skip = -along;
    if (step < 0 && along > limit - 1) skip = along - (limit - 1);
    skip = std::min(skip, alongX ? dx : -dy);
    if (skip > 0) {
        auto floorDiv = [](Long a, Long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
        const Long g0 = 2 * err, n = skip;
        Long across = 0;  // the other axis's steps in the first n
        if (alongX) {
            const Long t = floorDiv(-2 * dy * (n - 1) - g0 + dx, 2 * dx);
            across = t < 0 ? 0 : t + 1;
            x += sx * n;
            y += sy * across;
            err += dy * n + dx * across;
        } else {
            const Long t = floorDiv(g0 + 2 * dx * (n - 1) - dy, -2 * dy);
            across = t < 0 ? 0 : t + 1;
            y += sy * n;
            x += sx * across;
            err += dx * n + dy * across;
        }
    }
    // A coordinate outside the picture that moves no further into it.
    auto gone = [](Long v, Long step, Long end, Long limit) {
        return (v < 0 && (step < 0 || v == end)) || (v >= limit && (step > 0 || v == end));
    };
    for (;;) {
        if (x == x2 && y == y2) break;
        if (gone(x, sx, x2, w) || gone(y, sy, y2, h)) break;
        if (x >= 0 && y >= 0 && x < w && y < h) pic.Set(static_cast<int>(x), static_cast<int>(y), c);
        const Long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void DrawBox(Picture& pic, int x1, int y1, int x2, int y2, Colour c) {
    DrawLine(pic, x1, y1, x2, y1, c);
    DrawLine(pic, x2, y1, x2, y2, c);
    DrawLine(pic, x2, y2, x1, y2, c);
    DrawLine(pic, x1, y2, x1, y1, c);
}

namespace {

// The disc's half width on a row |y| from the centre: the largest x with
// x*x + y*y <= r*r + r, which for whole numbers is a centre within r + 0.5.
// -1 past the disc.
long long HalfWidth(long long r, long long y) {
    const long long left = r * r + r - y * y;
    if (y > r || left < 0) return -1;
    long long x = static_cast<long long>(std::sqrt(static_cast<double>(left)));
    while (x * x > left) --x;
    while ((x + 1) * (x + 1) <= left) ++x;
    return x;
}

}  // namespace

void DrawCircle(Picture& pic, int cx, int cy, int radius, Colour outline, Colour fill) {
    if (radius < 0) return;
    // A pixel belongs to the disc when its centre lies within radius + 0.5;
    // the outline is the disc's own rim (pixels with a 4-neighbour outside).
    // Row by row: a span of fill between two runs of outline, only the rows
    // and columns in view.
    const long long r = radius, w = pic.Width();
    const long long top = std::max(-r, 0LL - cy), bottom = std::min(r, 0LL + pic.Height() - 1 - cy);
    for (long long y = top; y <= bottom; ++y) {
        const long long half = HalfWidth(r, std::llabs(y));
        // Inward from the row beyond in either direction is the rim too; the
        // row further from the centre is the narrower one.
        const long long core = std::min(HalfWidth(r, std::llabs(y) + 1), half - 1);
        Colour* row = pic.Row(static_cast<int>(cy + y));
        auto span = [&](long long from, long long to, Colour c) {  // inclusive, relative to cx
            from = std::max(from + cx, 0LL);
            to = std::min(to + cx, w - 1);
            if (from <= to) FillPixels(row + from, static_cast<std::size_t>(to - from + 1), c);
        };
        span(-half, -core - 1, outline);
        span(-core, core, fill);
        span(core + 1, half, outline);
    }
}

int RoundPixel(double v) {
    // Far beyond any picture, yet with room for the offsets drawing adds to it.
    if (!(v > -kFarAway)) return -kFarAway;
    if (v > kFarAway) return kFarAway;
    return static_cast<int>(std::nearbyint(v));
}
