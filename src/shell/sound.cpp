#include "shell/sound.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "shell/game.h"

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

std::optional<fs::path> FindIn(const fs::path& dir, const std::string& relative) {
    if (dir.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path exact = dir / relative;
    if (fs::is_regular_file(exact, ec)) return exact;
    // Letter case is ignored: look for a file whose name differs only in case.
    const fs::path wanted = fs::path(relative);
    const fs::path folder = dir / wanted.parent_path();
    const std::string leaf = wanted.filename().string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), leaf) &&
            fs::is_regular_file(it->path(), ec)) {
            return it->path();
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> FindSoundFile(const fs::path& currentDir, std::string_view requested,
                                      const fs::path& assetsDir) {
    std::string relative(requested);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    relative.erase(0, relative.find_first_not_of('/'));
    if (relative.empty()) return std::nullopt;
    if (auto found = FindIn(currentDir, relative)) return found;
    return FindIn(assetsDir, relative);
}

void PlayOuch(Game& g) {
    GameState& s = g.state;
    if (s.OuchPending == 1 && s.TreasureState != 1 && s.TreasureState != 2 && s.Stamina > 0) {
        g.host.Play("\\Z_ite.wav", PlayMode::Once);
        s.OuchPending = 0;
    }
}
