/*
 * Packs a table of rendered text lines into bytes and rebuilds it. The line skips go first, then
 * lines with their bitmaps, then the lines in `spelt` by name alone, which the decoder draws again
 * with SpellLine. Both sides must keep to this order, since the sections carry counts but no marks
 * of their own. After decoding, spelt lines sit in `lines` beside the stored ones.
 */
#include "platform/web/data/bytes.h"
#include "platform/web/data/compose_line.h"
#include "platform/web/data/formats.h"

namespace {

// A line's text as a message shows it: a few characters, whole ones.
std::string Shown(const std::string& text) {
    constexpr std::size_t kMost = 40;
    if (text.size() <= kMost) return text;
    std::size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

void PutName(std::string& out, Face face, int size, const std::string& text) {
    out += static_cast<char>(face);
    PutU32(out, static_cast<std::uint32_t>(size));
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

}  // namespace

std::string EncodeTextTable(const TextTable& table) {
    std::string out = "ZTXT";
    PutU32(out, static_cast<std::uint32_t>(table.skips.size()));
    for (const auto& [key, skip] : table.skips) {
        out += static_cast<char>(key.first);
        PutU32(out, static_cast<std::uint32_t>(key.second));
        PutU32(out, static_cast<std::uint32_t>(skip));
    }
    std::uint32_t stored = 0;
    // The count precedes the lines, so it is taken in a pass of its own, by the same test that
    // skips lines in the loop below.
    for (const auto& entry : table.lines) stored += table.spelt.count(entry.first) ? 0 : 1;
    PutU32(out, stored);
    for (const auto& [key, bitmap] : table.lines) {
        if (table.spelt.count(key)) continue;
        PutName(out, std::get<0>(key), std::get<1>(key), std::get<2>(key));
        PutU32(out, static_cast<std::uint32_t>(bitmap.width));
        PutU32(out, static_cast<std::uint32_t>(bitmap.height));
        // Column by column, as they are, leaves gzip the most to do: a
        // glyph's strokes repeat down its columns more than along its rows.
        for (int x = 0; x < bitmap.width; ++x) {
            for (int y = 0; y < bitmap.height; ++y) {
                out += static_cast<char>(bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x]);
            }
        }
    }
    PutU32(out, static_cast<std::uint32_t>(table.spelt.size()));
    for (const auto& [face, size, text] : table.spelt) PutName(out, face, size, text);
    return out;
}

TextTable DecodeTextTable(const std::string& bytes, const std::string& what) {
    DataReader in(bytes, what);
    in.Magic("ZTXT");
    auto face = [&in] {
        const std::uint8_t f = in.U8();
        // Checked before the cast, so that no Face above Gothic, the highest accepted, gets into a
        // key.
        if (f > static_cast<std::uint8_t>(Face::Gothic)) in.Fail("an unknown face " + std::to_string(f));
        return static_cast<Face>(f);
    };
    TextTable table;
    std::size_t pixels = 0;  // of every line so far
    auto add = [&in, &pixels](const TextBitmap& b) {
        // One running total for stored and spelt lines alike: many lines, each within its side
        // limits, could still add up to too much memory.
        pixels += b.coverage.size();
        if (pixels > kMaxTextPixels) in.Fail("lines of over " + std::to_string(kMaxTextPixels >> 20) + " M pixels in all");
    };
    // What PutName wrote: a line's face, size and text.
    auto name = [&in, &face] {
        const Face f = face();
        const int size = in.Side(kMaxWebLineSide, "font size");
        return TextTable::Key{f, size, in.Bytes(in.CountUpTo(kMaxTextBytes, "bytes of text"))};
    };
    const std::uint32_t skips = in.CountUpTo(kMaxTextSkips, "line skips");
    for (std::uint32_t i = 0; i < skips; ++i) {
        const Face f = face();
        const int size = in.Side(kMaxWebLineSide, "font size");
        table.skips[{f, size}] = in.Side(kMaxWebLineSide, "line skip");
    }
    const std::uint32_t lines = in.CountUpTo(kMaxTextLines, "lines");
    for (std::uint32_t i = 0; i < lines; ++i) {
        TextTable::Key key = name();
        TextBitmap bitmap;
        bitmap.width = in.Side(kMaxWebLineSide, "line width");
        bitmap.height = in.Side(kMaxWebLineSide, "line height");
        const std::string columns = in.Bytes(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        bitmap.coverage.resize(columns.size());
        std::size_t at = 0;
        for (int x = 0; x < bitmap.width; ++x) {
            for (int y = 0; y < bitmap.height; ++y) {
                // Undoes the encoder's column order, back to rows. In a bitmap 2 wide and 3 high,
                // byte 1 is x = 0, y = 1 and lands at index 2.
                bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x] = static_cast<std::uint8_t>(columns[at++]);
            }
        }
        add(bitmap);
        table.lines[std::move(key)] = std::move(bitmap);
    }
    const std::uint32_t spelt = in.CountUpTo(kMaxTextLines, "spelt lines");
    // These come last because SpellLine works from the table as filled so far, with the skips and
    // stored lines already in it.
    for (std::uint32_t i = 0; i < spelt; ++i) {
        TextTable::Key key = name();
        const auto& [f, size, line] = key;
        TextBitmap bitmap;
        if (!SpellLine(table, f, size, line, bitmap)) {
            in.Fail("cannot spell \"" + Shown(line) + "\": a character is missing, or it is over " +
                    std::to_string(kMaxWebLineSide) + " pixels wide");
        }
        add(bitmap);
        // f, size and line refer into key, so it may be moved from only now, after their last use.
        table.lines[std::move(key)] = std::move(bitmap);
    }
    if (!in.AtEnd()) in.Fail("bytes after the last line");
    return table;
}
