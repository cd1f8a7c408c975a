// SavePng for the WebAssembly builds, which have no libpng: the same pixels
// as the desktop's PNG, stored without compression (a runner's frames are
// compared by their pixels, not their bytes), written as they are made.
#include <algorithm>
#include <array>
#include <string>

#include "platform/media/file_out.h"
#include "platform/media/png.h"

namespace {

std::uint32_t Crc(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBig(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    PutBig(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    PutBig(out, Crc(typed));
}

}  // namespace

void SavePng(const Picture& picture, const std::filesystem::path& file) {
    FileOut out(file);
    auto chunk = [&](const char* type, const std::string& data) {
        std::string bytes;
        Chunk(bytes, type, data);
        out.Write(bytes.data(), bytes.size());
    };
    const int w = picture.Width(), h = picture.Height();
    std::string header;
    PutBig(header, static_cast<std::uint32_t>(w));
    PutBig(header, static_cast<std::uint32_t>(h));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    out.Write("\x89PNG\r\n\x1a\n", 8);
    chunk("IHDR", header);

    // A zlib stream of stored blocks, one a row (filter 0, then RGB), handed
    // out in data chunks of about a megabyte: a frame of any size costs a row.
    std::string z = "\x78\x01", row;
    std::uint32_t a = 1, b = 0;
    for (int y = 0; y < h; ++y) {
        row.assign(1, '\0');
        const Colour* pixels = picture.Row(y);
        for (int x = 0; x < w; ++x) {
            row += static_cast<char>((pixels[x] >> 16) & 0xFF);
            row += static_cast<char>((pixels[x] >> 8) & 0xFF);
            row += static_cast<char>(pixels[x] & 0xFF);
        }
        for (std::size_t at = 0; at < row.size(); at += 5552) {  // no overflow before the modulo
            for (std::size_t i = at; i < std::min(row.size(), at + 5552); ++i) {
                a += static_cast<unsigned char>(row[i]);
                b += a;
            }
            a %= 65521;
            b %= 65521;
        }
        const std::size_t n = row.size();  // at most 30001: one stored block
        z += static_cast<char>(y == h - 1 ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z += row;
        if (z.size() >= (1u << 20)) {
            chunk("IDAT", z);
            z.clear();
        }
    }
    PutBig(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", "");
    out.Close();
}
