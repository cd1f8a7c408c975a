#pragma once
#include <cstdint>
#include <vector>

// A colour as 0xRRGGBB. Raster operations work bit by bit on these values:
// white is all bits set, black all bits clear.
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return (static_cast<Colour>(r & 255) << 16) | (static_cast<Colour>(g & 255) << 8) |
           static_cast<Colour>(b & 255);
}
constexpr int RedOf(Colour c) { return (c >> 16) & 255; }
constexpr int GreenOf(Colour c) { return (c >> 8) & 255; }
constexpr int BlueOf(Colour c) { return c & 255; }

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kCyan = Rgb(0, 255, 255);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    bool operator==(const Rect&) const = default;
};

// The smallest rectangle holding both; an empty one adds nothing.
Rect Union(Rect a, Rect b);
// What the two share; empty when nothing.
Rect Intersect(Rect a, Rect b);

// How a raster copy combines source S with destination D.
enum class RasterOp {
    Copy,       // S
    MaskErase,  // S AND NOT D
    Invert,     // S XOR D
};

// A block of pixels, row by row from the top left.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Colour fill = kBlack);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Colour At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Colour c) { pixels_[Index(x, y)] = c; }
    // Sets a pixel if it lies inside the picture; drawing code clips through this.
    void Plot(int x, int y, Colour c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) Set(x, y, c);
    }

    void Fill(Colour c);
    void FillRect(Rect r, Colour c);  // clipped
    void Resize(int width, int height, Colour fill = kBlack);

    Colour* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Colour* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Colour>& Pixels() const { return pixels_; }

    bool operator==(const Picture&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

// No drawing coordinate lies further out than this: far beyond any picture,
// with room left for the offsets drawing code adds.
constexpr int kFarAway = 1 << 29;

// Combines the w x h rectangle of src at (sx, sy) into dst at (dx, dy).
// The rectangle is clipped to both pictures on all four edges. src may be
// dst itself: overlapping rectangles read the whole source first.
// Returns the part of dst written (empty when nothing was).
Rect Blit(Picture& dst, int dx, int dy, const Picture& src, Rect from, RasterOp op);
// A masked draw in one pass, bit for bit a mask-erase from src's `mask`
// rectangle followed by an invert from its `image` rectangle.
Rect MaskedBlit(Picture& dst, int dx, int dy, const Picture& src, Rect image, Rect mask);

// Shapes, clipped to the picture; each costs what shows of it, however far out its ends.
// A line from (x1, y1) up to but not including (x2, y2).
void DrawLine(Picture& pic, int x1, int y1, int x2, int y2, Colour c);
void DrawBox(Picture& pic, int x1, int y1, int x2, int y2, Colour c);  // outline, corners inclusive
// A circle of the given radius: outline in `outline`, inside filled with `fill`.
void DrawCircle(Picture& pic, int cx, int cy, int radius, Colour outline, Colour fill);

// Nearest whole number, an exact half going to the even neighbour; held
// within kFarAway either way.
int RoundPixel(double v);
