/*
 * Draws on pictures in plain code: colour arithmetic, filled shapes, dithering, edge passes and
 * the assembly of finished sheets. Shapes are sampled at pixel centres, which is why 0.5 is added
 * to coordinates throughout. Art is usually built on a ground of kClear, which the edge passes,
 * stamping and sheet making read as empty. Edge passes therefore come after the shapes they
 * follow, and MaskedSheet or Flatten comes last, since they replace kClear with real colours.
 */
#include "art/draw.h"

#include <algorithm>
#include <cmath>

#include "shell/text.h"

// The level t is not clamped, so it should stay within 0 to 1. A channel going from 100 to 200 at
// t 0.35 becomes 135.
Colour Mix(Colour a, Colour b, double t) {
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return Rgb(ch(RedOf(a), RedOf(b)), ch(GreenOf(a), GreenOf(b)), ch(BlueOf(a), BlueOf(b)));
}

Colour Shade(Colour c, double f) {
    // Clamping keeps a brightened channel from spilling into its neighbour when packed: 200 at
    // factor 1.5 would be 300 and becomes 255.
    auto ch = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
    return Rgb(ch(RedOf(c)), ch(GreenOf(c)), ch(BlueOf(c)));
}

void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Colour c) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // Offsets are scaled by the radii, so the ellipse becomes a unit circle. With centre
            // (5, 5) and both radii 1, the centres at 4.5 and 5.5 pass and 6.5 does not, which
            // gives a block of 2 x 2 pixels.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) p.Plot(x, y, c);
        }
    }
}

// Fills by scanline with the even-odd rule: each row collects its crossings with the edges, sorts
// them and fills between pairs. The outline closes itself from last point to first, and either
// winding works.
void FillPolygon(Picture& p, const std::vector<Point>& pts, Colour c) {
    if (pts.size() < 3) return;
    double top = pts[0].y, bottom = pts[0].y;
    for (const Point& q : pts) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Point a = pts[i], b = pts[(i + 1) % pts.size()];
            // One end counts when it lies on the scanline and the other must be strictly below it.
            // A vertex exactly on the line is thus not counted twice where the outline passes
            // through, and horizontal edges are skipped, so the division below never has a zero
            // divisor.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Starts at the first pixel whose centre is not left of the crossing. Crossings at 2.0
            // and 5.0 fill pixels 2, 3 and 4.
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x) p.Plot(x, y, c);
        }
    }
}

// Lays discs along the line about half a pixel apart, so the ends are round and reach half the
// width beyond the end points.
void ThickLine(Picture& p, double x1, double y1, double x2, double y2, double width, Colour c) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    // At least one step, or a line of no length would divide by zero below.
    const int steps = std::max(1, static_cast<int>(len * 2));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        FillEllipse(p, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, width / 2, width / 2, c);
    }
}

Colour Dither(Colour a, Colour b, double t, int x, int y) {
    // Each threshold from 0 to 15 occurs once, so t 0.5 gives b to the 8 cells of 16 holding 0 to
    // 7. The pattern is tied to picture coordinates, so adjoining fills continue it without a
    // seam.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return t * 16 > bayer[y & 3][x & 3] + 0.5 ? b : a;
}

void DitherGradient(Picture& p, Rect r, Colour top, Colour bottom) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        // The last row reaches t 1 exactly; a rectangle one row high takes the top colour rather
        // than dividing by zero.
        const double t = r.h > 1 ? static_cast<double>(y - r.y) / (r.h - 1) : 0.0;
        for (int x = r.x; x < r.x + r.w; ++x) p.Plot(x, y, Dither(top, bottom, t, x, y));
    }
}

void Outline(Picture& p, Colour c) {
    // Neighbours are read from this copy; in the picture itself, fresh outline pixels would count
    // as drawn and the outline would spread.
    const Picture before = p;
    auto drawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < p.Width() && y < p.Height() && before.At(x, y) != kClear;
    };
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (before.At(x, y) == kClear &&
                (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)))
                p.Set(x, y, c);
}

// Any colour other than `from` counts as clear here, as does the area outside the picture, so
// inner borders between colours get rims too. Lit wins over shadow: a lone 3 x 3 block gets 5 lit
// pixels along its top and left, 3 shadow pixels, and keeps its centre.
void RimLight(Picture& p, Colour from, Colour lit, Colour shadow) {
    const Picture before = p;
    auto clear = [&](int x, int y) {
        return x < 0 || y < 0 || x >= p.Width() || y >= p.Height() || before.At(x, y) != from;
    };
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            if (before.At(x, y) != from) continue;
            if (clear(x - 1, y) || clear(x, y - 1)) p.Set(x, y, lit);
            else if (clear(x + 1, y) || clear(x, y + 1)) p.Set(x, y, shadow);
        }
}

void Stamp(Picture& dst, const Picture& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx)
            if (src.At(sx, sy) != kClear) dst.Plot(x + sx, y + sy, src.At(sx, sy));
}

Picture Mirror(const Picture& p) {
    Picture m(p.Width(), p.Height());
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) m.Set(p.Width() - 1 - x, y, p.At(x, y));
    return m;
}

Picture Crop(const Picture& p, Rect r) {
    Picture c(r.w, r.h, kClear);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) c.Set(x, y, p.At(r.x + x, r.y + y));
    return c;
}

Picture Scale(const Picture& p, int f) {
    Picture s(p.Width() * f, p.Height() * f);
    // Integer division repeats each source pixel f times each way: at factor 3, columns 3 to 5 all
    // read source column 1.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.Set(x, y, p.At(x / f, y / f));
    return s;
}

void Letter(Picture& p, TextRasterizer& fonts, bool gothic, int size, int x, int y,
            const std::string& utf8, Colour colour, int threshold) {
    // The position is the top left of the rendered bitmap, not a baseline.
    const TextBitmap t = fonts.Render(gothic ? Face::Gothic : Face::Mincho, size, utf8);
    for (int ty = 0; ty < t.height; ++ty)
        for (int tx = 0; tx < t.width; ++tx)
            if (t.coverage[static_cast<std::size_t>(ty) * t.width + tx] >= threshold)
                p.Plot(x + tx, y + ty, colour);
}

std::pair<int, int> LetterSize(TextRasterizer& fonts, bool gothic, int size, const std::string& utf8) {
    const TextBitmap t = fonts.Render(gothic ? Face::Gothic : Face::Mincho, size, utf8);
    return {t.width, t.height};
}

// Cells must be no taller than maskRow, or image and mask overlap, and maskRow plus the cell
// height must fit in the sheet. For a 32-pixel cell with maskRow 32 and height 64, image row 5 has
// its mask in row 37.
Picture MaskedSheet(const std::vector<Picture>& cells, int height, int maskRow) {
    int width = 0;
    for (const Picture& c : cells) width += c.Width();
    Picture sheet(width, height, kWhite);
    int left = 0;
    for (const Picture& c : cells) {
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const Colour px = c.At(x, y);
                sheet.Set(left + x, y, px == kClear ? kWhite : px);
                sheet.Set(left + x, maskRow + y, px == kClear ? kWhite : kBlack);
            }
        left += c.Width();
    }
    return sheet;
}

Picture Flatten(const Picture& p, Colour ground) {
    Picture f = p;
    for (int y = 0; y < f.Height(); ++y)
        for (int x = 0; x < f.Width(); ++x)
            if (f.At(x, y) == kClear) f.Set(x, y, ground);
    return f;
}
