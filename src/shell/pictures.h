#pragma once
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "shell/picture.h"

// A problem that stops the game before its window opens, told in one line.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a named picture's cells lie. Cells sit side by side from x 0; a
// masked sheet keeps each cell's mask directly below its image, maskRow
// pixels lower.
struct SheetLayout {
    const char* name;  // the game's name for it
    const char* file;  // PNG file in assets/
    int width, height;
    int cellWidth, cellHeight, cells;
    int maskRow;  // -1: not drawn masked
};

// A named picture with its layout.
struct Sheet {
    Picture picture;
    const SheetLayout* layout = nullptr;

    // Cell i's image rectangle (its mask lies layout->maskRow lower).
    Rect Cell(int i) const {
        return Rect{i * layout->cellWidth, 0, layout->cellWidth, layout->cellHeight};
    }
};

// Every picture the game loads, by the game's own short names, which are
// mostly Japanese words:
//   chr      the captain in diving gear, six poses: the diver of the dive
//            and of the scenes, and the cast roll's last picture
//   cap      the captain in his coat; man, the sidekick 田吾作. Cell 0
//            faces right, cell 1 left
//   waka     wakame, the kelp: base, middle and top cells, stacked
//   kaisan   海産, the sea's produce: 0 fish, 1 octopus, 2 crab, 3 jellyfish,
//            4 shark, 5 submarine, 6 torpedo (the dive's creatures and
//            enemies, and the cast roll's)
//   hune     fune, the boat 大漁丸; the dive shows only its hull
//   nami     waves: rows 0 to 31 the scenes' wave strip, 32 to 63 its mask,
//            64 to 95 the dive's sea surface
//   map      the sea bed strip of the dive
//   get      the treasure chest, closed; get2 opened, with what lives in it
//   ite, kuru, umai   the diver's speech bubbles: 痛て ouch, 苦しい out of
//            breath, 美味い tasty
//   waku     枠, the message frame at the foot of every dive and scene frame
//   en       the house at home, the ending's backdrop
//   ggg      a checkerboard: the cast roll's half-tone veil between entries
//   OPEN_P   the title picture of the opening
// and `no`, the empty picture that takes a background picture away.
struct Pictures {
    Sheet chr, cap, man, waka;
    std::array<Sheet, 7> kaisan;
    Sheet hune, nami, map, get, get2, ite, kuru, umai, waku, en, ggg, OPEN_P;
    Picture no;
};

// Every picture file of the game with its binding size and layout.
const std::array<SheetLayout, 23>& PictureTable();

// The problem with a picture, or "" when it keeps its size, layout and, for
// masked sheets, both mask rules (a mask pixel is pure black or pure white;
// under a white mask pixel the image is pure white).
std::string CheckPicture(const SheetLayout& layout, const Picture& picture);

// Loads every picture through `load` (which throws StartupError for a file
// it cannot read) and checks it; the first problem throws StartupError.
Pictures LoadPictures(const std::function<Picture(const std::string& file)>& load);
