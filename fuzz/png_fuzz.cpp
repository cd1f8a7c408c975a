// The picture loader as the game calls it: a file through the bounded
// reader and libpng, expected at the size of one of the sheets or of the
// window's icon.
#include <cstddef>
#include <cstdint>

#include "input_file.h"
#include "platform/media/png.h"
#include "shell/pictures.h"

namespace {

constexpr int kIconSide = 32;  // the window's icon, icon.png

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The size the header names when a sheet or the icon has it, so such a
    // file is decoded whole; any other header meets the icon's and is refused.
    int width = kIconSide, height = kIconSide;
    if (size >= 24) {
        auto be32 = [&](std::size_t at) {
            return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
                   std::uint32_t{data[at + 2]} << 8 | data[at + 3];
        };
        for (const SheetLayout& l : PictureTable()) {
            if (be32(16) == static_cast<std::uint32_t>(l.width) && be32(20) == static_cast<std::uint32_t>(l.height)) {
                width = l.width, height = l.height;
            }
        }
    }
    try {
        const Picture p = LoadPng(fuzz::InputFile(data, size), width, height);
        if (p.Width() != width || p.Height() != height) __builtin_trap();
    } catch (const StartupError&) {
        // a refused picture is the expected answer to most inputs
    }
    return 0;
}
