#pragma once
// The web edition's data formats, written by the native build (make-web-data)
// and read by the WebAssembly build: pictures without a PNG decoder, every
// line of text the game can draw, rasterised by the desktop's own fonts, and
// the desktop's sin and cos. Each decoder throws StartupError naming `what`
// at the first thing that does not fit, before the work it would bound.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "shell/picture.h"
#include "shell/text.h"

// Limits on what is read, each far over what the build writes: no picture
// of ours is wider or taller than the window, no line of text longer than a
// few hundred pixels.
constexpr int kMaxWebPictureSide = 8192;
constexpr int kMaxWebLineSide = 4096;
// The text table: line skips, lines, the bytes of a line's text, and the
// pixels of every line once decoded (spelt lines are made from others, so
// a small file could otherwise ask for gigabytes). Ours has 4 skips, 926
// lines of at most 87 bytes and 1.8 M pixels.
constexpr std::uint32_t kMaxTextSkips = 64;
constexpr std::uint32_t kMaxTextLines = 1u << 14;
constexpr std::uint32_t kMaxTextBytes = 1024;
constexpr std::size_t kMaxTextPixels = 16u << 20;
// The sin and cos table's values; ours has about 3,000.
constexpr std::uint32_t kMaxTrigValues = 1u << 16;

// A picture as runs of equal pixels: "ZPIC", width, height, then (pixel, count) runs.
std::string EncodePicture(const Picture& picture);
// Refuses bytes that are not such a picture, or not one of width x height:
// the size is checked before any pixel is.
Picture DecodePicture(const std::string& bytes, const std::string& what, int width, int height);

// Every line of text the game can draw, with the line skip of each face and size.
struct TextTable {
    using Key = std::tuple<Face, int, std::string>;
    std::map<Key, TextBitmap> lines;
    std::map<std::pair<Face, int>, int> skips;
    // Lines stored as their characters side by side, each a line of its
    // own in the table: the file names them, decoding puts them together.
    std::set<Key> spelt;
};
// "ZTXT", the line skips, every stored line (face, size, text, width,
// height, its coverage column by column), then the spelt lines by name
// only: decoding makes their pixels, and refuses one whose character is
// missing.
std::string EncodeTextTable(const TextTable& table);
TextTable DecodeTextTable(const std::string& bytes, const std::string& what);

// A result of the desktop's sin or cos, kept bit for bit.
struct TrigValue {
    bool sine;
    double argument, result;
};
// "ZTRG", a count, each value's kind (0 for cos, 1 for sin), its argument's
// bits as the difference from the one before, then the results' bits by byte.
std::string EncodeTrigTable(const std::vector<TrigValue>& values);
std::vector<TrigValue> DecodeTrigTable(const std::string& bytes, const std::string& what);
