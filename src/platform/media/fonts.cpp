/*
 * Finds two font files by family name, opens each once and turns UTF-8 strings into coverage
 * bitmaps. The constructor settles both paths through fontconfig before it starts SDL_ttf, so a
 * missing font leaves no SDL_ttf state to undo. Render and LineSkip both get their font from
 * Sized, which resizes the one shared font of a face; a pointer from it therefore keeps its size
 * only until the next call for that face.
 */
#include "platform/media/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string_view>

#include "shell/pictures.h"

namespace {

struct Wanted {
    const char* family;
    const char* package;
    int pixelSize;  // the size it is opened at; any other is set when asked for
};
constexpr Wanted kMincho{"IPAPMincho", "fonts-ipafont-mincho", 24};
constexpr Wanted kGothic{"IPAPGothic", "fonts-ipafont-gothic", 12};

// Whether any of the match's family names is the one asked for: under a
// Japanese language fontconfig names a font's Japanese family first
// ("IPA P明朝,IPAPMincho").
bool HasFamily(FcPattern* match, const char* family) {
    FcChar8* got = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &got) == FcResultMatch; ++i) {
        if (std::string_view(reinterpret_cast<const char*>(got)) == family) return true;
    }
    return false;
}

// fontconfig always answers with some font; accept it only if it is the family asked for.
std::string FindFontFile(FcConfig* config, const Wanted& wanted) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.family));
    // fontconfig needs both substitutions, the configured rules and then the defaults, before
    // FcFontMatch can compare properly.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (HasFamily(match, wanted.family) &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            // path points into match, so it is copied before match is destroyed.
            file = reinterpret_cast<char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // Still empty when nothing matched, when another family was offered, or when the match names
    // no file.
    if (file.empty()) {
        throw StartupError(std::string("font ") + wanted.family +
                           " not found: install the Debian package " + wanted.package);
    }
    return file;
}

TTF_Font* Open(const std::string& file, const Wanted& wanted) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), wanted.pixelSize);
    if (!font) {
        throw StartupError("font " + file + " cannot be opened (" + TTF_GetError() +
                           "): reinstall the Debian package " + wanted.package);
    }
    return font;
}

}  // namespace

TtfText::TtfText() {
    // Serves both lookups and is destroyed on either way out; the paths are copies and outlive it.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw StartupError("fontconfig cannot be initialised");
    std::string mincho, gothic;
    try {
        mincho = FindFontFile(config, kMincho);
        gothic = FindFontFile(config, kGothic);
    } catch (...) {
        FcConfigDestroy(config);
        throw;
    }
    FcConfigDestroy(config);

    if (TTF_Init() != 0) throw StartupError(std::string("SDL_ttf: ") + TTF_GetError());
    try {
        faces_[static_cast<int>(Face::Mincho)] = Typeface{Open(mincho, kMincho), kMincho.pixelSize};
        faces_[static_cast<int>(Face::Gothic)] = Typeface{Open(gothic, kGothic), kGothic.pixelSize};
    } catch (...) {
        // A constructor that throws gets no destructor call, so a font already opened is closed
        // here. If the second Open fails, the first entry is set and the other is still null.
        for (Typeface& t : faces_) {
            if (t.font) TTF_CloseFont(t.font);
        }
        TTF_Quit();
        throw;
    }
}

TtfText::~TtfText() {
    // Fonts must be closed before TTF_Quit. Neither is null here, as the constructor finished.
    for (Typeface& t : faces_) TTF_CloseFont(t.font);
    TTF_Quit();
}

TTF_Font* TtfText::Sized(Face face, int pixelSize) {
    Typeface& t = faces_[static_cast<int>(face)];
    if (t.pixelSize != pixelSize) {
        if (TTF_SetFontSize(t.font, pixelSize) != 0) {
            throw std::runtime_error("font size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        }
        // Recorded only after success, so a size that failed is tried again at the next call.
        t.pixelSize = pixelSize;
    }
    return t.font;
}

TextBitmap TtfText::Render(Face face, int pixelSize, const std::string& utf8) {
    TextBitmap bitmap;
    if (utf8.empty()) return bitmap;
    // Drawn in white, so the shape of the text lies in the alpha channel alone.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(Sized(face, pixelSize), utf8.c_str(),
                                                  SDL_Color{255, 255, 255, 255});
    if (!surface) return bitmap;
    // Puts alpha in the top byte of each 32-bit pixel, whatever format SDL_ttf returned.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return bitmap;
    bitmap.width = argb->w;
    bitmap.height = argb->h;
    bitmap.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // pitch counts bytes and may include padding, so rows are stepped in bytes before the
        // cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          static_cast<std::size_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // Keeps alpha only: 0x80FFFFFF becomes 0x80, about half covered.
            bitmap.coverage[static_cast<std::size_t>(y) * argb->w + x] =
                static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_FreeSurface(argb);
    return bitmap;
}

int TtfText::LineSkip(Face face, int pixelSize) { return TTF_FontLineSkip(Sized(face, pixelSize)); }
