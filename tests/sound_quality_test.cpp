// What makes the game's sounds pleasant to hear: voices without folded-back
// partials, loops that run on across their seam, and levels that suit each
// sound's part in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sound_mixer.h"
#include "sound/loudness.h"
#include "sound/music.h"
#include "power_db.h"
#include "wav_reader.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(ZELPHA_SOURCE_DIR) / "assets";
constexpr double kPi = 3.14159265358979323846;

constexpr std::size_t kFft = 8192;
constexpr double kBinHz = static_cast<double>(kSampleRate) / kFft;

// The strongest partial that is no harmonic of `f0`, in dB under the
// strongest of all.
double WorstFoldBack(const std::vector<double>& samples, double f0) {
    const std::vector<double> db = PowerDb(samples, samples.size() / 2 - kFft / 2, kFft);
    const double top = *std::max_element(db.begin(), db.end());
    double worst = -200;
    for (std::size_t k = 4; k < db.size(); ++k) {
        const double f = static_cast<double>(k) * kBinHz;
        const double harmonic = std::round(f / f0) * f0;
        if (std::abs(f - harmonic) > 8 * kBinHz) worst = std::max(worst, db[k] - top);
    }
    return worst;
}

Voice HeldNote(const std::string& wave, double pitch) {
    Voice v;
    v.wave = wave;
    v.volume = 1;
    v.attack = 5, v.decay = 1, v.sustain = 1, v.release = 5, v.gate = 1;
    v.notes = {{4, pitch, pitch}};
    return v;
}

}  // namespace

// A high note of every voice with edges: any partial above the Nyquist
// frequency would fold back to a pitch that is no harmonic of the note.
TEST(SoundQuality, HighNotesHaveNoFoldedBackPartials) {
    const double c7 = 96, f0 = 440 * std::pow(2.0, (c7 - 69) / 12);  // 2093 Hz: 6 partials fold back
    for (const char* wave : {"square", "pulse", "saw", "triangle", "sine"}) {
        SCOPED_TRACE(wave);
        const std::vector<double> note = RenderVoice(HeldNote(wave, c7), 60, false, 1.0);
        EXPECT_LT(WorstFoldBack(note, f0), -80);
    }
    // The same note drawn naively, a hard step each half cycle, fails the check.
    std::vector<double> naive(kSampleRate);
    for (std::size_t i = 0; i < naive.size(); ++i)
        naive[i] = std::fmod(static_cast<double>(i) * f0 / kSampleRate, 1.0) < 0.5 ? 1 : -1;
    EXPECT_GT(WorstFoldBack(naive, f0), -40);
}

// Noise takes its colour from its pitch: a low one keeps far from the treble.
TEST(SoundQuality, LowNoiseStaysInItsBand) {
    const double c4 = 60, f0 = 440 * std::pow(2.0, (c4 - 69) / 12);
    const std::vector<double> noise = RenderVoice(HeldNote("noise", c4), 60, false, 1.0);
    const std::vector<double> db = PowerDb(noise, noise.size() / 2 - kFft / 2, kFft);
    auto mean = [&](double from, double to) {
        double sum = 0;
        int n = 0;
        for (auto k = static_cast<std::size_t>(from / kBinHz); k * kBinHz < to; ++k, ++n) sum += std::pow(10.0, db[k] / 10);
        return 10 * std::log10(sum / n);
    };
    EXPECT_LT(mean(16 * f0, 10000), mean(f0 / 1.2, f0 * 1.2) - 40);
}

// A loop runs into its own start: no stretch of near silence and no step
// there, or every time round the music hiccups.
TEST(SoundQuality, LoopsRunOnAcrossTheirSeam) {
    for (const char* file : {"Z_OPEN.wav", "Z_OVER.wav", "Z_endin.wav"}) {
        SCOPED_TRACE(file);
        const std::vector<double> s = ReadWav(kAssets / file).Levels();
        ASSERT_GT(s.size(), static_cast<std::size_t>(kSampleRate));
        double power = 0, steepest = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            power += s[i] * s[i];
            if (i > 0) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        }
        const double rms = std::sqrt(power / static_cast<double>(s.size()));
        EXPECT_LE(std::abs(s.front() - s.back()), steepest) << "a step at the seam";
        // Half a second either side of the seam, in 5 ms blocks.
        const std::size_t block = kSampleRate / 200, half = kSampleRate / 2;
        int quiet = 0, longest = 0;
        for (std::size_t b = 0; b < 2 * half / block; ++b) {
            double sum = 0;
            for (std::size_t i = b * block; i < (b + 1) * block; ++i) {
                const double v = s[(s.size() - half + i) % s.size()];
                sum += v * v;
            }
            quiet = std::sqrt(sum / block) < 0.05 * rms ? quiet + 1 : 0;
            longest = std::max(longest, quiet);
        }
        EXPECT_LE(longest * 5, 10) << "ms of near silence at the seam";
    }
}

// The meter reads as a broadcast meter does, and each sound sits where its
// part puts it: the three tunes alike, the title sting with them, the stop
// a step under, and the hurt sound, heard 25 times a dive, quieter still.
TEST(SoundQuality, LoudnessFitsEachSoundsPart) {
    // A full-scale 997 Hz sine reads -3.01 LUFS by the meter's definition.
    std::vector<double> sine(3 * kSampleRate);
    for (std::size_t i = 0; i < sine.size(); ++i) sine[i] = std::sin(2 * kPi * 997 * static_cast<double>(i) / kSampleRate);
    EXPECT_NEAR(Loudness(sine, kSampleRate), -3.01, 0.05);
    for (double& v : sine) v *= 0.1;
    EXPECT_NEAR(Loudness(sine, kSampleRate), -23.01, 0.05);

    auto lufs = [](const char* file) { return Loudness(ReadWav(kAssets / file).Levels(), kSampleRate); };
    const double tunes[] = {lufs("Z_OPEN.wav"), lufs("Z_OVER.wav"), lufs("Z_endin.wav")};
    const auto [quietest, loudest] = std::minmax_element(std::begin(tunes), std::end(tunes));
    EXPECT_LE(*loudest - *quietest, 1.0) << "the tunes differ by more than 1 LU";
    for (double t : tunes) {
        EXPECT_GE(t, -18);
        EXPECT_LE(t, -14);
    }
    const double title = lufs("Z_open_s.wav"), stop = lufs("Z_stop.wav"), ouch = lufs("Z_ite.wav");
    EXPECT_NEAR(title, *quietest, 1.0);
    EXPECT_LE(stop, *quietest);
    EXPECT_GE(stop, *quietest - 3);
    EXPECT_LE(ouch, *quietest - 2) << "the hurt sound is not quieter than the music";
    EXPECT_GE(ouch, *quietest - 6) << "the hurt sound is lost";
}

// A diver held by a crab hears the hurt sound restarted every tick, each
// start fading out the last, as the desktop mixes it: the restarts must run
// together into a low rumble, not buzz at the tick rate. So its first tick
// is the low bump alone.
TEST(SoundQuality, AHurtSoundRestartedEveryTickIsALowRumble) {
    const std::vector<double> levels = ReadWav(kAssets / "Z_ite.wav").Levels();
    const auto ouch = std::make_shared<const std::vector<float>>(levels.begin(), levels.end());
    constexpr int kRate = 44100;
    SoundMixer mixer(kRate);
    std::vector<double> out;
    std::vector<float> tick(kRate / 50);
    for (int t = 0; t < 60; ++t) {
        mixer.Play(ouch, false);
        mixer.Render(tick.data(), tick.size());
        out.insert(out.end(), tick.begin(), tick.end());
    }
    const std::size_t n = 16384;
    const std::vector<double> db = PowerDb(out, out.size() / 2 - n / 2, n);
    double low = 0, high = 0;
    for (std::size_t k = 1; k < db.size(); ++k) (k * kRate / n < 400 ? low : high) += std::pow(10.0, db[k] / 10);
    EXPECT_LT(10 * std::log10(high / low), -30) << "dB above 400 Hz against below";
}
