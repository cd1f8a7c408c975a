// The raster operations and the masked draw every frame is made of.
#include <gtest/gtest.h>

#include "shell/off_screen.h"
#include "shell/picture.h"
#include "support.h"

namespace {

struct NoText : TextRasterizer {
    TextBitmap Render(Face, int, const std::string&) override { return {}; }
    int LineSkip(Face, int) override { return 0; }
};

// A 2-cell 4 x 2 sheet: cell 0 is a red shape on its left column, white
// elsewhere; its mask is black under the shape and white around it.
Sheet TinySheet() {
    static const SheetLayout layout{"tiny", "tiny.png", 8, 4, 4, 2, 2, 2};
    Picture p(8, 4, kWhite);
    for (int y = 0; y < 2; ++y) {
        p.Set(0, y, kRed);
        p.Set(0, y + 2, kBlack);
        p.Set(4, y, kBlue);
        p.Set(4, y + 2, kBlack);
    }
    return Sheet{p, &layout};
}

}  // namespace

TEST(Raster, OperationsWorkBitByBit) {
    const Colour s = Rgb(0xF0, 0x0F, 0xAA), d = Rgb(0xCC, 0xCC, 0x55);
    struct Case { RasterOp op; Colour want; } cases[] = {
        {RasterOp::Copy, s},
        {RasterOp::MaskErase, s & ~d & 0xFFFFFF},
        {RasterOp::Invert, s ^ d},
    };
    for (const auto& c : cases) {
        Picture src(1, 1, s), dst(1, 1, d);
        Blit(dst, 0, 0, src, Rect{0, 0, 1, 1}, c.op);
        EXPECT_EQ(dst.At(0, 0), c.want) << static_cast<int>(c.op);
    }
}

TEST(Raster, MaskedDrawShowsOnlyTheShapeOnAnyGround) {
    const Sheet sheet = TinySheet();
    NoText noText;
    TextCache text(noText);
    for (Colour ground : {kBlack, kWhite, Rgb(12, 200, 77)}) {
        OffScreen off(text);
        off.pic.Fill(ground);
        off.MaskedDrawCell(sheet, 0, 10, 10);
        EXPECT_EQ(off.pic.At(10, 10), kRed);
        EXPECT_EQ(off.pic.At(10, 11), kRed);
        for (int x = 11; x < 14; ++x) EXPECT_EQ(off.pic.At(x, 10), ground) << x;
        off.MaskedDrawCell(sheet, 1, 20, 20);
        EXPECT_EQ(off.pic.At(20, 20), kBlue);
        EXPECT_EQ(off.pic.At(21, 20), ground);
        // Part of a cell: only its top row.
        off.pic.Fill(ground);
        off.MaskedDraw(sheet, Rect{0, 0, 4, 1}, 30, 30);
        EXPECT_EQ(off.pic.At(30, 30), kRed);
        EXPECT_EQ(off.pic.At(30, 31), ground);
    }
}

TEST(Raster, ClipsAtEveryEdge) {
    // A 3 x 3 source of distinct colours placed across each edge of a 4 x 4 picture.
    Picture src(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) src.Set(x, y, Rgb(10 * x + 1, 10 * y + 1, 7));
    struct Case { int dx, dy; } cases[] = {{-2, 0}, {3, 0}, {0, -2}, {0, 3}, {-1, -1}, {2, 2}, {-5, 0}, {9, 9}};
    for (const auto& c : cases) {
        Picture dst(4, 4, kBlack);
        Blit(dst, c.dx, c.dy, src, Rect{0, 0, 3, 3}, RasterOp::Copy);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const int sx = x - c.dx, sy = y - c.dy;
                const bool covered = sx >= 0 && sx < 3 && sy >= 0 && sy < 3;
                EXPECT_EQ(dst.At(x, y), covered ? src.At(sx, sy) : kBlack)
                    << "at " << x << "," << y << " placed at " << c.dx << "," << c.dy;
            }
        }
    }
    // A source rectangle reaching past its own picture carries only the picture's pixels.
    Picture dst(8, 8, kBlack);
    Blit(dst, 1, 1, src, Rect{-1, -1, 650, 450}, RasterOp::Copy);
    EXPECT_EQ(dst.At(1, 1), kBlack);
    EXPECT_EQ(dst.At(2, 2), src.At(0, 0));
    EXPECT_EQ(dst.At(4, 4), src.At(2, 2));
    EXPECT_EQ(dst.At(5, 5), kBlack);
}

TEST(Raster, OverlappingCopyReadsTheWholeSourceFirst) {
    Picture p(6, 1);
    for (int x = 0; x < 6; ++x) p.Set(x, 0, Rgb(x, 0, 0));
    Blit(p, 2, 0, p, Rect{0, 0, 4, 1}, RasterOp::Copy);  // shift right over itself
    const int want[] = {0, 1, 0, 1, 2, 3};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(RedOf(p.At(x, 0)), want[x]) << x;
    Blit(p, 0, 0, p, Rect{2, 0, 4, 1}, RasterOp::Copy);  // and back left
    const int back[] = {0, 1, 2, 3, 2, 3};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(RedOf(p.At(x, 0)), back[x]) << x;
}

TEST(Raster, CheckerboardDarkensEveryOtherPixel) {
    // Mask-erase and invert from the same two-colour picture give picture AND destination.
    Picture ggg(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) ggg.Set(x, y, (x + y) % 2 ? kWhite : kBlack);
    Picture frame(5, 2, Rgb(90, 180, 30));
    Blit(frame, 0, 0, ggg, Rect{0, 0, 4, 2}, RasterOp::MaskErase);
    Blit(frame, 0, 0, ggg, Rect{0, 0, 4, 2}, RasterOp::Invert);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(frame.At(x, y), (x < 4 && (x + y) % 2 == 0) ? kBlack : Rgb(90, 180, 30));
}

TEST(Raster, RoundsHalvesToEven) {
    EXPECT_EQ(RoundPixel(2.5), 2);
    EXPECT_EQ(RoundPixel(3.5), 4);
    EXPECT_EQ(RoundPixel(-0.5), 0);
    EXPECT_EQ(RoundPixel(-1.5), -2);
    EXPECT_EQ(RoundPixel(2.4999), 2);
}

TEST(Raster, CirclesAreOutlinedAndFilledRed) {
    Picture p(40, 40, kBlack);
    DrawCircle(p, 20, 20, 8, kBlue, kRed);
    EXPECT_EQ(p.At(20, 20), kRed);
    EXPECT_EQ(p.At(28, 20), kBlue);  // the rim at the radius
    EXPECT_EQ(p.At(20, 12), kBlue);
    EXPECT_EQ(p.At(29, 20), kBlack);
    DrawCircle(p, -3, -3, 5, kBlue, kRed);  // clipped, no harm
    EXPECT_EQ(p.At(0, 0), kRed);
}

TEST(Raster, LinesLeaveOutTheirEndPoint) {
    struct Case { int x1, y1, x2, y2; int drawn; } cases[] = {
        {1, 2, 6, 2, 5}, {6, 2, 1, 2, 5}, {3, 0, 3, 7, 7}, {0, 0, 4, 4, 4}, {2, 2, 2, 2, 0},
    };
    for (const auto& c : cases) {
        Picture p(8, 8, kBlack);
        DrawLine(p, c.x1, c.y1, c.x2, c.y2, kWhite);
        int white = 0;
        for (Colour px : p.Pixels()) white += px == kWhite;
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        EXPECT_EQ(white, c.drawn);
        EXPECT_EQ(p.At(c.x2, c.y2), kBlack);
        if (c.drawn > 0) {
            EXPECT_EQ(p.At(c.x1, c.y1), kWhite);
        }
    }
    // Each side starts where the last one stopped: a box is closed at all four corners.
    Picture p(8, 8, kBlack);
    DrawBox(p, 1, 2, 6, 5, kWhite);
    int white = 0;
    for (Colour px : p.Pixels()) white += px == kWhite;
    EXPECT_EQ(white, 2 * 6 + 2 * 2);
    for (auto [x, y] : {std::pair{1, 2}, {6, 2}, {6, 5}, {1, 5}}) EXPECT_EQ(p.At(x, y), kWhite);
}
