// The sounds' score parser, as the page runs it on a score from its data.
// What it takes must lie within the limits; the cheaper of those are made
// into sounds (the rest is the same code running longer), which must be a
// WAV file of the score's length with every sample finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "sound/music.h"

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Score score;
    try {
        score = ParseScore(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    } catch (const std::runtime_error&) {
        return 0;  // a refused score is the expected answer to most inputs
    }
    const double seconds = SoundSeconds(score), work = SynthesisWork(score);
    Require(seconds >= 0.01 && seconds <= kMaxSoundSeconds && work <= kMaxSynthesisWork);
    Require(score.voices.size() <= kMaxVoices);
    if (work > kMaxSynthesisWork / 40) return 0;
    std::vector<double> samples;
    try {
        samples = Synthesise(score);
    } catch (const std::runtime_error&) {
        return 0;  // too loud a peak at its loudness: the tool says so
    }
    Require(samples.size() == static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
    for (double s : samples) Require(std::isfinite(s));
    Require(WavBytes(samples).size() == 44 + 2 * samples.size());
    return 0;
}
