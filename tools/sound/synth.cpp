#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sound/music.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Beats(const Voice& v) {
    double sum = 0;
    for (const Voice::Note& n : v.notes) sum += n.beats;
    return sum;
}

// One cycle of the wave at phase p in [0, 1).
double Wave(const std::string& wave, double p, std::uint32_t& noise, double& held, double& lastP) {
    if (wave == "square") return p < 0.5 ? 0.8 : -0.8;
    if (wave == "pulse") return p < 0.25 ? 0.8 : -0.8;
    if (wave == "triangle") return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    if (wave == "sine") return std::sin(2 * kPi * p);
    if (wave == "saw") return 2 * p - 1;
    // Noise: a new random level each half cycle, so the pitch sets its colour.
    if (std::fmod(p, 0.5) < std::fmod(lastP, 0.5) || p < lastP) {
        noise = noise * 1664525u + 1013904223u;
        held = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    }
    lastP = p;
    return held;
}

double Envelope(const Voice& v, double t, double held) {
    const double a = v.attack / 1000, d = v.decay / 1000, r = v.release / 1000;
    auto level = [&](double u) {
        if (u < a) return u / a;
        if (u < a + d) return 1 - (1 - v.sustain) * (u - a) / d;
        return v.sustain;
    };
    if (t < held) return level(t);
    const double after = t - held;
    return after < r ? level(held) * (1 - after / r) : 0.0;
}

// Adds one voice into `mix`; a looping score wraps what runs past its end.
void Render(const Voice& v, double secondsPerBeat, bool loop, std::vector<double>& mix) {
    std::vector<double> out(mix.size(), 0.0);
    std::uint32_t noise = 12345;
    double held = 0, lastP = 0;
    double start = 0;
    for (const Voice::Note& n : v.notes) {
        const double length = n.beats * secondsPerBeat;
        if (n.from >= 0) {
            const double hold = length * v.gate;
            const double total = hold + v.release / 1000;
            const long first = std::lround(start * kSampleRate);
            const long count = std::lround(total * kSampleRate);
            double phase = 0;
            for (long i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                const double glide = std::min(1.0, t / std::max(hold, 1e-6));
                double pitch = n.from + (n.to - n.from) * glide;
                if (v.vibrato > 0) pitch += v.vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4);
                const double freq = 440.0 * std::pow(2.0, (pitch - 69) / 12);
                const double s = Wave(v.wave, phase, noise, held, lastP) * Envelope(v, t, hold) * v.volume;
                phase += freq / kSampleRate;
                phase -= std::floor(phase);
                long at = first + i;
                if (loop) at %= static_cast<long>(out.size());
                if (at < static_cast<long>(out.size())) out[at] += s;
            }
        }
        start += length;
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
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += out[i];
}

// Takes out DC, which only wastes headroom and thumps when a sound starts or
// is cut off: a one-pole high-pass at 20 Hz (pulse waves and slides carry
// offsets of their own). A loop is run round twice, like its low-pass filters,
// so the filter's state at its start is the state at its end.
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

std::vector<double> Synthesise(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    double beats = 0, release = 0;
    for (const Voice& v : score.voices) {
        if (score.loop && beats > 0 && std::abs(Beats(v) - beats) > 1e-9) {
            throw std::runtime_error(score.file + ": the voices of a loop must be equally long");
        }
        beats = std::max(beats, Beats(v));
        release = std::max(release, v.release / 1000);
    }
    const double seconds = beats * secondsPerBeat + (score.loop ? 0 : release + 0.01);
    std::vector<double> mix(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
    for (const Voice& v : score.voices) Render(v, secondsPerBeat, score.loop, mix);
    BlockDc(mix, score.loop);

    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (double& s : mix) s *= kPeak / peak;
    if (!score.loop) {
        // A few milliseconds of fade at both ends, so a cut-off never clicks.
        const std::size_t fade = kSampleRate / 200;
        for (std::size_t i = 0; i < fade && i < mix.size(); ++i) {
            const double g = static_cast<double>(i) / fade;
            mix[i] *= g;
            mix[mix.size() - 1 - i] *= g;
        }
    }
    return mix;
}

std::string WavBytes(const std::vector<double>& samples) {
    std::ostringstream out;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.put(static_cast<char>(v)); out.put(static_cast<char>(v >> 8)); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(kSampleRate); u32(kSampleRate * 2); u16(2); u16(16);
    out << "data";
    u32(bytes);
    for (double s : samples) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out.str();
}

void MakeSounds(const std::filesystem::path& music, const std::filesystem::path& out) {
    std::vector<std::filesystem::path> scores;
    for (const auto& entry : std::filesystem::directory_iterator(music))
        if (entry.path().extension() == ".txt") scores.push_back(entry.path());
    std::sort(scores.begin(), scores.end());
    for (const auto& file : scores) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const Score score = ParseScore(text.str(), file.string());
        std::ofstream wav(out / score.file, std::ios::binary);
        wav << WavBytes(Synthesise(score));
        if (!wav) throw std::runtime_error("cannot write " + (out / score.file).string());
    }
}
