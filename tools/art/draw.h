#pragma once
// Drawing helpers for the asset tool. Pictures are drawn with kClear where
// nothing is; MaskedSheet turns that into the white ground and the mask.
#include <string>
#include <utility>
#include <vector>

#include "shell/picture.h"

class TextRasterizer;

// "Nothing here": outside every 24-bit colour, so no real pixel can be it.
constexpr Colour kClear = 0xFF000000u;

struct Point {
    double x, y;
};

Colour Mix(Colour a, Colour b, double t);  // a at t 0, b at t 1
Colour Shade(Colour c, double factor);     // factor < 1 darker, > 1 lighter

void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Colour c);
void FillPolygon(Picture& p, const std::vector<Point>& points, Colour c);
void ThickLine(Picture& p, double x1, double y1, double x2, double y2, double width, Colour c);

// 4 x 4 ordered dither between two colours at level t (0: all a, 1: all b).
Colour Dither(Colour a, Colour b, double t, int x, int y);
// Fills r with a top-to-bottom dithered blend from `top` to `bottom`.
void DitherGradient(Picture& p, Rect r, Colour top, Colour bottom);

// Sets every clear pixel that touches a drawn one (4-neighbours) to `c`.
void Outline(Picture& p, Colour c);
// Recolours drawn pixels whose upper-left neighbour is clear (the lit rim)
// or whose lower-right neighbour is clear (the shadow rim).
void RimLight(Picture& p, Colour from, Colour lit, Colour shadow);

// Copies src onto dst at (x, y), skipping clear pixels.
void Stamp(Picture& dst, const Picture& src, int x, int y);
Picture Mirror(const Picture& p);
Picture Crop(const Picture& p, Rect r);
Picture Scale(const Picture& p, int factor);

// Japanese lettering in the game's own typefaces: coverage at or above
// `threshold` becomes `colour`, so the letters stay in the palette.
void Letter(Picture& p, TextRasterizer& fonts, bool gothic, int pixelSize, int x, int y,
            const std::string& utf8, Colour colour, int threshold = 110);
// Width and height of a line as Letter draws it.
std::pair<int, int> LetterSize(TextRasterizer& fonts, bool gothic, int pixelSize,
                               const std::string& utf8);

// A masked sheet: cells side by side on row 0, each cell's mask maskRow lower.
// Clear pixels become white in the image and white in the mask; every other
// pixel keeps its colour and gets a black mask pixel.
Picture MaskedSheet(const std::vector<Picture>& cells, int height, int maskRow);
// Clear pixels to `ground` (for pictures copied without a mask).
Picture Flatten(const Picture& p, Colour ground);
