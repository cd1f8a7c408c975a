#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <stdexcept>

#include "sound/loudness.h"
#include "sound/music.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNyquist = kSampleRate / 2.0;
// Partials fade out between these two frequencies: none reaches the Nyquist
// frequency, so nothing folds back, and a slide or a vibrato moves a partial
// across the edge gently instead of switching it on and off.
constexpr double kFullBand = 0.82 * kNyquist, kBandEdge = 0.95 * kNyquist;
constexpr int kMaxPartial = 1024;

// A wave with edges as the sum of its harmonics, each kept only while it
// lies below the band edge: a band-limited square, pulse, saw or triangle.
class Oscillator {
public:
    explicit Oscillator(const Voice& v) {
        for (int k = 1; k < kMaxPartial; ++k) {
            const double w = 2 * kPi * k;
            double& c = cosine_[k];
            double& s = sine_[k];
            if (v.wave == "sine") {
                s = k == 1 ? 1 : 0;
            } else if (v.wave == "square" || v.wave == "pulse") {
                // High for the first `width` of the cycle, low after: +-0.8.
                const double width = v.wave == "square" ? 0.5 : v.width;
                c = 0.8 * 2 / (kPi * k) * std::sin(w * width);
                s = 0.8 * 2 / (kPi * k) * (1 - std::cos(w * width));
            } else if (v.wave == "saw") {
                s = -2 / (kPi * k);
            } else if (v.wave == "triangle") {
                c = k % 2 ? -8 / (kPi * kPi * k * k) : 0;
            } else {
                throw std::runtime_error("no wave " + v.wave);
            }
        }
    }

    // The wave at phase p in [0, 1) for a fundamental of `freq` Hz.
    double operator()(double p, double freq) const {
        const double c1 = std::cos(2 * kPi * p), s1 = std::sin(2 * kPi * p);
        double c = c1, s = s1, sum = 0;
        for (int k = 1; k < kMaxPartial && k * freq < kBandEdge; ++k) {
            const double f = k * freq;
            const double keep = f <= kFullBand ? 1 : 0.5 + 0.5 * std::cos(kPi * (f - kFullBand) / (kBandEdge - kFullBand));
            sum += keep * (cosine_[k] * c + sine_[k] * s);
            const double next = c * c1 - s * s1;
            s = s * c1 + c * s1;
            c = next;
        }
        return sum;
    }

private:
    std::array<double, kMaxPartial> cosine_{}, sine_{};
};

// White noise through a band-pass at the note's pitch: a high note hisses,
// a low one rumbles, and little lies far outside the band it is meant to
// have (two state-variable stages, 12 dB an octave on each side; they stay
// stable right up to the Nyquist frequency).
class Noise {
public:
    double operator()(double freq) {
        state_ = state_ * 1664525u + 1013904223u;
        const double white = static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        const double fc = std::min(freq, 0.45 * kSampleRate);
        const double g = std::tan(kPi * fc / kSampleRate);
        // Even power at any pitch: a narrow low band would otherwise be faint.
        const double evenPower = std::min(std::sqrt(kNyquist / (kPi / 2 * fc * kDamping)), 8.0);
        return first_(second_(white, g), g) * evenPower;
    }

private:
    static constexpr double kDamping = 1 / 1.2;  // 1 / Q
    struct BandPass {
        double ic1 = 0, ic2 = 0;
        double operator()(double in, double g) {
            const double a1 = 1 / (1 + g * (g + kDamping)), a2 = g * a1, a3 = g * a2;
            const double v3 = in - ic2;
            const double v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
            ic1 = 2 * v1 - ic1;
            ic2 = 2 * v2 - ic2;
            return kDamping * v1;  // unity gain at the centre
        }
    };
    std::uint32_t state_ = 12345;
    BandPass first_, second_;
};

// A note's level at t seconds into it, when it sounds for `length` seconds:
// a rounded attack, a straight decay to the sustain level, and a rounded
// release that reaches silence exactly as the note ends, so no note clicks
// at either edge.
double Envelope(const Voice& v, double t, double length) {
    const double a = std::max(v.attack / 1000, 0.003), d = std::max(v.decay / 1000, 0.001);
    const double r = std::min(std::max(v.release / 1000, 0.005), length / 2);
    double level = v.sustain;
    if (t < a) level = 0.5 - 0.5 * std::cos(kPi * t / a);
    else if (t < a + d) level = 1 - (1 - v.sustain) * (t - a) / d;
    const double fromEnd = length - t;
    if (fromEnd < r) level *= 0.5 - 0.5 * std::cos(kPi * std::max(fromEnd, 0.0) / r);
    return level;
}

// Adds one voice into `out`; a looping score wraps what runs past its end.
void Render(const Voice& v, double secondsPerBeat, bool loop, std::vector<double>& out) {
    const bool noisy = v.wave == "noise";
    const Oscillator wave = noisy ? Oscillator(Voice{}) : Oscillator(v);
    Noise noise;
    double start = 0;
    for (const Voice::Note& n : v.notes) {
        const double length = n.beats * secondsPerBeat;
        if (n.from >= 0) {
            // A gate over 1 ties the note into the next one's time.
            const double sounding = length * v.gate;
            const long first = std::lround(start * kSampleRate);
            const long count = std::lround(sounding * kSampleRate);
            double phase = 0;
            for (long i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                double pitch = n.from + (n.to - n.from) * std::min(1.0, t / sounding);
                if (v.vibrato > 0) pitch += v.vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4);
                const double freq = 440.0 * std::pow(2.0, (pitch - 69) / 12);
                const double s = (noisy ? noise(freq) : wave(phase, freq)) * Envelope(v, t, sounding) * v.volume;
                phase += freq / kSampleRate;
                phase -= std::floor(phase);
                long at = first + i;
                if (loop) at %= static_cast<long>(out.size());
                else if (at >= static_cast<long>(out.size())) break;
                out[at] += s;
            }
        }
        start += length;
        // A one-shot's notes past its end would be made for nothing.
        if (!loop && std::lround(start * kSampleRate) >= static_cast<long>(out.size())) break;
    }
    if (v.cutoff > 0) {
        // One-pole low-pass; a loop runs it twice so its state at the start
        // is the state at the end, and the seam stays smooth.
        const double k = 1 - std::exp(-2 * kPi * v.cutoff / kSampleRate);
        double y = 0;
        std::vector<double> filtered(out.size());
        for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
            for (std::size_t i = 0; i < out.size(); ++i) filtered[i] = y += k * (out[i] - y);
        out = filtered;
    }
}

// Takes out DC, which only wastes headroom and thumps when a sound starts or
// is cut off: a one-pole high-pass at 20 Hz. A loop is run round twice, like
// its low-pass filters, so the filter's state at its start is the state at
// its end.
void BlockDc(std::vector<double>& samples, bool loop) {
    const double r = std::exp(-2 * kPi * 20.0 / kSampleRate);
    std::vector<double> out(samples.size());
    double lastIn = 0, lastOut = 0;
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
        for (std::size_t i = 0; i < samples.size(); ++i) {
            out[i] = lastOut = samples[i] - lastIn + r * lastOut;
            lastIn = samples[i];
        }
    samples = out;
}

}  // namespace

double SynthesisWork(const Score& score) {
    constexpr double kRestOfSample = 16;  // envelope, pitch, noise: in partials' worth
    const double secondsPerBeat = 60.0 / score.tempo, seconds = SoundSeconds(score);
    double work = 0;
    for (const Voice& v : score.voices) {
        double start = 0;
        for (const Voice::Note& n : v.notes) {
            const double length = n.beats * secondsPerBeat;
            if (n.from >= 0) {
                const double until = start + length * v.gate;
                const double sounding = (score.loop ? until : std::min(until, seconds)) - std::min(start, seconds);
                const double lowest = 440.0 * std::pow(2.0, (std::min(n.from, n.to) - v.vibrato - 69) / 12);
                const double partials = v.wave == "noise" ? 0 : std::min<double>(kMaxPartial, kBandEdge / lowest);
                work += sounding * (partials + kRestOfSample);
            }
            start += length;
        }
    }
    return work;
}

std::vector<double> RenderVoice(const Voice& voice, double tempo, bool loop, double seconds) {
    std::vector<double> out(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
    Render(voice, 60.0 / tempo, loop, out);
    return out;
}

std::vector<double> Synthesise(const Score& score) {
    const double seconds = SoundSeconds(score);
    std::vector<double> mix(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
    for (const Voice& v : score.voices) {
        const std::vector<double> voice = RenderVoice(v, score.tempo, score.loop, seconds);
        for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += voice[i];
    }
    BlockDc(mix, score.loop);
    if (!score.loop) {
        // A few milliseconds of fade at both ends, so a cut-off never clicks.
        const std::size_t fade = kSampleRate / 200;
        for (std::size_t i = 0; i < fade && i < mix.size(); ++i) {
            const double g = static_cast<double>(i) / fade;
            mix[i] *= g;
            mix[mix.size() - 1 - i] *= g;
        }
    }

    const double gain = std::pow(10.0, (score.loudness - Loudness(mix, kSampleRate)) / 20);
    double peak = 0;
    for (double& s : mix) peak = std::max(peak, std::abs(s *= gain));
    if (peak > kMaxPeak) {
        throw std::runtime_error(score.file + ": would peak at " + std::to_string(20 * std::log10(peak)) +
                                 " dBFS at its loudness; lower the loudness or tame the loudest voice");
    }
    return mix;
}

std::string WavBytes(const std::vector<double>& samples) {
    std::string out;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<char>(v)); out.push_back(static_cast<char>(v >> 8)); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + bytes);
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(kSampleRate); u32(kSampleRate * 2); u16(2); u16(16);
    out += "data";
    u32(bytes);
    for (double s : samples) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}
