// Where a requested sound is looked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "platform/media/sound_files.h"

namespace fs = std::filesystem;

namespace {

// Both folders hold Z_OPEN.wav, so the path returned shows which was searched first; Z_stop.wav is
// in the assets alone, so finding it proves the fallback. The root must stay declared first, as
// the other paths are built from it.
struct Folders {
    fs::path root = fs::temp_directory_path() / ("zelpha-sound-" + std::to_string(::getpid()));
    fs::path cwd = root / "cwd", assets = root / "assets";
    Folders() {
        fs::create_directories(cwd);
        fs::create_directories(assets);
        std::ofstream(cwd / "Z_OPEN.wav") << "x";
        fs::create_directories(cwd / "z_ite.wav");  // a folder is no sound
        std::ofstream(assets / "Z_OPEN.wav") << "x";
        std::ofstream(assets / "Z_stop.wav") << "x";
    }
    ~Folders() { fs::remove_all(root); }
};

using Lookup = std::function<std::optional<fs::path>(const fs::path& cwd, const char* name)>;

void ExpectTheLookup(const Folders& f, const Lookup& find) {
    EXPECT_EQ(find(f.cwd, "\\Z_OPEN.wav"), f.cwd / "Z_OPEN.wav");
    EXPECT_EQ(find(f.cwd, "\\Z_open.wav"), f.cwd / "Z_OPEN.wav");
    EXPECT_EQ(find(f.cwd, "\\Z_stop.wav"), f.assets / "Z_stop.wav");
    EXPECT_EQ(find(f.cwd, "\\Z_STOP.WAV"), f.assets / "Z_stop.wav");
    // The name matches the folder z_ite.wav but for case, and the assets hold none, so the answer
    // is empty.
    EXPECT_FALSE(find(f.cwd, "\\Z_ite.wav").has_value());
    EXPECT_FALSE(find(f.cwd, "\\").has_value());
    // A current directory that does not exist must give an empty answer, not an exception.
    EXPECT_FALSE(find(f.root / "gone", "\\Z_ite.wav").has_value());
}

}  // namespace

TEST(SoundPath, CurrentDirectoryFirstLetterCaseIgnoredThenTheAssets) {
    const Folders f;
    ExpectTheLookup(f, [&](const fs::path& cwd, const char* name) { return FindSoundFile(cwd, name, f.assets); });

    // The game thread's lookup answers the same once the folder is listed ...
    SoundFiles files(f.assets);
    ExpectTheLookup(f, [&](const fs::path& cwd, const char* name) {
        files.WaitForListing(cwd);
        return files.Find(name, cwd);
    });
    // ... and follows the folder as it changes.
    std::ofstream(f.cwd / "z_STOP.wav") << "x";
    // Listed again so that Find can know of the file just written; the answer carries its spelling
    // on disk, z_STOP.wav, not the one asked for.
    files.WaitForListing(f.cwd);
    EXPECT_EQ(files.Find("\\Z_stop.wav", f.cwd), f.cwd / "z_STOP.wav");
    fs::remove(f.cwd / "z_STOP.wav");
    // No wait comes between the removal and this call, so a listing that still names the file must
    // not decide the answer.
    EXPECT_EQ(files.Find("\\Z_stop.wav", f.cwd), f.assets / "Z_stop.wav");  // gone before relisting
    files.WaitForListing(f.cwd);
    EXPECT_EQ(files.Find("\\Z_stop.wav", f.cwd), f.assets / "Z_stop.wav");
}
