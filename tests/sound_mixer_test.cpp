// The desktop's mixer: a cut fades instead of stepping, one sound plays once
// the fade is over, and the game's 22,050 Hz sounds reach the device's rate
// without images above their band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/sdl/sound_mixer.h"
#include "power_db.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A sine at the game's rate; a whole number of cycles a second loops seamlessly.
SoundMixer::Samples Sine(double hz, double level, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * SoundMixer::kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(level * std::sin(2 * kPi * hz * static_cast<double>(i) / SoundMixer::kRate));
    return std::make_shared<const std::vector<float>>(std::move(s));
}

void Render(SoundMixer& m, std::vector<double>& out, std::size_t frames) {
    std::vector<float> block(frames);
    m.Render(block.data(), frames);
    out.insert(out.end(), block.begin(), block.end());
}

double LargestStep(const std::vector<double>& x, std::size_t from = 0) {
    double step = 0;
    for (std::size_t i = from + 1; i < x.size(); ++i) step = std::max(step, std::abs(x[i] - x[i - 1]));
    return step;
}

TEST(SoundMixer, ACutFadesTheOldSoundOutAndThenOnlyTheNewOneSounds) {
    for (int rate : {44100, 48000}) {
        SCOPED_TRACE(rate);
        // Two loud low loops: cut off hard, a cut would step by up to 1.6.
        const SoundMixer::Samples low = Sine(110, 0.8, 1), high = Sine(165, 0.8, 1), never = Sine(440, 0.8, 1);
        // Both sines at their steepest at once, as while one fades out; the
        // fade itself, and two fades at once, take a little more.
        const double own = 0.8 * 2 * kPi * (110 + 165) / rate;
        SoundMixer mixer(rate), alone(rate);
        std::vector<double> out, reference;
        mixer.Play(low, true);
        alone.Play(low, true);
        // Cuts a tick apart, and one a fraction of a buffer after the last.
        const std::size_t gaps[] = {1024, 882, 882, 882, 1000, 441, 37};
        bool toHigh = true;
        for (std::size_t gap : gaps) {
            Render(mixer, out, gap);
            Render(alone, reference, gap);
            mixer.Play(toHigh ? high : low, true);
            alone.Play(toHigh ? high : low, true);
            toHigh = !toHigh;
        }
        // A request cut off before the device took a frame of it is never heard.
        mixer.Play(never, false);
        mixer.Play(high, true);
        alone.Play(high, true);
        Render(mixer, out, 4000);
        Render(alone, reference, 4000);
        EXPECT_LE(LargestStep(out), 1.5 * own);
        for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], reference[i], 1e-6) << "frame " << i;

        // After the fade and the filter's reach, the new sound alone: as if it
        // had been the only one.
        SoundMixer fresh(rate);
        std::vector<double> only;
        Render(fresh, only, out.size() - 4000);
        fresh.Play(high, true);
        Render(fresh, only, 4000);
        const std::size_t settled = out.size() - 4000 +
            (SoundMixer::kFadeFrames + 2 * SoundMixer::kTaps) * static_cast<std::size_t>(rate) / SoundMixer::kRate + 2;
        for (std::size_t i = settled; i < out.size(); ++i) ASSERT_NEAR(out[i], only[i], 1e-5) << "frame " << i;

        // Stopped, it fades out too, and falls silent.
        EXPECT_TRUE(mixer.Playing());
        mixer.Stop();
        EXPECT_FALSE(mixer.Playing());
        EXPECT_TRUE(mixer.Sounding());
        const std::size_t stopped = out.size();
        Render(mixer, out, 1000);
        EXPECT_LE(LargestStep(out, stopped - 1), 1.5 * own);
        EXPECT_FALSE(mixer.Sounding());
        EXPECT_EQ(out.back(), 0.0);
    }
}

TEST(SoundMixer, OnceEndsAndLeavesNoImagesAboveTheFilesBand) {
    for (int rate : {44100, 48000}) {
        SCOPED_TRACE(rate);
        // Near the top of the files' band, where a simple converter leaves
        // its strongest image (at 22,050 - 9,000 Hz on a 44,100 Hz device).
        SoundMixer mixer(rate);
        mixer.Play(Sine(9000, 0.5, 0.5), false);
        std::vector<double> out;
        Render(mixer, out, static_cast<std::size_t>(rate) * 6 / 10);
        EXPECT_FALSE(mixer.Playing());
        const std::size_t n = 8192;
        const std::vector<double> db = PowerDb(out, out.size() / 2 - n, n);
        const double bin = static_cast<double>(rate) / n;
        const double tone = db[static_cast<std::size_t>(9000 / bin)];
        double image = -300;
        for (auto k = static_cast<std::size_t>(11000 / bin); k * bin < 20000; ++k) image = std::max(image, db[k]);
        // The tone stands at -6 dBFS; the image must stay under -80 dBFS.
        EXPECT_LT(image - tone, -80) << "an image above 11 kHz";
    }
}

}  // namespace
