/*
 * Looks a line up whole first, then has ComposeLine build it from stored parts, and reports on
 * stderr what the table cannot give.
 */
#include "platform/web/table_text.h"

#include <cstdio>

#include "platform/web/data/compose_line.h"

TextBitmap TableText::Render(Face face, int pixelSize, const std::string& utf8) {
    TextTable::Key key{face, pixelSize, utf8};
    auto it = table_.lines.find(key);
    if (it != table_.lines.end()) return it->second;
    TextBitmap composed;
    if (ComposeLine(table_, face, pixelSize, utf8, composed)) return composed;
    // insert is true for a new key only, so a line asked for every frame is logged once.
    if (reported_.insert(key).second) {
        std::fprintf(stderr, "zelpha: no rasterised line nor its pieces for \"%s\" at %d px: drawn as nothing\n",
                     utf8.c_str(), pixelSize);
    }
    return TextBitmap{};
}

int TableText::LineSkip(Face face, int pixelSize) {
    auto it = table_.skips.find({face, pixelSize});
    if (it != table_.skips.end()) return it->second;
    std::fprintf(stderr, "zelpha: no line skip for %d px: the size itself is used\n", pixelSize);
    return pixelSize;
}
