#include "platform/sdl/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Rows of the filter between two input frames; a position between rows
// takes a straight line between them, which is within -100 dB of exact.
constexpr int kPhases = 1024;
constexpr double kStopDb = 100;

double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 50; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
        if (term < 1e-12 * sum) break;
    }
    return sum;
}

// From 1 down to 0 over a cut's fade, rounded at both ends.
float FadeGain(int frame) {
    return static_cast<float>(0.5 + 0.5 * std::cos(kPi * (frame + 1) / (SoundMixer::kFadeFrames + 1)));
}

}  // namespace

SoundMixer::SoundMixer(int deviceRate)
    : deviceRate_(deviceRate), kernel_((kPhases + 1) * 2 * kTaps), history_(4 * kTaps, 0.0f) {
    // A Kaiser-windowed sinc whose stop band begins at the lower rate's
    // Nyquist frequency: nothing of the files folds back or mirrors above
    // their band, whichever way the rate changes.
    const int n = 2 * kTaps;
    const double transition = (kStopDb - 7.95) / (14.36 * n);  // in cycles per input frame
    const double edge = 0.5 * std::min(1.0, static_cast<double>(deviceRate) / kRate);
    const double cutoff = edge - transition / 2;
    const double beta = 0.1102 * (kStopDb - 8.7);
    for (int p = 0; p <= kPhases; ++p) {
        float* row = &kernel_[static_cast<std::size_t>(p) * n];
        double sum = 0;
        for (int j = 0; j < n; ++j) {
            // From input frame j of the history to the output's position.
            const double u = kTaps - 1 + static_cast<double>(p) / kPhases - j;
            const double r = u / kTaps;
            const double window = std::abs(r) >= 1 ? 0 : BesselI0(beta * std::sqrt(1 - r * r)) / BesselI0(beta);
            const double x = 2 * cutoff * u;
            const double sinc = x == 0 ? 1 : std::sin(kPi * x) / (kPi * x);
            const double h = 2 * cutoff * sinc * window;
            row[j] = static_cast<float>(h);
            sum += h;
        }
        // Every position passes a constant level unchanged.
        for (int j = 0; j < n; ++j) row[j] = static_cast<float>(row[j] / sum);
    }
    fading_.reserve(8);
}

void SoundMixer::CutCurrent() {
    // A sound not yet heard goes without a fade: there is nothing to soften.
    if (current_.samples && current_.at > 0) {
        current_.fade = 0;
        fading_.push_back(std::move(current_));
    }
    current_ = Voice{};
}

void SoundMixer::Play(Samples sound, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    CutCurrent();
    if (sound && !sound->empty()) current_ = Voice{std::move(sound), 0, loop, -1};
}

void SoundMixer::Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    CutCurrent();
}

bool SoundMixer::Playing() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return current_.samples != nullptr;
}

bool SoundMixer::Sounding() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return current_.samples || !fading_.empty() || quiet_ < 2 * kTaps;
}

float SoundMixer::NextInput() {
    // One frame of a voice; false once it has ended.
    auto step = [](Voice& v, float gain, float& sum) {
        sum += gain * (*v.samples)[v.at];
        if (++v.at < v.samples->size()) return true;
        v.at = 0;
        return v.loop;
    };
    float sum = 0;
    if (current_.samples && !step(current_, 1.0f, sum)) current_ = Voice{};
    for (std::size_t i = 0; i < fading_.size();) {
        Voice& v = fading_[i];
        if (step(v, FadeGain(v.fade), sum) && ++v.fade < kFadeFrames) {
            ++i;
        } else {
            fading_.erase(fading_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return sum;
}

void SoundMixer::Render(float* out, std::size_t frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int n = 2 * kTaps;
    for (std::size_t f = 0; f < frames; ++f) {
        if (quiet_ >= n && !current_.samples && fading_.empty()) {
            // Silence in, silence out: the history is all zeros.
            out[f] = 0;
        } else {
            const long long at = static_cast<long long>(phase_) * kPhases;
            const long row = static_cast<long>(at / deviceRate_);
            const float part = static_cast<float>(at % deviceRate_) / static_cast<float>(deviceRate_);
            const float* a = &kernel_[static_cast<std::size_t>(row) * n];
            const float* x = &history_[head_];
            float sumA = 0;
            for (int j = 0; j < n; ++j) sumA += x[j] * a[j];
            // On a row (always, at twice the files' rate) the next one is not needed.
            float sumB = sumA;
            if (part != 0) {
                const float* b = a + n;
                sumB = 0;
                for (int j = 0; j < n; ++j) sumB += x[j] * b[j];
            }
            out[f] = sumA + part * (sumB - sumA);
        }
        phase_ += kRate;
        while (phase_ >= deviceRate_) {
            phase_ -= deviceRate_;
            const float s = NextInput();
            quiet_ = s == 0 ? std::min(quiet_ + 1, n) : 0;
            history_[head_] = history_[head_ + n] = s;
            head_ = (head_ + 1) % static_cast<std::size_t>(n);
        }
    }
}
