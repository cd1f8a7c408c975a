// Where a requested sound is looked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "shell/sound.h"

namespace fs = std::filesystem;

TEST(SoundPath, CurrentDirectoryFirstLetterCaseIgnoredThenTheAssets) {
    const fs::path root = fs::temp_directory_path() / ("zelpha-sound-" + std::to_string(::getpid()));
    fs::create_directories(root / "cwd");
    fs::create_directories(root / "assets");
    std::ofstream(root / "cwd" / "Z_OPEN.wav") << "x";
    std::ofstream(root / "assets" / "Z_OPEN.wav") << "x";
    std::ofstream(root / "assets" / "Z_stop.wav") << "x";

    EXPECT_EQ(FindSoundFile(root / "cwd", "\\Z_OPEN.wav", root / "assets"), root / "cwd" / "Z_OPEN.wav");
    EXPECT_EQ(FindSoundFile(root / "cwd", "\\Z_open.wav", root / "assets"), root / "cwd" / "Z_OPEN.wav");
    EXPECT_EQ(FindSoundFile(root / "cwd", "\\Z_stop.wav", root / "assets"), root / "assets" / "Z_stop.wav");
    EXPECT_EQ(FindSoundFile(root / "cwd", "\\Z_STOP.WAV", root / "assets"), root / "assets" / "Z_stop.wav");
    EXPECT_FALSE(FindSoundFile(root / "cwd", "\\Z_ite.wav", root / "assets").has_value());
    EXPECT_FALSE(FindSoundFile(root / "gone", "\\Z_ite.wav", root / "gone").has_value());
    fs::remove_all(root);
}
