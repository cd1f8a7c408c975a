#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "shell/picture.h"

// The two typefaces of the game: a proportional Mincho for everything drawn
// on the play picture, and a Gothic for what the window itself writes.
enum class Face { Mincho, Gothic };

// Font sizes are points at 96 pixels per inch: 18 pt = 24 px, 13.5 pt = 18 px.
int PointsToPixels(double points);

// One rasterised line: coverage from 0 (none) to 255 (full), w x h.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Turns a line of UTF-8 text into coverage. The platform supplies it.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual TextBitmap Render(Face face, int pixelSize, const std::string& utf8) = 0;
    virtual int LineSkip(Face face, int pixelSize) = 0;
};

// Keeps every line once rasterised, so no text is rasterised twice.
class TextCache {
public:
    explicit TextCache(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

    const TextBitmap& Get(Face face, int pixelSize, std::string_view utf8);
    int LineSkip(Face face, int pixelSize);
    std::size_t Rendered() const { return lines_.size(); }

    // Blends the line's glyphs in `colour` over pic with the top-left at (x, y).
    // Returns the part of pic written.
    Rect Draw(Picture& pic, int x, int y, Face face, int pixelSize, std::string_view utf8,
              Colour colour);

private:
    TextRasterizer& rasterizer_;
    // Looked up by a (Face, int, std::string_view) probe, so a draw copies no text.
    using LineKey = std::tuple<Face, int, std::string>;
    using LineProbe = std::tuple<Face, int, std::string_view>;
    struct LineOrder {
        using is_transparent = void;
        static LineProbe View(const LineKey& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
        static const LineProbe& View(const LineProbe& p) { return p; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const { return View(a) < View(b); }
    };
    std::map<LineKey, TextBitmap, LineOrder> lines_;
    std::map<std::pair<Face, int>, int> skips_;
};

// Blends coverage in `colour` over pic at (x, y), clipped; returns the part written.
Rect BlendCoverage(Picture& pic, int x, int y, const TextBitmap& text, Colour colour);
