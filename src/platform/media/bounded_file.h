#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The first `count` bytes of a regular file (all of it when shorter) and the
// file's whole size, or a problem. Anything but a regular file (a directory,
// a device, a pipe) is refused without being read, and opening it never
// blocks. A file larger than `maxBytes` is refused unread.
struct FileRead {
    std::vector<unsigned char> bytes;
    std::uintmax_t size = 0;
    std::string problem;  // "" when read
};
FileRead ReadBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                         std::size_t count = SIZE_MAX);
