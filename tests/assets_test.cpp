// The picture and sound files in assets/: their layouts, the two mask rules,
// the sounds' format and limits, and that the tool remakes them exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <set>
#include <string>
#include <vector>

#include "platform/media/files.h"
#include "platform/media/png.h"
#include "platform/media/wav.h"
#include "shell/pictures.h"
#include "wav_reader.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(ZELPHA_SOURCE_DIR) / "assets";

const SheetLayout& Layout(const std::string& name) {
    for (const SheetLayout& l : PictureTable())
        if (name == l.name) return l;
    throw std::runtime_error("no picture " + name);
}

Picture Load(const std::string& name) { return LoadPng(kAssets / Layout(name).file); }

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A tiny masked sheet: two 2 x 2 cells, masks two rows lower, each cell a
// black-masked pixel on the left and white ground on the right.
const SheetLayout kTiny{"tiny", "tiny.png", 4, 4, 2, 2, 2, 2};

Picture TinySheet() {
    Picture p(4, 4, kWhite);
    for (int cell = 0; cell < 2; ++cell)
        for (int y = 0; y < 2; ++y) {
            p.Set(2 * cell, y, Rgb(200, 40, 40));
            p.Set(2 * cell, 2 + y, kBlack);
        }
    return p;
}

}  // namespace

TEST(AssetPictures, EveryFileLoadsWithItsSizeLayoutAndMaskRules) {
    for (const SheetLayout& l : PictureTable()) {
        SCOPED_TRACE(l.file);
        const Picture p = LoadPng(kAssets / l.file);
        EXPECT_EQ(CheckPicture(l, p), "");
    }
    EXPECT_NO_THROW(LoadGamePictures(kAssets));
}

TEST(AssetPictures, MaskRuleBreachesNameTheFileAndThePixel) {
    ASSERT_EQ(CheckPicture(kTiny, TinySheet()), "");
    struct Case {
        const char* what;
        int x, y;
        Colour colour;
        const char* message;
    };
    const Case cases[] = {
        {"a grey mask pixel", 3, 3, Rgb(128, 128, 128),
         "mask pixel at (3, 3) is neither pure black nor pure white"},
        {"a nearly black mask pixel", 0, 2, Rgb(0, 0, 1),
         "mask pixel at (0, 2) is neither pure black nor pure white"},
        {"colour under a white mask pixel", 3, 1, Rgb(250, 250, 250),
         "image pixel at (3, 1) is not white although its mask is white"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p = TinySheet();
        p.Set(c.x, c.y, c.colour);
        EXPECT_EQ(CheckPicture(kTiny, p), c.message);
    }
    // Loading the game names the file too, and stops at it.
    const auto broken = [](const std::string& file) {
        Picture p = LoadPng(kAssets / file);
        if (file == "kaisan2.png") p.Set(40, 50, Rgb(128, 128, 128));
        return p;
    };
    try {
        LoadPictures(broken);
        FAIL() << "a grey mask pixel was accepted";
    } catch (const StartupError& e) {
        EXPECT_STREQ(e.what(),
                     "picture kaisan2.png: mask pixel at (40, 50) is neither pure black nor pure white");
    }
}

TEST(AssetPictures, WrongSizeAndBrokenCheckerboardAreRefused) {
    EXPECT_EQ(CheckPicture(Layout("chr"), Picture(192, 63, kWhite)),
              "is 192 x 63 pixels, expected 192 x 64");
    Picture ggg = Load("ggg");
    EXPECT_EQ(ggg.At(0, 0), kBlack);
    EXPECT_EQ(ggg.At(1, 0), kWhite);
    EXPECT_EQ(ggg.At(649, 449), kBlack);
    ggg.Set(0, 0, kWhite);
    EXPECT_EQ(CheckPicture(Layout("ggg"), ggg), "pixel at (0, 0) breaks the black and white checkerboard");
}

// The scenes rely on where the boat is solid: the hull from row 83 down, the
// cabin over columns 84 to 167, and its window open so the men show through.
TEST(AssetPictures, BoatMaskHasTheHullTheCabinAndAnOpenWindow) {
    const Picture hune = Load("hune");
    auto solid = [&](int x, int y) { return hune.At(x, 128 + y) == kBlack; };
    EXPECT_FALSE(solid(40, 78)) << "open sky above the stern deck";
    for (int x : {8, 40, 128, 230}) EXPECT_TRUE(solid(x, 90)) << "hull at column " << x;
    EXPECT_TRUE(solid(88, 45)) << "cabin wall";
    EXPECT_TRUE(solid(164, 45)) << "cabin wall";
    for (int x : {104, 126, 148}) {
        for (int y : {56, 70, 77}) {
            EXPECT_FALSE(solid(x, y)) << "window at (" << x << ", " << y << ")";
            EXPECT_EQ(hune.At(x, y), kWhite);
        }
    }
}

// The strips are laid 320 pixels apart, so the last column must run on into
// the first as smoothly as any two neighbouring columns do.
TEST(AssetPictures, SeaStripsTileAt320Pixels) {
    struct Strip {
        const char* name;
        int top;
    };
    for (const Strip s : {Strip{"nami", 0}, Strip{"nami", 64}, Strip{"map", 0}}) {
        SCOPED_TRACE(std::string(s.name) + " from row " + std::to_string(s.top));
        const Picture p = Load(s.name);
        auto differing = [&](int a, int b) {
            int n = 0;
            for (int y = s.top; y < s.top + 32; ++y) n += p.At(a, y) != p.At(b, y);
            return n;
        };
        int worst = 0;
        for (int x = 0; x + 1 < 320; ++x) worst = std::max(worst, differing(x, x + 1));
        EXPECT_LE(differing(319, 0), worst);
    }
    // The dive's water is the plain blue of off: the surface strip and the
    // sea bed meet it without a seam.
    const Picture nami = Load("nami"), map = Load("map");
    for (int x = 0; x < 320; ++x) {
        EXPECT_EQ(nami.At(x, 95), kBlue);
        EXPECT_EQ(map.At(x, 0), kBlue);
    }
}

// The swim cycle shows cells 0, 1, 2, 1: reaching forward, pulling back and
// kicking must read as three outlines, not one smear with a different inside.
TEST(AssetPictures, DiverSwimCellsHaveClearlyDifferentOutlines) {
    const Picture chr = Load("chr");
    auto shape = [&](int cell, int x, int y) { return chr.At(32 * cell + x, 32 + y) == kBlack; };
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {0, 2}}) {
        int differing = 0, areaA = 0, areaB = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                differing += shape(a, x, y) != shape(b, x, y);
                areaA += shape(a, x, y);
                areaB += shape(b, x, y);
            }
        EXPECT_GE(differing * 5, std::min(areaA, areaB)) << "cells " << a << " and " << b
                                                         << " differ in only " << differing << " pixels";
    }
}

// The chests are copied without a mask: a corner left as ground shows as a
// speck on the ending's wall.
TEST(AssetPictures, ChestsFillTheirCorners) {
    for (const char* name : {"get", "get2"}) {
        const Picture chest = Load(name);
        const int w = chest.Width() - 1, h = chest.Height() - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {w, 0}, {0, h}, {w, h}, {w - 1, h}})
            EXPECT_NE(chest.At(x, y), kBlue) << name << " at (" << x << ", " << y << ")";
    }
}

TEST(AssetPictures, IconsAreSquareAtTheirSizes) {
    for (const auto& [file, size] : {std::pair{"icon16.png", 16}, {"icon24.png", 24}, {"icon.png", 32}, {"icon48.png", 48},
                                     {"icon64.png", 64}, {"icon128.png", 128}, {"icon256.png", 256},
                                     {"icon512.png", 512}, {"icon-maskable.png", 512}}) {
        const Picture icon = LoadPng(kAssets / file);
        EXPECT_EQ(icon.Width(), size) << file;
        EXPECT_EQ(icon.Height(), size) << file;
    }
}

// A launcher may cut the maskable icon to any shape that keeps the centre
// circle of 80 % of the side: outside it, only the sea's two colours.
TEST(AssetPictures, MaskableIconKeepsTheDiverInTheSafeCircle) {
    const Picture icon = LoadPng(kAssets / "icon-maskable.png");
    const Colour sea[] = {icon.At(0, 0), icon.At(icon.Width() - 1, icon.Height() - 1)};
    ASSERT_NE(sea[0], sea[1]) << "the sea is a gradient, top to bottom";
    const double centre = icon.Width() / 2.0, r = 0.4 * icon.Width();
    int outside = 0, figure = 0;
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x) {
            const bool isSea = icon.At(x, y) == sea[0] || icon.At(x, y) == sea[1];
            if (std::hypot(x + 0.5 - centre, y + 0.5 - centre) > r) {
                EXPECT_TRUE(isSea) << "(" << x << ", " << y << ") lies outside the safe circle";
                if (!isSea && ++outside > 5) return;
            } else if (!isSea) {
                ++figure;
            }
        }
    EXPECT_GT(figure, icon.Width() * icon.Height() / 20) << "the diver is drawn large";
}

TEST(AssetSounds, SixWavesInTheirFormatLengthsAndLevels) {
    struct Sound {
        const char* file;
        double shortest, longest;
        bool loops;
    };
    const Sound sounds[] = {
        {"Z_open_s.wav", 1.5, 2.5, false}, {"Z_OPEN.wav", 6, 30, true},  {"Z_ite.wav", 0.05, 0.3, false},
        {"Z_stop.wav", 0.3, 1.0, false},   {"Z_OVER.wav", 6, 30, true},  {"Z_endin.wav", 6, 30, true},
    };
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.file);
        const Wav w = ReadWav(kAssets / s.file);
        EXPECT_EQ(w.format, 1) << "PCM";
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.channels, 1);
        EXPECT_GE(w.Seconds(), s.shortest);
        EXPECT_LE(w.Seconds(), s.longest);
        EXPECT_NEAR(WavSeconds(kAssets / s.file), w.Seconds(), 0.01) << "the game reads the same length";
        ASSERT_FALSE(w.samples.empty());
        // Clear of clipping (-1 dBFS) and not faint; the loudness test sets the levels.
        int peak = 0;
        for (std::int16_t v : w.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GE(peak, 8000);
        EXPECT_LE(peak, 29200);
        // No DC: it wastes headroom and thumps when the sound starts or is cut off.
        double sum = 0;
        for (std::int16_t v : w.samples) sum += v;
        EXPECT_LE(std::abs(sum / static_cast<double>(w.samples.size())), 0.005 * 32768) << "mean level";
        // No click where the sound starts, ends, or (for a loop) runs into itself.
        EXPECT_LE(std::abs(w.samples.front()), 200);
        EXPECT_LE(std::abs(w.samples.back()), 200);
        if (s.loops) {
            EXPECT_LE(std::abs(w.samples.back() - w.samples.front()), 200);
        }
    }
}

// Sources and files never drift: the tool remakes every asset byte for byte.
TEST(AssetRemake, ToolRemakesEveryFileExactly) {
    const fs::path tool = fs::path(ZELPHA_BINARY_DIR) / "tools" / "zelpha-assets";
    ASSERT_TRUE(fs::exists(tool)) << "build the zelpha-assets tool first";
    const fs::path out = fs::temp_directory_path() / ("zelpha-remake-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = "\"" + tool.string() + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::set<std::string> made, shipped;
    for (const auto& e : fs::directory_iterator(out)) made.insert(e.path().filename().string());
    for (const auto& e : fs::directory_iterator(kAssets)) shipped.insert(e.path().filename().string());
    EXPECT_EQ(made, shipped);
    for (const std::string& file : made) {
        if (!shipped.count(file)) continue;
        EXPECT_TRUE(ReadFile(out / file) == ReadFile(kAssets / file)) << file << " differs from its remake";
    }
    fs::remove_all(out);
}
