#pragma once
// Shared fixtures: a game run by the headless host with the real fonts and
// the real pictures from the build tree's assets folder.
#include <clocale>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/headless/replay.h"
#include "platform/headless/state_fields.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

namespace test {

// Whether the C library can switch to a locale. Without it a run under
// LANG=ja_JP.UTF-8 quietly runs in C's, and a Japanese desktop goes untried.
inline bool HasLocale(const char* name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name, locale_t{});
    if (locale != locale_t{}) freelocale(locale);
    return locale != locale_t{};
}
inline constexpr char kNoJapaneseLocale[] =
    "the ja_JP.UTF-8 locale is not installed (./run-tests makes it), so this would run in C's";

inline TtfText& Fonts() {
    static TtfText text;  // one per test process: opening fonts is slow
    return text;
}

inline const Pictures& GamePictures() {
    static const Pictures pictures = LoadGamePictures(ZELPHA_BINARY_DIR "/assets");
    return pictures;
}

// A started game (its opening running) with a script runner around it;
// on the game's own pictures unless a test brings its own.
struct Run {
    explicit Run(Pictures pictures = GamePictures()) : replay(std::move(pictures), Fonts(), out) {}

    std::ostringstream out;
    Replay replay;

    Game& game() { return replay.game(); }
    GameState& state() { return replay.game().state; }
    HeadlessHost& host() { return replay.host(); }

    // Runs script lines; fails the test on a bad one.
    void Do(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream err;
        const int status = replay.Run(in, err);
        if (status != 0) throw std::runtime_error(err.str());
    }
};

// A copy of a built program in `dir`, made anew, with the game's assets
// beside it as an installed game finds them; returns the copy's path.
inline std::filesystem::path CopyBesideAssets(const std::filesystem::path& program,
                                              const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(ZELPHA_BINARY_DIR "/assets", dir / "assets", fs::copy_options::recursive);
    const fs::path copy = dir / program.filename();
    fs::copy_file(program, copy);
    return copy;
}

}  // namespace test
