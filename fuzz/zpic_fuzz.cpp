// The web edition's picture decoder (.zpic), at the size of the sheet its
// header names, or 7 x 5 (the seeds' size) for any other header. What it
// takes must come back the same through the encoder, which writes no more
// bytes than it was given: every run as long as it can be.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/web/data/formats.h"
#include "shell/pictures.h"

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

std::uint32_t Le32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<unsigned char>(s[at + i])} << (8 * i);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int width = 7, height = 5;
    if (size >= 12) {
        for (const SheetLayout& l : PictureTable()) {
            if (Le32(bytes, 4) == static_cast<std::uint32_t>(l.width) && Le32(bytes, 8) == static_cast<std::uint32_t>(l.height)) {
                width = l.width, height = l.height;
            }
        }
    }
    try {
        const Picture p = DecodePicture(bytes, "fuzz.zpic", width, height);
        Require(p.Width() == width && p.Height() == height);
        const std::string again = EncodePicture(p);
        Require(again.size() <= size);
        Require(DecodePicture(again, "again", width, height).Pixels() == p.Pixels());
    } catch (const StartupError&) {
        // a refused file is the expected answer to most inputs
    }
    return 0;
}
