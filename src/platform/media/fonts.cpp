#include "platform/media/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "shell/pictures.h"

namespace {

// fontconfig always answers with some font; accept it only if it is the family asked for.
std::string FindFontFile(const char* family, const char* package) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw StartupError("fontconfig cannot be initialised");
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* got = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(got)) == family &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            file = reinterpret_cast<char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    if (file.empty()) {
        throw StartupError(std::string("font ") + family +
                           " not found: install the Debian package " + package);
    }
    return file;
}

}  // namespace

TtfText::TtfText()
    : minchoFile_(FindFontFile("IPAPMincho", "fonts-ipafont-mincho")),
      gothicFile_(FindFontFile("IPAPGothic", "fonts-ipafont-gothic")) {
    if (TTF_Init() != 0) throw StartupError(std::string("SDL_ttf: ") + TTF_GetError());
}

TtfText::~TtfText() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TtfText::Font(Face face, int pixelSize) {
    auto key = std::make_pair(face, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& file = face == Face::Mincho ? minchoFile_ : gothicFile_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) throw StartupError("font " + file + " cannot be opened: " + TTF_GetError());
    fonts_.emplace(key, font);
    return font;
}

TextBitmap TtfText::Render(Face face, int pixelSize, const std::string& utf8) {
    ++renders_;
    TextBitmap bitmap;
    if (utf8.empty()) return bitmap;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(Font(face, pixelSize), utf8.c_str(),
                                                  SDL_Color{255, 255, 255, 255});
    if (!surface) return bitmap;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return bitmap;
    bitmap.width = argb->w;
    bitmap.height = argb->h;
    bitmap.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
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

int TtfText::LineSkip(Face face, int pixelSize) { return TTF_FontLineSkip(Font(face, pixelSize)); }
