#pragma once
// The web edition's data files, written by the native build (make-web-data)
// and read by the WebAssembly build: pictures without a PNG decoder, and every
// line of text the game can draw, rasterised by the desktop's own fonts.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "shell/picture.h"
#include "shell/pictures.h"
#include "shell/text.h"

// Limits on what is read, each far over what the build writes, checked
// before the work they bound: no picture of ours is wider or taller than the
// window, no line of text longer than a few hundred pixels.
constexpr int kMaxWebPictureSide = 8192;
constexpr int kMaxWebLineSide = 4096;
// Every data file, read whole: ours are at most a few hundred kilobytes.
// The page refuses a larger one before it reads it.
constexpr std::size_t kMaxWebDataBytes = 8u << 20;
// The text table: line skips, lines, the bytes of a line's text, and the
// pixels of every line once decoded (spelt lines are made from others, so
// a small file could otherwise ask for gigabytes).
constexpr std::uint32_t kMaxTextSkips = 64;
constexpr std::uint32_t kMaxTextLines = 1u << 14;
constexpr std::uint32_t kMaxTextBytes = 1024;
constexpr std::size_t kMaxTextPixels = 64u << 20;
// The sin and cos table's values.
constexpr std::uint32_t kMaxTrigValues = 1u << 16;

// A picture as runs of equal pixels: "ZPIC", width, height, then (pixel, count) runs.
std::string EncodePicture(const Picture& picture);
// Throws StartupError naming `what` when the bytes are not such a picture,
// or not one of width x height: the size is checked before any pixel is.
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
// The data file of an asset picture: cap.png is cap.zpic.
std::string WebPictureFile(const std::string& pngFile);
// Every picture of the game from the data folder, checked; throws StartupError.
Pictures LoadWebPictures(const std::string& dataDir);

// The characters a line outside the table may be composed of, after a
// prefix that is in it: the date of the cast roll, a distance no dive reaches.
constexpr const char* kComposablePieces[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "ｍ"};
// A line as its longest prefix in the table followed by pieces, side by
// side; false when it cannot be made so, or would be over kMaxWebLineSide
// wide. make-web-data proves on thousands of lines that this gives the
// rasteriser's own pixels.
bool ComposeLine(const TextTable& table, Face face, int pixelSize, const std::string& utf8,
                 TextBitmap& out);

// The line as its characters side by side, each from the table at the same
// face and size, their tops in line; false when one is missing or the line
// would be over kMaxWebLineSide wide.
bool SpellLine(const TextTable& table, Face face, int pixelSize, const std::string& utf8, TextBitmap& out);

// "ZTXT", the line skips, every stored line (face, size, text, width,
// height, its coverage column by column), then the spelt lines by name
// only: decoding makes their pixels, and throws naming the file when a
// character is missing.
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

// Reads a whole file of at most kMaxWebDataBytes; throws StartupError naming it.
std::string ReadDataFile(const std::string& path);
