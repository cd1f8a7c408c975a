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

// Every picture the game loads, and the few it makes itself.
struct Pictures {
    Sheet chr, cap, man, waka;
    std::array<Sheet, 7> kaisan;
    Sheet hune, nami, map, get, get2, ite, kuru, umai, waku, en, ggg, OPEN_P;
    Picture no;                   // the empty picture that removes a background picture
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
