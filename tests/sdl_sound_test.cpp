#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_sound.h"
#include "window_support.h"

namespace fs = std::filesystem;

namespace {

// A mono sound at the game's rate: its format's tag (1 PCM, 3 floats), bits
// a sample and the samples' bytes.
void WriteWaveData(const fs::path& file, std::uint16_t tag, std::uint16_t bits, const std::string& data) {
    const std::uint32_t rate = 22050, size = static_cast<std::uint32_t>(data.size());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + size);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(tag);
    u16(1);
    u32(rate);
    u32(rate * bits / 8);
    u16(bits / 8);
    u16(bits);
    out.write("data", 4);
    u32(size);
    out << data;
}

// A 16-bit mono sound of our own at the game's rate, `seconds` long.
void WriteWave(const fs::path& file, double seconds, const std::function<std::int16_t(std::uint32_t)>& sample) {
    std::string data;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(seconds * 22050); ++i) {
        const auto v = static_cast<std::uint16_t>(sample(i));
        data += static_cast<char>(v & 0xFF);
        data += static_cast<char>(v >> 8);
    }
    WriteWaveData(file, 1, 16, data);
}

// A square wave.
void WriteBeep(const fs::path& file, double seconds) {
    WriteWave(file, seconds, [](std::uint32_t i) { return static_cast<std::int16_t>((i / 25) % 2 ? 8000 : -8000); });
}

// A loud low sine, a whole number of cycles a second.
void WriteSine(const fs::path& file, double seconds, double hz) {
    WriteWave(file, seconds, [hz](std::uint32_t i) {
        return static_cast<std::int16_t>(std::lround(26000 * std::sin(2 * 3.14159265358979323846 * hz * i / 22050)));
    });
}

std::vector<double> ReadOutput(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<double> out;
    std::int16_t v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) out.push_back(v / 32768.0);
    return out;
}

// The sound just started, held for as the loop holds the game for the stop
// sting: whether it stopped playing within its hold (a generous second more
// for a loaded machine).
bool HeldToItsEnd(SdlSound& sound) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(sound.HoldSeconds() + 1);
    while (sound.StillPlays() && std::chrono::steady_clock::now() < end) SDL_Delay(5);
    return sound.HoldSeconds() > 0.2 && !sound.Playing();
}
bool PlaysToItsEnd(SdlSound& sound, const char* name) {
    sound.Play(name, PlayMode::Wait);
    return HeldToItsEnd(sound);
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
    // The device writes into the returned file; a loop and a waiting
    // sound lie in the current directory.
    fs::path TwoBeepsToDisk() {
        const fs::path output = root / "mixed.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        WriteBeep(cwd / "Z_OVER.wav", 0.2);
        WriteBeep(cwd / "Z_stop.wav", 0.25);
        return output;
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

    EXPECT_EQ(sound.HoldSeconds(), 0);
    // Silence, but the same hold as with sound: the sound's length.
    sound.Play("\\Z_stop.wav", PlayMode::Wait);
    EXPECT_NEAR(sound.HoldSeconds(), 0.3, 0.001);
    EXPECT_TRUE(sound.StillPlays());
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
    const fs::path output = TwoBeepsToDisk();
    std::ofstream(cwd / "Z_ite.wav") << "not a wave";
    {
        SdlSound sound(assets);
        ASSERT_TRUE(sound.HasDevice());

        sound.Play("\\Z_OVER.wav", PlayMode::Loop);
        EXPECT_TRUE(sound.Playing());
        // The sting cuts off the loop and plays to its end, within its hold:
        // had the loop gone on, the channel would still sound.
        EXPECT_TRUE(PlaysToItsEnd(sound, "\\Z_stop.wav"));

        sound.Play("\\Z_OVER.wav", PlayMode::Loop);
        sound.Play("\\Z_ite.wav", PlayMode::Once);  // unreadable: does nothing
        EXPECT_TRUE(sound.Playing());
        EXPECT_EQ(sound.Decoded(), 3u);
    }
    // Sound really came out.
    const std::vector<double> out = ReadOutput(output);
    EXPECT_GT(std::count_if(out.begin(), out.end(), [](double v) { return v != 0; }), 500);
}

// A sound of floats may hold NaN or infinities, which would reach the
// device as full-scale clicks: such a file in the working folder is no
// sound of ours, refused with one line, and ours plays in its place.
TEST_F(SoundTest, AFileOfFloatsThatAreNoNumbersIsRefused) {
    const fs::path output = root / "mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    std::string data;
    for (int i = 0; i < 22050; ++i) {
        const float kept[] = {std::nanf(""), INFINITY, -INFINITY};
        const float v = i % 7 == 0 ? kept[i / 7 % 3] : 0.1f * std::sin(i * 0.05f);
        data.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    WriteWaveData(cwd / "Z_OVER.wav", 3, 32, data);
    WriteSine(assets / "Z_OVER.wav", 0.5, 110);
    testing::internal::CaptureStderr();
    {
        SdlSound sound(assets);
        ASSERT_TRUE(sound.HasDevice());
        EXPECT_EQ(sound.Play("\\Z_OVER.wav", PlayMode::Wait), assets / "Z_OVER.wav");
        EXPECT_TRUE(HeldToItsEnd(sound));
    }
    // The disk driver says its own lines too.
    std::string said = testing::internal::GetCapturedStderr(), ours;
    for (std::size_t at = said.find("zelpha: "); at != std::string::npos; at = said.find("zelpha: ", at + 1)) {
        ours += said.substr(at, said.find('\n', at) + 1 - at);
    }
    EXPECT_EQ(std::count(ours.begin(), ours.end(), '\n'), 1) << said;
    EXPECT_NE(ours.find((cwd / "Z_OVER.wav").string()), std::string::npos) << said;
    const std::vector<double> out = ReadOutput(output);
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](double v) { return std::abs(v) > 0.9; }), 0);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.7) << "ours came out at its level";
}

// What the device gets when loud sounds are cut off a tick apart, as the
// hurt sound is in a long contact, and when the game ends with one playing:
// no step steeper than the sounds' own, where a hard cut would step by up to
// twice their level.
TEST_F(SoundTest, CutsAndTheEndFadeOnTheDevice) {
    const fs::path output = root / "mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    WriteSine(cwd / "Z_OVER.wav", 1, 110);
    WriteSine(cwd / "Z_ite.wav", 1, 165);
    {
        SdlSound sound(assets);
        ASSERT_TRUE(sound.HasDevice());
        sound.Play("\\Z_OVER.wav", PlayMode::Loop);
        for (int tick = 0; tick < 25; ++tick) {
            SDL_Delay(20);
            sound.Play(tick % 5 == 4 ? "\\Z_OVER.wav" : "\\Z_ite.wav", PlayMode::Once);
        }
        // Half a second out before the end, however late a loaded machine
        // lets the device's thread write it (and its file buffer, 8 KB).
        ASSERT_TRUE(wintest::WaitFor(
            "half a second of output", [&] { return fs::exists(output) ? fs::file_size(output) : 0; },
            [](std::uintmax_t bytes) { return bytes > 2u * 44100 + 8192; }, 30));
    }
    const std::vector<double> out = ReadOutput(output);  // 16-bit stereo at 44,100 Hz: the disk driver takes what is asked
    ASSERT_GT(out.size(), 2u * 44100 / 2);
    double steepest = std::abs(out.back());  // the device stops after the last sample
    for (std::size_t i = 2; i < out.size(); ++i) steepest = std::max(steepest, std::abs(out[i] - out[i - 2]));
    // Both sines at their steepest at once, as while one fades out; the
    // fade itself takes a little more.
    const double own = 26000 / 32768.0 * 2 * 3.14159265358979323846 * (110 + 165) / 44100;
    EXPECT_LE(steepest, 1.5 * own);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.7) << "the sounds came out at their level";
}

// Muted, every request plays, cuts and waits exactly as before; only what
// comes out is silence, but for the few milliseconds' ramp down should the
// first sound start before the device's next buffer.
TEST_F(SoundTest, MutedTheSameRequestsPlayAndWaitInSilence) {
    const fs::path output = TwoBeepsToDisk();
    {
        SdlSound sound(assets);
        ASSERT_TRUE(sound.HasDevice());
        sound.SetMuted(true);
        EXPECT_EQ(sound.Play("\\Z_OVER.wav", PlayMode::Loop), cwd / "Z_OVER.wav");
        EXPECT_TRUE(sound.Playing());
        EXPECT_TRUE(PlaysToItsEnd(sound, "\\Z_stop.wav"));
    }
    std::ifstream in(output, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(bytes.size(), 10'000u);  // the device ran all along
    const auto loud = static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), [](char b) { return b != 0; }));
    EXPECT_LE(loud, 44100 / 200 * 4u) << "more than 5 ms of sound came out while muted";
}

}  // namespace
