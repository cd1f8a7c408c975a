#pragma once
#include <filesystem>

#include "shell/pictures.h"

// The game's assets folder: next to the executable (the build tree) or in
// the installed data folder beside its bin/. Throws StartupError if neither.
std::filesystem::path FindAssetsDir();

// Every picture from the assets folder, checked; throws StartupError.
Pictures LoadGamePictures(const std::filesystem::path& assetsDir);
