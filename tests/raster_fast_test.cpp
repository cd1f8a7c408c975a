// Each fast raster operation against its plain reference, over many random
// cases: every edge clipped, every bit of every mask value, far-out ends.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "shell/picture.h"
#include "shell/picture_reference.h"
#include "shell/text.h"
#include "support.h"

namespace {

// Random pictures and places from one fixed seed, so a failure repeats.
struct Dice {
    std::mt19937 gen{20261214};

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    Colour Bits() { return static_cast<Colour>(gen()); }  // the top byte too
    Picture Pic(int maxSide) {
        Picture p(Int(1, maxSide), Int(1, maxSide));
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) p.Set(x, y, Bits() & 0xFFFFFF);
        return p;
    }
    // A rectangle that may start or reach beyond a side of `within`; rows up
    // to 22 wide, so the row loops run whole blocks of eight and a tail.
    Rect Around(const Picture& within) {
        return Rect{Int(-6, within.Width() + 3), Int(-6, within.Height() + 3), Int(-2, 22),
                    Int(-2, 22)};
    }
};

}  // namespace

TEST(FastRaster, BlitsMatchTheReference) {
    Dice dice;
    for (int i = 0; i < 4000; ++i) {
        const auto op = static_cast<RasterOp>(i % 3);
        Picture src = dice.Pic(24);
        // Raw 32-bit source values: the top byte must never reach the picture.
        for (int k = 0; k < 6; ++k) src.Set(dice.Int(0, src.Width() - 1), dice.Int(0, src.Height() - 1), dice.Bits());
        Picture fast = dice.Pic(24);
        const Rect from = dice.Around(src);
        const int dx = dice.Int(-24, fast.Width() + 2), dy = dice.Int(-24, fast.Height() + 2);
        Picture plain = fast;
        const bool within = i % 4 == 0;  // a copy inside one picture, overlapping or not
        const Rect got = within ? Blit(fast, dx, dy, fast, from, op) : Blit(fast, dx, dy, src, from, op);
        const Rect want = within ? reference::Blit(plain, dx, dy, plain, from, op)
                                 : reference::Blit(plain, dx, dy, src, from, op);
        ASSERT_EQ(fast, plain) << "case " << i;
        ASSERT_EQ(got, want) << "case " << i;
    }
}

TEST(FastRaster, OnePassMaskedDrawIsTheTwoPasses) {
    Dice dice;
    for (int i = 0; i < 4000; ++i) {
        // Every bit of the mask and image set or clear at random, top byte included.
        Picture sheet(dice.Int(1, 26), dice.Int(2, 16));
        for (int y = 0; y < sheet.Height(); ++y)
            for (int x = 0; x < sheet.Width(); ++x) sheet.Set(x, y, dice.Bits());
        Rect image = dice.Around(sheet);
        // Mostly the mask row below the image, as sheets are laid out; now
        // and then a mask that clips differently.
        Rect mask = image;
        mask.y += i % 5 == 0 ? dice.Int(-4, 10) : sheet.Height() / 2;
        if (i % 7 == 0) mask.x += dice.Int(-3, 3);
        Picture fast = dice.Pic(24);
        Picture plain = fast;
        const int dx = dice.Int(-24, fast.Width() + 2), dy = dice.Int(-24, fast.Height() + 2);
        const Rect got = MaskedBlit(fast, dx, dy, sheet, image, mask);
        const Rect want = reference::MaskedBlit(plain, dx, dy, sheet, image, mask);
        ASSERT_EQ(fast, plain) << "case " << i;
        ASSERT_EQ(got, want) << "case " << i;
    }
}

TEST(FastRaster, FillsMatchTheReference) {
    Dice dice;
    for (int i = 0; i < 300; ++i) {
        Picture fast = dice.Pic(40), plain = fast;
        const Colour c = dice.Bits() & 0xFFFFFF;
        fast.Fill(c);
        reference::Fill(plain, c);
        ASSERT_EQ(fast, plain);
        const Rect r = dice.Around(fast);
        fast.FillRect(r, ~c & 0xFFFFFF);
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) plain.Plot(x, y, ~c & 0xFFFFFF);
        ASSERT_EQ(fast, plain) << "case " << i;
    }
}

TEST(FastRaster, LinesAndCirclesMatchTheReference) {
    Dice dice;
    for (int i = 0; i < 3000; ++i) {
        Picture fast = dice.Pic(30), plain = fast;
        const int w = fast.Width(), h = fast.Height();
        // Ends near the picture, or far enough out that the line is entered part way.
        const int reach = i % 2 ? 10 : 400;
        const int x1 = dice.Int(-reach, w + reach), y1 = dice.Int(-reach, h + reach);
        const int x2 = dice.Int(-reach, w + reach), y2 = dice.Int(-reach, h + reach);
        DrawLine(fast, x1, y1, x2, y2, kRed);
        reference::DrawLine(plain, x1, y1, x2, y2, kRed);
        ASSERT_EQ(fast, plain) << x1 << "," << y1 << " to " << x2 << "," << y2;

        const int r = dice.Int(-1, 40), cx = dice.Int(-r - 3, w + r + 3), cy = dice.Int(-r - 3, h + r + 3);
        DrawCircle(fast, cx, cy, r, kCyan, kBlue);
        reference::DrawCircle(plain, cx, cy, r, kCyan, kBlue);
        ASSERT_EQ(fast, plain) << "circle " << cx << "," << cy << " r " << r;
    }
}

TEST(FastRaster, TextBlendMatchesTheReference) {
    Dice dice;
    for (int i = 0; i < 1000; ++i) {
        TextBitmap text{dice.Int(0, 40), dice.Int(0, 20), {}};
        // Runs of empty, full and partial coverage, as glyphs have them, so
        // blocks of eight come empty, full and mixed.
        const std::size_t size = static_cast<std::size_t>(text.width) * text.height;
        while (text.coverage.size() < size) {
            const int pick = dice.Int(0, 2), run = dice.Int(1, 12);
            for (int k = 0; k < run && text.coverage.size() < size; ++k)
                text.coverage.push_back(pick == 0 ? 0 : pick == 1 ? 255 : dice.Int(0, 255));
        }
        Picture fast = dice.Pic(32), plain = fast;
        const Colour c = dice.Bits();
        const int x = dice.Int(-42, fast.Width() + 2), y = dice.Int(-22, fast.Height() + 2);
        const Rect got = BlendCoverage(fast, x, y, text, c);
        const Rect want = reference::BlendCoverage(plain, x, y, text, c);
        ASSERT_EQ(fast, plain) << "case " << i;
        ASSERT_EQ(got, want) << "case " << i;
    }
    // Every coverage over every background value, for every text colour value.
    TextBitmap ramp{256, 256, {}};
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) ramp.coverage.push_back(static_cast<std::uint8_t>(a));
    Picture ground(256, 256);
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) ground.Set(b, a, Rgb(b, 255 - b, b));
    for (int f = 0; f < 256; ++f) {
        Picture fast = ground, plain = ground;
        BlendCoverage(fast, 0, 0, ramp, Rgb(f, f, 255 - f));
        reference::BlendCoverage(plain, 0, 0, ramp, Rgb(f, f, 255 - f));
        ASSERT_EQ(fast, plain) << "colour " << f;
    }
}

TEST(FastRaster, FarOutCoordinatesAreSafeAndShowWhatLiesInView) {
    struct Round { double v; int want; } rounds[] = {
        {1e300, kFarAway}, {-1e300, -kFarAway}, {1e12, kFarAway}, {-1e12, -kFarAway},
        {2.5, 2}, {-3.5, -4}, {1e308 * 10, kFarAway}};
    for (const auto& r : rounds) EXPECT_EQ(RoundPixel(r.v), r.want) << r.v;

    Picture src(4, 4, kWhite);
    for (int d : {INT_MIN, INT_MIN + 1, -kFarAway, kFarAway, INT_MAX - 1, INT_MAX}) {
        Picture pic(8, 8, kBlack);
        EXPECT_TRUE(Blit(pic, d, 0, src, Rect{0, 0, 4, 4}, RasterOp::Copy).Empty()) << d;
        EXPECT_TRUE(Blit(pic, 0, 0, src, Rect{d, d, INT_MAX, INT_MAX}, RasterOp::Copy).Empty() || d < 0)
            << d;
        DrawCircle(pic, d, 3, 8, kCyan, kRed);
        DrawCircle(pic, 3, d, INT_MAX, kCyan, kRed);
        DrawLine(pic, d, d, d, -d, kRed);
        pic.FillRect(Rect{d, d, INT_MAX, INT_MAX}, kRed);
    }
    // A source reaching from far left of the picture to far right covers it.
    Picture pic(8, 8, kBlack);
    EXPECT_EQ(Blit(pic, INT_MIN, 0, Picture(8, 8, kWhite), Rect{INT_MIN, 0, INT_MAX, 8}, RasterOp::Copy),
              (Rect{}));
    // Lines with far ends draw the part in view, as a short line would.
    struct Far { int x1, y1, x2, y2; } lines[] = {
        {-kFarAway, 5, kFarAway, 5}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {kFarAway, 7 - kFarAway, 7 - kFarAway, kFarAway}};
    for (const auto& l : lines) {
        Picture pic(8, 8, kBlack);
        DrawLine(pic, l.x1, l.y1, l.x2, l.y2, kRed);
        for (int x = 0; x < 8; ++x) {
            const int y = l.y1 == 5 ? 5 : l.x1 < 0 ? x : 7 - x;
            EXPECT_EQ(pic.At(x, y), kRed) << l.x1 << " " << x;
        }
    }
}

TEST(FastRaster, FarOutObjectsInADiveDrawAndTheTickEnds) {
    test::Run run;
    run.Do("tick 400");
    ASSERT_TRUE(run.game().Runs(Timer1));
    // The kelp's middle cells counted to a million million, every slot far
    // out or beyond any picture. Set directly: the runner's `set` refuses them.
    GameState& s = run.state();
    s.ObjY[20] = 1e12;
    run.Do("tick");
    s.ObjX[5] = 1e300;
    s.ObjY[5] = -1e300;
    s.ObjX[14] = -1e300;
    s.ObjX[20] = 1e300;
    s.ObjY[20] = -1e300;
    run.Do("tick 2");
    EXPECT_TRUE(run.game().Runs(Timer1) || run.game().Runs(Timer2));
}
