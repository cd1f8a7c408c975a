/*
 * Draws by visiting each candidate pixel and testing it against the picture's edges, with no
 * clipping worked out beforehand. The copying and blending functions grow their returned rectangle
 * one pixel at a time, and the masked draw is built from two calls of the plain copy. No state is
 * kept between calls.
 */
#include "shell/picture_reference.h"

#include <cstdlib>

namespace reference {

void Fill(Picture& pic, Colour c) {
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x) pic.Set(x, y, c);
}

Rect Blit(Picture& dst, int dx, int dy, const Picture& src, Rect from, RasterOp op) {
    // The source is read whole before anything is written.
    const Picture before = src;
    Rect written;
    for (int y = 0; y < from.h; ++y) {
        for (int x = 0; x < from.w; ++x) {
            const int sx = from.x + x, sy = from.y + y, px = dx + x, py = dy + y;
            if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
            if (px < 0 || py < 0 || px >= dst.Width() || py >= dst.Height()) continue;
            const Colour s = before.At(sx, sy), d = dst.At(px, py);
            Colour out = s;
            if (op == RasterOp::MaskErase) out = s & ~d & 0xFFFFFF;
            if (op == RasterOp::Invert) out = (s ^ d) & 0xFFFFFF;
            dst.Set(px, py, out);
            // Union ignores the empty starting rectangle, so the result is the exact bounds of the
            // pixels written, even where the values did not change.
            written = Union(written, Rect{px, py, 1, 1});
        }
    }
    return written;
}

// The erase must come first, since the invert works on its result. Over 0x0000FF, a white mask
// leaves 0xFFFF00 and a white image turns that back into 0x0000FF, so the background shows; a
// black mask leaves 0 and the image lands unchanged.
Rect MaskedBlit(Picture& dst, int dx, int dy, const Picture& src, Rect image, Rect mask) {
    // The namespace must be spelled out: Picture also brings in the global Blit, and a bare call
    // would be ambiguous.
    const Rect erased = reference::Blit(dst, dx, dy, src, mask, RasterOp::MaskErase);
    return Union(erased, reference::Blit(dst, dx, dy, src, image, RasterOp::Invert));
}

void DrawLine(Picture& pic, int x1, int y1, int x2, int y2, Colour c) {
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // From (0, 0) to (3, 1) err starts at 2 and the pixels set are (0, 0), (1, 0) and (2, 1). The
    // sums are plain int, so the ends must be near enough for 2 * err to fit.
    int err = dx + dy;
    for (;;) {
        if (x1 == x2 && y1 == y2) break;
        pic.Plot(x1, y1, c);
        // Taken once per step, so that both tests judge the same error and a diagonal step can
        // move both axes.
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void DrawCircle(Picture& pic, int cx, int cy, int radius, Colour outline, Colour fill) {
    if (radius < 0) return;
    // Radius 1 gives 2.25, which admits the corners at distance squared 2: a 3 x 3 block, its
    // centre filled and the other eight pixels outline. Radius 0 is a single outline pixel.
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

Rect BlendCoverage(Picture& pic, int x, int y, const TextBitmap& text, Colour colour) {
    Rect written;
    for (int row = 0; row < text.height; ++row) {
        for (int col = 0; col < text.width; ++col) {
            const int px = x + col, py = y + row;
            if (px < 0 || py < 0 || px >= pic.Width() || py >= pic.Height()) continue;
            // Counted before the coverage test, so the result spans the whole clipped bitmap,
            // blank pixels included.
            written = Union(written, Rect{px, py, 1, 1});
            const int a = text.coverage[static_cast<std::size_t>(row) * text.width + col];
            if (a == 0) continue;
            const Colour d = pic.At(px, py);
            // Adding 127 rounds to the nearest value: 200 over 100 at coverage 128 is 38427 / 255,
            // giving 150. Coverage 255 yields the text colour exactly.
            auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            pic.Set(px, py, Rgb(mix(RedOf(colour), RedOf(d)), mix(GreenOf(colour), GreenOf(d)),
                                mix(BlueOf(colour), BlueOf(d))));
        }
    }
    return written;
}

}  // namespace reference
