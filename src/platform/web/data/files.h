#pragma once
// The web edition's data folder: its files read whole, within a limit, and
// the game's pictures from it.
#include <cstddef>
#include <string>

#include "shell/pictures.h"

// Every data file is read whole: ours are at most 1.5 MB.
constexpr std::size_t kMaxWebDataBytes = 8u << 20;

// Reads a whole file of at most kMaxWebDataBytes; throws StartupError naming it.
std::string ReadDataFile(const std::string& path);
// The data file of an asset picture: cap.png is cap.zpic.
std::string WebPictureFile(const std::string& pngFile);
// One of the game's pictures from the data folder, of its layout's size;
// throws StartupError. LoadPictures checks the rest.
Picture LoadWebPicture(const std::string& dataDir, const SheetLayout& layout);
