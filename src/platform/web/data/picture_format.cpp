/*
 * Turns a picture into run-length coded bytes and back: a tag, width and height, then pairs of
 * colour and run length over the pixels as one sequence. The number of runs is not stored, so the
 * decoder goes on until they fill width times height pixels, then expects the input to end.
 */
#include <algorithm>
#include <cstring>

#include "platform/web/data/bytes.h"
#include "platform/web/data/formats.h"

std::string EncodePicture(const Picture& picture) {
    std::string out = "ZPIC";
    PutU32(out, static_cast<std::uint32_t>(picture.Width()));
    PutU32(out, static_cast<std::uint32_t>(picture.Height()));
    const std::vector<Colour>& pixels = picture.Pixels();
    // Pixels A A A B give (A, 3) and (B, 1); j ends one past the run.
    for (std::size_t i = 0; i < pixels.size();) {
        std::size_t j = i + 1;
        while (j < pixels.size() && pixels[j] == pixels[i]) ++j;
        PutU32(out, pixels[i] & 0xFFFFFF);
        PutVarint(out, j - i);
        i = j;
    }
    return out;
}

Picture DecodePicture(const std::string& bytes, const std::string& what, int width, int height) {
    DataReader in(bytes, what);
    in.Magic("ZPIC");
    const int w = in.Side(kMaxWebPictureSide, "width");
    const int h = in.Side(kMaxWebPictureSide, "height");
    if (w != width || h != height) {
        in.Fail(std::to_string(w) + " x " + std::to_string(h) + ", not " + std::to_string(width) + " x " +
                std::to_string(height));
    }
    // Runs cross rows: the pixels lie one row after another.
    std::vector<Colour> pixels(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < pixels.size();) {
        const Colour value = in.U32() & 0xFFFFFF;
        const std::uint64_t count = in.Varint();
        // A zero count would never move i on; comparing with the room left, rather than adding to
        // i, keeps a huge count from wrapping.
        if (count == 0 || count > pixels.size() - i) in.Fail("a run past the end of its picture");
        std::fill_n(pixels.data() + i, count, value);
        i += count;
    }
    if (!in.AtEnd()) in.Fail("bytes after the last pixel");
    Picture picture(w, h);
    for (int y = 0; y < h; ++y) {
        std::memcpy(picture.Row(y), pixels.data() + static_cast<std::size_t>(y) * w, sizeof(Colour) * w);
    }
    return picture;
}
