/*
 * Turns the text of a sprite grid into pictures, one line at a time. ReadGrid loads the file and
 * passes its text to ParseGrid, which feeds each line to one Parser; that sorts it into a
 * directive, a palette entry or a row of pixels. Lines take effect at once, so order matters: the
 * size before the cells, the cells before any one cell, and a colour before the rows using it.
 * Parser errors end the reading with an exception.
 */
#include "art/grid.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "art/draw.h"

namespace {

struct Parser {
    std::string name;
    int line = 0;
    GridSheet sheet;
    // The dot is clear from the start, and Line refuses a palette entry that would redefine it.
    std::map<char, Colour> palette{{'.', kClear}};
    bool inPalette = false;
    // cell is the cell now taking rows, or -1 for none; the next row starts at (left, top + row)
    // within it.
    int cell = -1, row = 0, left = 0, top = 0;

    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error(name + ":" + std::to_string(line) + ": " + why);
    }

    void Directive(std::istringstream& words, const std::string& word) {
        // Every directive ends the palette and the open cell, so stray pixel rows after it fail
        // instead of landing in the previous cell.
        inPalette = false;
        cell = -1;
        if (word == "size") {
            words >> sheet.cellWidth >> sheet.cellHeight;
        } else if (word == "cells") {
            int n = 0;
            words >> n;
            if (!words || n < 1 || sheet.cellWidth < 1) Fail("cells needs a size first and a count");
            sheet.cells.assign(n, Picture(sheet.cellWidth, sheet.cellHeight, kClear));
        } else if (word == "palette") {
            inPalette = true;
        } else if (word == "cell") {
            // A missing number leaves -1 here, which the range check then refuses.
            int n = -1;
            words >> n;
            if (n < 0 || n >= static_cast<int>(sheet.cells.size())) Fail("no such cell");
            std::string how;
            left = top = row = 0;
            if (words >> how) {
                if (how == "at") {
                    words >> left >> top;
                } else if (how == "mirror" || how == "copy") {
                    int from = -1;
                    words >> from;
                    // Cells are copied as they stand now, so the source must come first, and later
                    // changes to it do not carry over.
                    if (from < 0 || from >= n) Fail("a cell can only repeat an earlier cell");
                    sheet.cells[n] = how == "mirror" ? Mirror(sheet.cells[from]) : sheet.cells[from];
                    // A copied cell stays open for rows drawn over it, optionally from an offset;
                    // a mirrored one returns with no cell open and takes no rows.
                    if (how == "copy" && (words >> how) && how == "at") words >> left >> top;
                    else if (how == "mirror") return;
                } else {
                    Fail("unknown cell option " + how);
                }
            }
            cell = n;
        }
    }

    // Paints one row and moves down; a short row leaves the rest of its pixels as they were. After
    // `cell 2 at 3 1` the first row starts at (3, 1) and the next at (3, 2).
    void Row(const std::string& text) {
        if (cell < 0) Fail("pixel row outside a cell");
        Picture& p = sheet.cells[cell];
        if (top + row >= p.Height()) Fail("too many rows for the cell");
        if (left + static_cast<int>(text.size()) > p.Width()) Fail("row wider than the cell");
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ',') continue;  // keeps what a copied cell has there
            const auto found = palette.find(text[i]);
            if (found == palette.end()) Fail(std::string("colour '") + text[i] + "' not in the palette");
            p.Set(left + static_cast<int>(i), top + row, found->second);
        }
        ++row;
    }

    void Line(const std::string& raw) {
        ++line;
        // A # starts a comment anywhere, so it cannot stand for a colour. Leading spaces stay and
        // would fail as pixels.
        std::string text = raw.substr(0, raw.find('#'));
        while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
        if (text.empty()) return;
        std::istringstream words(text);
        std::string first;
        words >> first;
        // Keywords win over pixels: a row whose first word spells one of these is taken as a
        // directive.
        if (first == "size" || first == "cells" || first == "palette" || first == "cell") {
            Directive(words, first);
        } else if (inPalette) {
            std::string hex;
            words >> hex;
            if (first.size() != 1 || hex.size() != 6 || first == ".") Fail("palette entry is 'C RRGGBB'");
            // Redefining a character affects only later rows, since pixels store the colour
            // itself.
            palette[first[0]] = static_cast<Colour>(std::stoul(hex, nullptr, 16));
        } else {
            Row(text);
        }
    }
};

}  // namespace

GridSheet ParseGrid(const std::string& text, const std::string& name) {
    Parser parser;
    parser.name = name;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) parser.Line(line);
    if (parser.sheet.cells.empty()) throw std::runtime_error(name + ": no cells");
    return parser.sheet;
}

GridSheet ReadGrid(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return ParseGrid(text.str(), file.string());
}
