// The picture loader as the game calls it: a file through the bounded
// reader and libpng, expected at one of the sheets' sizes.
#include <cstddef>
#include <cstdint>

#include "input_file.h"
#include "platform/media/png.h"
#include "shell/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The sheet whose size the header names, so such a file is decoded
    // whole; any other header meets the first sheet and is refused.
    const SheetLayout* sheet = &PictureTable()[0];
    if (size >= 24) {
        auto be32 = [&](std::size_t at) {
            return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
                   std::uint32_t{data[at + 2]} << 8 | data[at + 3];
        };
        for (const SheetLayout& l : PictureTable()) {
            if (be32(16) == static_cast<std::uint32_t>(l.width) && be32(20) == static_cast<std::uint32_t>(l.height)) {
                sheet = &l;
            }
        }
    }
    try {
        const Picture p = LoadPng(fuzz::InputFile(data, size), sheet->width, sheet->height);
        if (p.Width() != sheet->width || p.Height() != sheet->height) __builtin_trap();
    } catch (const StartupError&) {
        // a refused picture is the expected answer to most inputs
    }
    return 0;
}
