#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "platform/sdl/sdl_sound.h"

namespace fs = std::filesystem;

namespace {

// A 16-bit mono square wave of our own, `seconds` long.
void WriteBeep(const fs::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) u16((i / 25) % 2 ? 8000 : static_cast<std::uint16_t>(-8000));
}

double SecondsOf(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A scratch folder with its own current directory and assets folder; the
// audio driver is chosen before SDL's audio starts.
class SoundTest : public ::testing::Test {
protected:
    fs::path root, cwd, assets, oldCwd;

    void SetUp() override {
        root = fs::temp_directory_path() / ("zelpha-sound-" + std::to_string(::getpid()));
        fs::remove_all(root);
        cwd = root / "here";
        assets = root / "assets";
        fs::create_directories(cwd);
        fs::create_directories(assets);
        oldCwd = fs::current_path();
        fs::current_path(cwd);
    }
    void TearDown() override {
        fs::current_path(oldCwd);
        fs::remove_all(root);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

TEST_F(SoundTest, WithoutADeviceTheWaitLastsTheSoundAndTheCurrentDirectoryWins) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WriteBeep(cwd / "Z_stop.wav", 0.3);
    WriteBeep(assets / "Z_stop.wav", 0.05);
    WriteBeep(assets / "Z_ite.wav", 0.05);
    SdlSound sound(assets);
    ASSERT_FALSE(sound.HasDevice());

    // Looked up afresh at each request, in the current directory first.
    EXPECT_EQ(sound.Play("\\z_STOP.wav", PlayMode::Once), cwd / "Z_stop.wav");
    EXPECT_EQ(sound.Play("\\Z_ite.wav", PlayMode::Once), assets / "Z_ite.wav");
    EXPECT_EQ(sound.Play("\\Z_gone.wav", PlayMode::Wait), std::nullopt);

    // Silence, but the same pause as with sound.
    EXPECT_GE(SecondsOf([&] { sound.Play("\\Z_stop.wav", PlayMode::Wait); }), 0.28);
    fs::current_path(root);
    EXPECT_EQ(sound.Play("\\Z_stop.wav", PlayMode::Once), assets / "Z_stop.wav");
    EXPECT_EQ(sound.Decoded(), 3u);  // each file read once
}

TEST_F(SoundTest, AFileThatChangedIsReadAgain) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    WriteBeep(assets / "Z_stop.wav", 0.05);
    WriteBeep(root / "whole.wav", 0.3);
    // Still being copied: a head without the sound.
    fs::copy_file(root / "whole.wav", cwd / "Z_stop.wav");
    fs::resize_file(cwd / "Z_stop.wav", 20);
    SdlSound sound(assets);
    EXPECT_EQ(sound.Play("\\Z_stop.wav", PlayMode::Once), assets / "Z_stop.wav");

    // Copied whole: heard from the next request on.
    fs::copy_file(root / "whole.wav", cwd / "Z_stop.wav", fs::copy_options::overwrite_existing);
    EXPECT_EQ(sound.Play("\\Z_stop.wav", PlayMode::Once), cwd / "Z_stop.wav");
    EXPECT_EQ(sound.Decoded(), 3u);
    EXPECT_EQ(sound.Play("\\Z_stop.wav", PlayMode::Once), cwd / "Z_stop.wav");
    EXPECT_EQ(sound.Decoded(), 3u);  // unchanged: not read again

    // Replaced by another file, and that one unusable: the assets' again.
    std::ofstream(root / "other.wav") << "not a wave";
    fs::rename(root / "other.wav", cwd / "Z_stop.wav");
    EXPECT_EQ(sound.Play("\\Z_stop.wav", PlayMode::Once), assets / "Z_stop.wav");
    EXPECT_EQ(sound.Decoded(), 4u);
}

TEST_F(SoundTest, OneChannelThatEveryRequestTakesOver) {
    const fs::path output = root / "mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    WriteBeep(cwd / "Z_OVER.wav", 0.2);
    WriteBeep(cwd / "Z_stop.wav", 0.25);
    std::ofstream(cwd / "Z_ite.wav") << "not a wave";
    {
        SdlSound sound(assets);
        ASSERT_TRUE(sound.HasDevice());

        sound.Play("\\Z_OVER.wav", PlayMode::Loop);
        EXPECT_TRUE(sound.Playing());
        // The waiting request cuts off the loop, plays to its end and returns:
        // had the loop gone on, the channel would still sound.
        EXPECT_GE(SecondsOf([&] { sound.Play("\\Z_stop.wav", PlayMode::Wait); }), 0.2);
        EXPECT_FALSE(sound.Playing());

        sound.Play("\\Z_OVER.wav", PlayMode::Loop);
        sound.Play("\\Z_ite.wav", PlayMode::Once);  // unreadable: does nothing
        EXPECT_TRUE(sound.Playing());
        EXPECT_EQ(sound.Decoded(), 3u);
    }
    // Sound really came out.
    std::ifstream in(output, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t loud = 0;
    for (char b : bytes) loud += b != 0;
    EXPECT_GT(loud, 1000u);
}

}  // namespace
