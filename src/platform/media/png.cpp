#include "platform/media/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "shell/pictures.h"

Picture LoadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        throw StartupError("picture " + file.string() + ": cannot be read (" + IMG_GetError() + ")");
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) throw StartupError("picture " + file.string() + ": cannot be converted");
    Picture picture(rgb->w, rgb->h);
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) +
                                                          static_cast<std::size_t>(y) * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) picture.Set(x, y, row[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(rgb);
    return picture;
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 24,
                                                          SDL_PIXELFORMAT_RGB24);
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour c = picture.At(x, y);
            row[3 * x] = static_cast<Uint8>(RedOf(c));
            row[3 * x + 1] = static_cast<Uint8>(GreenOf(c));
            row[3 * x + 2] = static_cast<Uint8>(BlueOf(c));
        }
    }
    const int result = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}
