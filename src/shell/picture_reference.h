#pragma once
// Plain versions of the fast raster operations, pixel by pixel as their
// contracts read. Nothing in the game calls them: the tests hold each fast
// operation against its plain one over many random cases.
#include "shell/picture.h"
#include "shell/text.h"

namespace reference {

void Fill(Picture& pic, Colour c);
Rect Blit(Picture& dst, int dx, int dy, const Picture& src, Rect from, RasterOp op);
// The masked draw as two passes: a mask-erase from `mask`, then an invert from `image`.
Rect MaskedBlit(Picture& dst, int dx, int dy, const Picture& src, Rect image, Rect mask);
void DrawLine(Picture& pic, int x1, int y1, int x2, int y2, Colour c);
void DrawCircle(Picture& pic, int cx, int cy, int radius, Colour outline, Colour fill);
Rect BlendCoverage(Picture& pic, int x, int y, const TextBitmap& text, Colour colour);

}  // namespace reference
