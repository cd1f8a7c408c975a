#include "platform/media/files.h"

#include <system_error>

#include "platform/media/png.h"
#include "platform/media/system.h"
#include "platform/media/utf8_path.h"

namespace fs = std::filesystem;

fs::path FindAssetsDir() {
    const fs::path exe = ExecutablePath();
    std::error_code ec;
    const fs::path dir = exe.parent_path();
    // In the build folder assets/ sits beside the game; installed, the game
    // is in games/ and its assets in share/games/zelpha/ of the same prefix.
    for (const fs::path& candidate : {dir / "assets", dir / ".." / "share" / "games" / "zelpha"}) {
        if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
    }
    throw StartupError("assets folder not found next to " + Utf8Of(exe) +
                       " nor in ../share/games/zelpha");
}

Pictures LoadGamePictures(const fs::path& assetsDir) {
    return LoadPictures([&assetsDir](const std::string& file) {
        for (const SheetLayout& l : PictureTable()) {
            if (file == l.file) return LoadPng(assetsDir / file, l.width, l.height);
        }
        throw StartupError("picture " + file + ": not one of the game's pictures");
    });
}
