/*
 * Makes a line's bitmap out of bitmaps the text table already holds. Both ways in gather pointers
 * to table entries first and copy pixels only once every part is found, so a missing part leaves
 * the output untouched. SpellLine needs each character in the table, while ComposeLine starts from
 * a stored prefix and lets only the listed pieces follow.
 */
#include "platform/web/data/compose_line.h"

#include <algorithm>
#include <vector>

namespace {

const TextBitmap* Piece(const TextTable& table, Face face, int pixelSize, const std::string& s) {
    for (const char* piece : kComposablePieces) {
        if (s == piece) {
            auto it = table.lines.find({face, pixelSize, s});
            return it == table.lines.end() ? nullptr : &it->second;
        }
    }
    // Null means either a character that is not a listed piece or one the table lacks at this face
    // and size.
    return nullptr;
}

// The length of the UTF-8 character starting with this byte.
std::size_t CharBytes(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Bitmaps side by side, their tops in line: as tall as the tallest. False
// when that is wider than any line may be.
bool SideBySide(const std::vector<const TextBitmap*>& parts, TextBitmap& out) {
    out = TextBitmap{};
    std::size_t width = 0;
    for (const TextBitmap* p : parts) width += static_cast<std::size_t>(p->width);
    if (width > static_cast<std::size_t>(kMaxWebLineSide)) return false;
    out.width = static_cast<int>(width);
    for (const TextBitmap* p : parts) out.height = std::max(out.height, p->height);
    // Zeros fill the space under shorter parts: 5x8 beside 3x10 gives 8x10, with the first part's
    // bottom two rows left empty.
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    int x = 0;
    for (const TextBitmap* p : parts) {
        for (int y = 0; y < p->height; ++y) {
            std::copy_n(p->coverage.data() + static_cast<std::size_t>(y) * p->width, p->width,
                        out.coverage.data() + static_cast<std::size_t>(y) * out.width + x);
        }
        x += p->width;
    }
    return true;
}

}  // namespace

bool SpellLine(const TextTable& table, Face face, int pixelSize, const std::string& utf8, TextBitmap& out) {
    std::vector<const TextBitmap*> parts;
    for (std::size_t at = 0; at < utf8.size();) {
        // The minimum keeps a character cut off at the end of the string from taking the offset
        // past it.
        const std::size_t n = std::min(CharBytes(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        auto it = table.lines.find({face, pixelSize, utf8.substr(at, n)});
        if (it == table.lines.end()) return false;
        parts.push_back(&it->second);
        at += n;
    }
    if (parts.size() < 2) return false;  // a character is its own line
    return SideBySide(parts, out);
}

bool ComposeLine(const TextTable& table, Face face, int pixelSize, const std::string& utf8,
                 TextBitmap& out) {
    // Longest prefix first; it ends where a piece may begin.
    for (std::size_t cut = utf8.size(); cut > 0; --cut) {
        // The cut counts bytes and starts at the full length, so a line stored whole is simply
        // copied.
        auto head = table.lines.find({face, pixelSize, utf8.substr(0, cut)});
        if (head == table.lines.end()) continue;
        std::vector<const TextBitmap*> parts{&head->second};
        std::size_t at = cut;
        while (at < utf8.size()) {
            const std::size_t n = std::min(CharBytes(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
            const TextBitmap* piece = Piece(table, face, pixelSize, utf8.substr(at, n));
            // The longest prefix decides: when a piece is missing or differs in height, no shorter
            // prefix is tried.
            if (!piece || piece->height != head->second.height) return false;
            parts.push_back(piece);
            at += n;
        }
        return SideBySide(parts, out);
    }
    return false;
}
