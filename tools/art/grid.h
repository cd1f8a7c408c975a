#pragma once
// Pixel grids: a sprite written as text, one character a pixel, with its
// palette in the same file. See tools/README.md for the format.
#include <filesystem>
#include <string>
#include <vector>

#include "shell/picture.h"

struct GridSheet {
    int cellWidth = 0, cellHeight = 0;
    std::vector<Picture> cells;  // clear where nothing is drawn
};

// Reads a grid file; throws std::runtime_error naming the file and line.
GridSheet ReadGrid(const std::filesystem::path& file);
GridSheet ParseGrid(const std::string& text, const std::string& name);
