/*
 * Decodes PNG files into RGB pictures and writes pictures back as PNG. Loading reads the whole
 * file into memory, checks signature and size from the raw header, then lets libpng decode in two
 * steps, ReadHeader and ReadRows, with Decoder carrying the input position and messages between
 * the callbacks and Load. Saving runs the other way: SDL_image encodes into a growing buffer, and
 * FileOut writes it once the encoding has succeeded.
 */
#include "platform/media/png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/media/bounded_file.h"
#include "platform/media/file_out.h"
#include "platform/media/utf8_path.h"
#include "shell/pictures.h"

namespace fs = std::filesystem;

namespace {

// What libpng needs while it decodes from memory, and what it said.
struct Decoder {
    const std::vector<unsigned char>* bytes = nullptr;
    std::size_t at = 0;
    std::string error, warning;
    png_structp png = nullptr;
    png_infop info = nullptr;

    // Runs on each way out of Load once the Decoder exists, throws included; libpng accepts
    // pointers that are still null.
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng requires that an error handler never return. The message is stored first, then the jump
// lands in whichever of ReadHeader and ReadRows is running.
void OnError(png_structp png, png_const_charp message) {
    static_cast<Decoder*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp message) {
    auto* d = static_cast<Decoder*>(png_get_error_ptr(png));
    // Only the first warning is kept; Load adds it to the error text when decoding fails.
    if (d->warning.empty()) d->warning = message;
}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* d = static_cast<Decoder*>(png_get_io_ptr(png));
    // `at` never passes the buffer's size, so the subtraction cannot wrap. png_error does not
    // return, so the copy below runs only when enough bytes remain.
    if (length > d->bytes->size() - d->at) png_error(png, "the file ends too early");
    std::memcpy(out, d->bytes->data() + d->at, length);
    d->at += length;
}

// The two steps that may jump back from libpng's error handler. They hold
// nothing that needs destroying, so the jump skips no destructor.
bool ReadHeader(Decoder& d) {
    // Each step sets its own jump point, because one set in a function that has returned must not
    // be jumped to.
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_read_info(d.png, d.info);
    // Every picture becomes 8-bit RGB: palettes and grey expanded, alpha dropped.
    png_set_expand(d.png);
    png_set_strip_16(d.png);
    png_set_strip_alpha(d.png);
    png_set_gray_to_rgb(d.png);
    png_set_interlace_handling(d.png);
    // Applies the conversions to `info`, so that the row size Load asks for afterwards is that of
    // the converted pixels.
    png_read_update_info(d.png, d.info);
    return true;
}

bool ReadRows(Decoder& d, png_bytepp rows) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_read_image(d.png, rows);
    // Reads on to the end chunk, so a file cut off after its last pixel row is refused too.
    png_read_end(d.png, nullptr);
    return true;
}

// PNG stores numbers with the highest byte first: 00 00 02 80 is 2 * 256 + 128 = 640.
std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// width, height 0: any size up to kMaxPngSide.
Picture Load(const fs::path& file, int width, int height) {
    auto fail = [&](const std::string& what) {
        return StartupError("picture " + Utf8Of(file) + ": " + what);
    };
    const FileRead read = ReadBoundedFile(file, kMaxPngBytes);
    if (!read.problem.empty()) throw fail(read.problem);
    const std::vector<unsigned char>& b = read.bytes;

    // The size, from the header, before libpng sees the file.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, the name IHDR at
    // 12, width at 16 and height at 20.
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(&b[12], "IHDR", 4) != 0) {
        throw fail("is not a PNG file");
    }
    const std::uint32_t w = BigEndian(&b[16]), h = BigEndian(&b[20]);
    const std::string size = std::to_string(w) + " x " + std::to_string(h) + " pixels";
    // A width of 0 skips the comparison, which is how the LoadPng without a size accepts differing
    // pictures.
    if (width > 0 && (w != static_cast<std::uint32_t>(width) || h != static_cast<std::uint32_t>(height))) {
        throw fail("is " + size + ", expected " + std::to_string(width) + " x " + std::to_string(height));
    }
    if (w < 1 || h < 1 || w > kMaxPngSide || h > kMaxPngSide) {
        throw fail("is " + size + ", more than the " + std::to_string(kMaxPngSide) + " allowed on a side");
    }

    Decoder d;
    d.bytes = &b;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnError, OnWarning);
    if (d.png) d.info = png_create_info_struct(d.png);
    // Also catches a failed png_create_read_struct, since `info` is then never made.
    if (!d.info) throw fail("cannot be decoded (out of memory)");
    png_set_read_fn(d.png, &d, ReadFromMemory);
    // libpng's own guard, should the header above ever be read differently.
    png_set_user_limits(d.png, w, h);
    png_set_chunk_malloc_max(d.png, kMaxPngBytes);
    png_set_chunk_cache_max(d.png, 100);
    // Only the pixels count: every ancillary chunk but tRNS (text, profiles,
    // times, unknown ones) is passed over unread, neither inflated nor
    // checked, so a hostile one costs nothing and says nothing.
    png_set_keep_unknown_chunks(d.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_crc_action(d.png, PNG_CRC_DEFAULT, PNG_CRC_QUIET_USE);
    auto broken = [&] {
        std::string why = d.error.empty() ? "unknown error" : d.error;
        if (!d.warning.empty() && d.warning != d.error) why += "; " + d.warning;
        return fail("is not a readable PNG (" + why + ")");
    };
    if (!ReadHeader(d)) throw broken();
    // Rows are laid out below at exactly three bytes a pixel, 1920 for a width of 640. A longer
    // row would make libpng write past its place in `pixels`.
    if (png_get_rowbytes(d.png, d.info) != std::size_t{w} * 3) throw fail("has a pixel format we cannot read");

    std::vector<png_byte> pixels(std::size_t{w} * 3 * h);
    std::vector<png_bytep> rows(h);
    // One block holds the pixels and `rows` points into it, so `pixels` must not be resized while
    // `rows` is in use.
    for (std::uint32_t y = 0; y < h; ++y) rows[y] = &pixels[std::size_t{y} * w * 3];
    if (!ReadRows(d, rows.data())) throw broken();

    Picture picture(static_cast<int>(w), static_cast<int>(h));
    for (std::uint32_t y = 0; y < h; ++y) {
        for (std::uint32_t x = 0; x < w; ++x) {
            const png_byte* p = rows[y] + 3 * x;
            picture.Set(static_cast<int>(x), static_cast<int>(y), Rgb(p[0], p[1], p[2]));
        }
    }
    return picture;
}

// An SDL stream that collects what is written to it.
Sint64 GrowSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<char>*>(rw->hidden.unknown.data1)->size());
}
// The stream only grows at its end, so the position is its size whatever offset is asked for.
Sint64 GrowSeek(SDL_RWops* rw, Sint64, int) { return GrowSize(rw); }
size_t GrowRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t GrowWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<char>*>(rw->hidden.unknown.data1);
    const char* from = static_cast<const char*>(data);
    out->insert(out->end(), from, from + size * count);
    // SDL counts items, not bytes: returning less than `count` would mean a failed write.
    return count;
}
int GrowClose(SDL_RWops*) { return 0; }

}  // namespace

Picture LoadPng(const fs::path& file, int width, int height) { return Load(file, width, height); }

Picture LoadPng(const fs::path& file) { return Load(file, 0, 0); }

void SavePng(const Picture& picture, const fs::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 24,
                                                          SDL_PIXELFORMAT_RGB24);
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    for (int y = 0; y < picture.Height(); ++y) {
        // Rows are found by `pitch`, since SDL may pad them beyond three bytes a pixel.
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour c = picture.At(x, y);
            row[3 * x] = static_cast<Uint8>(RedOf(c));
            row[3 * x + 1] = static_cast<Uint8>(GreenOf(c));
            row[3 * x + 2] = static_cast<Uint8>(BlueOf(c));
        }
    }
    // Encoded in memory first, so every failure of the file itself is seen.
    std::vector<char> bytes;
    SDL_RWops* rw = SDL_AllocRW();
    // Stays -1 when no stream could be allocated, so that case is reported as a failed encoding
    // below.
    int result = -1;
    if (rw) {
        rw->size = GrowSize;
        rw->seek = GrowSeek;
        rw->read = GrowRead;
        rw->write = GrowWrite;
        rw->close = GrowClose;
        rw->hidden.unknown.data1 = &bytes;
        // The 0 leaves the stream open for us, so it is released with SDL_FreeRW; `bytes` lives on
        // as a local.
        result = IMG_SavePNG_RW(surface, rw, 0);
        SDL_FreeRW(rw);
    }
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot encode " + Utf8Of(file) + ": " + IMG_GetError());
    FileOut out(file);
    out.Write(bytes.data(), bytes.size());
    // Needed for the file to stay: FileOut's destructor removes a regular file that was not
    // closed, as happens when Write throws.
    out.Close();
}
