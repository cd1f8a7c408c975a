#pragma once
#include <filesystem>

#include "shell/picture.h"

// Reads a PNG into a picture; throws StartupError naming the file.
Picture LoadPng(const std::filesystem::path& file);
// Writes a picture as an opaque RGB PNG; throws std::runtime_error on failure.
void SavePng(const Picture& picture, const std::filesystem::path& file);
