#include "shell/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Picture::Picture(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Picture::Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Picture::FillRect(Rect r, Colour c) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, width_), y1 = std::min(r.y + r.h, height_);
    for (int y = y0; y < y1; ++y) std::fill(Row(y) + x0, Row(y) + x1, c);
}

void Picture::Resize(int width, int height, Colour fill) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Rect Union(Rect a, Rect b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Blit(Picture& dst, int dx, int dy, const Picture& src, Rect from, RasterOp op) {
    int sx = from.x, sy = from.y, w = from.w, h = from.h;
    // Clip against the source, then the destination, moving both corners together.
    auto clip = [&](int& s, int& d, int& len, int sLimit, int dLimit) {
        if (s < 0) { d -= s; len += s; s = 0; }
        if (d < 0) { s -= d; len += d; d = 0; }
        len = std::min({len, sLimit - s, dLimit - d});
    };
    clip(sx, dx, w, src.Width(), dst.Width());
    clip(sy, dy, h, src.Height(), dst.Height());
    if (w <= 0 || h <= 0) return Rect{};

    // A copy within one picture reads the whole source before writing.
    Picture copy;
    const Picture* source = &src;
    if (&src == &dst) {
        copy = Picture(w, h);
        for (int y = 0; y < h; ++y) std::copy_n(src.Row(sy + y) + sx, w, copy.Row(y));
        source = &copy;
        sx = sy = 0;
    }
    for (int y = 0; y < h; ++y) {
        const Colour* s = source->Row(sy + y) + sx;
        Colour* d = dst.Row(dy + y) + dx;
        switch (op) {
        case RasterOp::Copy:
            std::copy_n(s, w, d);
            break;
        case RasterOp::MaskErase:
            for (int x = 0; x < w; ++x) d[x] = (s[x] & ~d[x]) & 0xFFFFFF;
            break;
        case RasterOp::Invert:
            for (int x = 0; x < w; ++x) d[x] = (s[x] ^ d[x]) & 0xFFFFFF;
            break;
        }
    }
    return Rect{dx, dy, w, h};
}

void DrawLine(Picture& pic, int x1, int y1, int x2, int y2, Colour c) {
    // Bresenham, leaving out the end point: the fishing line is aimed at the
    // row just below the catch and must stop inside it.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (x1 == x2 && y1 == y2) break;
        pic.Plot(x1, y1, c);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void DrawBox(Picture& pic, int x1, int y1, int x2, int y2, Colour c) {
    DrawLine(pic, x1, y1, x2, y1, c);
    DrawLine(pic, x2, y1, x2, y2, c);
    DrawLine(pic, x2, y2, x1, y2, c);
    DrawLine(pic, x1, y2, x1, y1, c);
}

void DrawCircle(Picture& pic, int cx, int cy, int radius, Colour outline, Colour fill) {
    if (radius < 0) return;
    // A pixel belongs to the disc when its centre lies within radius + 0.5;
    // the outline is the disc's own rim (pixels with a 4-neighbour outside).
    const double limit = (radius + 0.5) * (radius + 0.5);
    auto inside = [&](int x, int y) { return double(x) * x + double(y) * y <= limit; };
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (!inside(x, y)) continue;
            const bool rim = !inside(x + 1, y) || !inside(x - 1, y) || !inside(x, y + 1) ||
                             !inside(x, y - 1);
            pic.Plot(cx + x, cy + y, rim ? outline : fill);
        }
    }
}

int RoundPixel(double v) { return static_cast<int>(std::nearbyint(v)); }
