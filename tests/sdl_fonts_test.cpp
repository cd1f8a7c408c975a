// The typefaces: found through fontconfig, opened once at the start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "platform/media/fonts.h"
#include "shell/pictures.h"
#include "support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMinchoFile = "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf";
const fs::path kGothicFile = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// fontconfig sees only the font files copied into a scratch folder.
class FontFolder {
public:
    explicit FontFolder(const std::vector<fs::path>& fonts)
        : dir_(fs::temp_directory_path() / ("zelpha-fonts-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "fonts");
        for (const fs::path& f : fonts) fs::copy_file(f, dir_ / "fonts" / f.filename());
        const fs::path conf = dir_ / "fonts.conf";
        std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir_ / "fonts").string()
                            << "</dir><cachedir>" << (dir_ / "cache").string()
                            << "</cachedir></fontconfig>\n";
        setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    }
    ~FontFolder() {
        unsetenv("FONTCONFIG_FILE");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void RemoveFonts() const { fs::remove_all(dir_ / "fonts"); }

private:
    fs::path dir_;
};

int Ink(const TextBitmap& b) {
    int n = 0;
    for (auto c : b.coverage) n += c > 128;
    return n;
}

TEST(Fonts, AMissingTypefaceStopsTheStartNamingItsPackage) {
    ASSERT_TRUE(fs::exists(kMinchoFile) && fs::exists(kGothicFile));
    const std::pair<fs::path, const char*> cases[] = {{kGothicFile, "fonts-ipafont-mincho"},
                                                      {kMinchoFile, "fonts-ipafont-gothic"}};
    for (const auto& [present, package] : cases) {
        FontFolder folder({present});
        try {
            TtfText text;
            ADD_FAILURE() << "started without " << package;
        } catch (const StartupError& e) {
            EXPECT_NE(std::string(e.what()).find("install the Debian package " + std::string(package)),
                      std::string::npos)
                << e.what();
        }
    }
}

// Sizes first asked for in play (64 points on the game-over screen) come
// from the typeface opened at the start, not from its file again.
TEST(Fonts, NewSizesInPlayNeedNoFontFile) {
    FontFolder folder({kMinchoFile, kGothicFile});
    TtfText text;
    const TextBitmap before = text.Render(Face::Mincho, 24, "距離");
    folder.RemoveFonts();

    const TextBitmap big = text.Render(Face::Mincho, PointsToPixels(64), "ゲームオーバー");
    EXPECT_GT(Ink(big), 500);
    EXPECT_GE(text.LineSkip(Face::Mincho, PointsToPixels(64)), 85);
    EXPECT_GT(Ink(text.Render(Face::Gothic, 30, "終了しますか。")), 100);
    // and back at the first size, the same glyphs as before
    const TextBitmap again = text.Render(Face::Mincho, 24, "距離");
    EXPECT_EQ(again.coverage, before.coverage);
}

}  // namespace
