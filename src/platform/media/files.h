#pragma once
#include <filesystem>

#include "shell/pictures.h"

// The game's assets folder: next to the executable (the build tree) or in
// the installed data folder beside its bin/. Throws StartupError if neither.
std::filesystem::path FindAssetsDir();

// Every picture from the assets folder, checked; throws StartupError.
Pictures LoadGamePictures(const std::filesystem::path& assetsDir);

// The length of a WAV file in seconds, read without an audio device; 0 if unreadable.
double WavSeconds(const std::filesystem::path& file);
