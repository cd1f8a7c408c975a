#pragma once
#include <cstdint>
#include <filesystem>

#include "shell/picture.h"

// No picture of ours comes near these. The largest, 650 x 450, stored without
// any compression as 16-bit RGBA takes 2.3 MB; the cap leaves room for
// whatever chunks a paint program adds and refuses anything bigger unread.
constexpr std::uintmax_t kMaxPngBytes = 4u << 20;
// Tools and tests load screenshots and zooms of any size up to this side.
constexpr int kMaxPngSide = 8192;

// Reads a PNG that must be exactly width x height; the size is checked in
// the header before any pixel is decoded. Throws StartupError with one line
// naming the file and what is wrong, the decoder's own message included.
Picture LoadPng(const std::filesystem::path& file, int width, int height);
// The same for a picture of any size up to kMaxPngSide on each side.
Picture LoadPng(const std::filesystem::path& file);
// Writes a picture as an opaque RGB PNG; throws std::runtime_error naming
// the file when it cannot be written whole.
void SavePng(const Picture& picture, const std::filesystem::path& file);
