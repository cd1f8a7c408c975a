/*
 * Loads the sheets in table order, checks each against its layout and stores it with a pointer to
 * that layout, which drawing later uses to find cells and masks. The checks enforce what the
 * masked draw relies on, so a bad picture stops the start with a StartupError naming the file and
 * the first problem found.
 */
#include "shell/pictures.h"

#include <sstream>

namespace {

// Each row gives name, file, picture size, cell size, number of cells and mask row; -1 means no
// mask. Rows must stay in the order of the slots in LoadPictures. Loaded sheets point into this
// table, so it has to live as long as they do.
constexpr std::array<SheetLayout, 23> kTable{{
    {"chr", "chr.png", 192, 64, 32, 32, 6, 32},
    {"cap", "cap.png", 64, 64, 32, 32, 2, 32},
    {"man", "man.png", 64, 64, 32, 32, 2, 32},
    {"waka", "waka.png", 96, 64, 32, 32, 3, 32},
    {"kaisan(0)", "kaisan0.png", 64, 64, 32, 32, 2, 32},
    {"kaisan(1)", "kaisan1.png", 64, 64, 32, 32, 2, 32},
    {"kaisan(2)", "kaisan2.png", 64, 64, 32, 32, 2, 32},
    {"kaisan(3)", "kaisan3.png", 64, 64, 32, 32, 2, 32},
    {"kaisan(4)", "kaisan4.png", 128, 64, 64, 32, 2, 32},
    {"kaisan(5)", "kaisan5.png", 512, 128, 512, 64, 1, 64},
    {"kaisan(6)", "kaisan6.png", 64, 32, 32, 16, 2, 16},
    {"hune", "hune.png", 256, 256, 256, 128, 1, 128},
    // Strip 0 is drawn masked with strip 1 as its mask; strip 2 is copied.
    {"nami", "nami.png", 320, 96, 320, 32, 1, 32},
    {"map", "map.png", 320, 32, 320, 32, 1, -1},
    {"get", "get.png", 64, 32, 64, 32, 1, -1},
    {"get2", "get2.png", 64, 64, 64, 64, 1, -1},
    {"ite", "ite.png", 64, 64, 64, 32, 1, 32},
    {"kuru", "kuru.png", 64, 64, 64, 32, 1, 32},
    {"umai", "umai.png", 64, 64, 64, 32, 1, 32},
    {"waku", "waku.png", 650, 150, 650, 150, 1, -1},
    {"en", "en.png", 650, 300, 650, 300, 1, -1},
    {"ggg", "ggg.png", 650, 450, 650, 450, 1, -1},
    {"OPEN_P", "OPEN_P.png", 320, 240, 320, 240, 1, -1},
}};

std::string Where(int x, int y) {
    std::ostringstream out;
    out << "(" << x << ", " << y << ")";
    return out.str();
}

std::string CheckMasks(const SheetLayout& l, const Picture& p) {
    for (int cell = 0; cell < l.cells; ++cell) {
        for (int y = 0; y < l.cellHeight; ++y) {
            // Cells lie side by side: cell 2 of chr covers x 64 to 95, its image at y 0 to 31 and
            // its mask at y 32 to 63. Rows beyond image and mask, such as the third strip of nami,
            // are not checked.
            for (int x = cell * l.cellWidth; x < (cell + 1) * l.cellWidth; ++x) {
                const Colour mask = p.At(x, y + l.maskRow);
                if (mask != kBlack && mask != kWhite) {
                    return "mask pixel at " + Where(x, y + l.maskRow) +
                           " is neither pure black nor pure white";
                }
                // Under a white mask only a white image restores the background. Over 0x0000FF, an
                // image pixel of 0xFF0000 would come out as 0x00FFFF instead. Under a black mask
                // the image may have any colour.
                if (mask == kWhite && p.At(x, y) != kWhite) {
                    return "image pixel at " + Where(x, y) +
                           " is not white although its mask is white";
                }
            }
        }
    }
    return "";
}

// ggg darkens the cast roll by halves: a one-pixel checkerboard, black top left.
std::string CheckCheckerboard(const Picture& p) {
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const Colour want = (x + y) % 2 == 0 ? kBlack : kWhite;
            if (p.At(x, y) != want) {
                return "pixel at " + Where(x, y) + " breaks the black and white checkerboard";
            }
        }
    }
    return "";
}

}  // namespace

const std::array<SheetLayout, 23>& PictureTable() { return kTable; }

std::string CheckPicture(const SheetLayout& l, const Picture& p) {
    // Size comes first because the later checks read pixels through At, which tests no bounds, at
    // positions taken from the layout.
    if (p.Width() != l.width || p.Height() != l.height) {
        std::ostringstream out;
        out << "is " << p.Width() << " x " << p.Height() << " pixels, expected " << l.width
            << " x " << l.height;
        return out.str();
    }
    // Sheets without a mask pass on size alone, except ggg, whose pattern matters.
    if (l.maskRow >= 0) return CheckMasks(l, p);
    if (std::string(l.name) == "ggg") return CheckCheckerboard(p);
    return "";
}

Pictures LoadPictures(const std::function<Picture(const std::string& file)>& load) {
    Pictures pics;
    // Slot i receives table row i. The assertion below compares only the counts, so two swapped
    // entries would still compile; pictures of equal size, such as the first four of kaisan, could
    // then trade places unnoticed.
    Sheet* slots[] = {&pics.chr,       &pics.cap,       &pics.man,       &pics.waka,
                      &pics.kaisan[0], &pics.kaisan[1], &pics.kaisan[2], &pics.kaisan[3],
                      &pics.kaisan[4], &pics.kaisan[5], &pics.kaisan[6], &pics.hune,
                      &pics.nami,      &pics.map,       &pics.get,       &pics.get2,
                      &pics.ite,       &pics.kuru,      &pics.umai,      &pics.waku,
                      &pics.en,        &pics.ggg,       &pics.OPEN_P};
    static_assert(std::size(slots) == kTable.size());
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        // A reference into the table, not a copy: its address is stored in the sheet and must stay
        // valid after this function returns.
        const SheetLayout& layout = kTable[i];
        Picture picture = load(layout.file);
        // An empty picture from load is caught here too, as 0 x 0 pixels.
        if (std::string problem = CheckPicture(layout, picture); !problem.empty()) {
            throw StartupError(std::string("picture ") + layout.file + ": " + problem);
        }
        *slots[i] = Sheet{std::move(picture), &layout};
    }
    return pics;
}
