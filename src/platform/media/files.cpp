#include "platform/media/files.h"

#include <SDL.h>

#include <system_error>

#include "platform/media/png.h"

namespace fs = std::filesystem;

fs::path FindAssetsDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw StartupError("cannot tell where the game's executable lies: " + ec.message());
    const fs::path dir = exe.parent_path();
    // In the build folder assets/ sits beside the game; installed, the game
    // is in games/ and its assets in share/games/zelpha/ of the same prefix.
    for (const fs::path& candidate : {dir / "assets", dir / ".." / "share" / "games" / "zelpha"}) {
        if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
    }
    throw StartupError("assets folder not found next to " + exe.string() +
                       " nor in ../share/games/zelpha");
}

Pictures LoadGamePictures(const fs::path& assetsDir) {
    return LoadPictures([&assetsDir](const std::string& file) {
        const fs::path path = assetsDir / file;
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) throw StartupError("picture " + path.string() + ": missing");
        return LoadPng(path);
    });
}

double WavSeconds(const fs::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return 0;
    SDL_FreeWAV(buffer);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (bytesPerFrame <= 0 || spec.freq <= 0) return 0;
    return static_cast<double>(length) / bytesPerFrame / spec.freq;
}
