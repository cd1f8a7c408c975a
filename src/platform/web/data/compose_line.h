#pragma once
// Lines of text put together from lines of the table, side by side, their
// tops in line: lines the table stores by their characters, and lines it
// cannot hold (the cast roll's date, a distance no dive reaches).
#include <string>

#include "platform/web/data/formats.h"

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
// face and size; false when one is missing or the line would be over
// kMaxWebLineSide wide.
bool SpellLine(const TextTable& table, Face face, int pixelSize, const std::string& utf8, TextBitmap& out);
