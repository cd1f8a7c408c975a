/*
 * Opens both typefaces at the start and turns UTF-8 text into coverage bitmaps. Render and
 * LineSkip both go through Sized, which sets the shared font to the size asked for, so the current
 * size is state that each call may change for the next.
 */
#include "platform/media/fonts.h"

#include <SDL_ttf.h>

#include <stdexcept>

#include "platform/media/system.h"
#include "shell/pictures.h"

namespace {

// The file names are the Windows edition's, which ships the fonts beside it.
constexpr FontWanted kMincho{"IPAPMincho", "fonts-ipafont-mincho", "ipamp.ttf"};
constexpr FontWanted kGothic{"IPAPGothic", "fonts-ipafont-gothic", "ipagp.ttf"};
// The sizes each is opened at; any other is set when asked for.
constexpr int kMinchoSize = 24, kGothicSize = 12;

TTF_Font* Open(const std::string& file, const FontWanted& wanted, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        throw StartupError("font " + file + " cannot be opened (" + TTF_GetError() +
                           "): reinstall the Debian package " + wanted.package);
    }
    return font;
}

}  // namespace

TtfText::TtfText() {
    // Both files are looked up before TTF_Init, so a lookup that throws leaves nothing to undo.
    const std::string mincho = FontFileOf(kMincho);
    const std::string gothic = FontFileOf(kGothic);

    if (TTF_Init() != 0) throw StartupError(std::string("SDL_ttf: ") + TTF_GetError());
    try {
        faces_[static_cast<int>(Face::Mincho)] = Typeface{Open(mincho, kMincho, kMinchoSize), kMinchoSize};
        faces_[static_cast<int>(Face::Gothic)] = Typeface{Open(gothic, kGothic, kGothicSize), kGothicSize};
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was opened is closed here. If
        // Gothic fails, Mincho is open and Gothic's pointer still null.
        for (Typeface& t : faces_) {
            if (t.font) TTF_CloseFont(t.font);
        }
        TTF_Quit();
        throw;
    }
}

TtfText::~TtfText() {
    // The fonts belong to SDL_ttf and must be closed before TTF_Quit.
    for (Typeface& t : faces_) TTF_CloseFont(t.font);
    TTF_Quit();
}

TTF_Font* TtfText::Sized(Face face, int pixelSize) {
    Typeface& t = faces_[static_cast<int>(face)];
    // Changing the size throws away SDL_ttf's cached glyphs, so it is done only when the size
    // differs.
    if (t.pixelSize != pixelSize) {
        if (TTF_SetFontSize(t.font, pixelSize) != 0) {
            throw std::runtime_error("font size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        }
        // Noted only after success, so a failed change is tried again at the next call.
        t.pixelSize = pixelSize;
    }
    return t.font;
}

TextBitmap TtfText::Render(Face face, int pixelSize, const std::string& utf8) {
    TextBitmap bitmap;
    // Empty text, like a failed rendering below, gives a bitmap without pixels instead of an
    // error.
    if (utf8.empty()) return bitmap;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(Sized(face, pixelSize), utf8.c_str(),
                                                  SDL_Color{255, 255, 255, 255});
    if (!surface) return bitmap;
    // In ARGB8888 alpha is the top byte of each 32-bit value. Only that is kept: 0x80FFFFFF gives
    // a coverage of 128, and the white is dropped.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return bitmap;
    bitmap.width = argb->w;
    bitmap.height = argb->h;
    bitmap.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // `pitch` counts bytes and may include padding at a row's end; `coverage` is packed, `w`
        // entries a row.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          static_cast<std::size_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            bitmap.coverage[static_cast<std::size_t>(y) * argb->w + x] =
                static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_FreeSurface(argb);
    return bitmap;
}

int TtfText::LineSkip(Face face, int pixelSize) { return TTF_FontLineSkip(Sized(face, pixelSize)); }
