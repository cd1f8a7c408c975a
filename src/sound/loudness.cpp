/*
 * Measures how loud a sound is by filtering it, taking the mean square of overlapping blocks and
 * averaging the blocks that pass two gates. The second gate depends on the result of the first, so
 * the block values are kept and averaged twice.
 */
#include "sound/loudness.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values move first; x1 or y1 written earlier would be lost before x2 or y2 took
        // it.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, designed for any rate from their analog
// prototypes: a high shelf of about +4 dB above 1.7 kHz (the head), then a
// high-pass near 38 Hz.
std::vector<double> KWeighted(const std::vector<double>& in, int rate) {
    const double fs = rate;
    double k = std::tan(kPi * 1681.974450955533 / fs);
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    const double q = 0.7071752369554196;
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(kPi * 38.13547087602444 / fs);
    const double qh = 0.5003270373238773;
    a0 = 1 + k / qh + k * k;
    Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / qh + k * k) / a0};
    std::vector<double> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = highPass(shelf(in[i]));
    return out;
}

// The logarithm of 0 is minus infinity, so silence gets a finite -200.
double Lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200; }

}  // namespace

double Loudness(const std::vector<double>& samples, int rate) {
    const std::vector<double> z = KWeighted(samples, rate);
    // At 22,050 Hz a block is 8,820 samples and a step 2,205, so neighbours share three quarters
    // of their samples.
    const std::size_t block = static_cast<std::size_t>(rate) * 4 / 10, step = block / 4;
    if (z.empty()) return -200;
    if (z.size() < block) {
        double sum = 0;
        for (double v : z) sum += v * v;
        return Lufs(sum / static_cast<double>(z.size()));
    }
    std::vector<double> blocks;
    for (std::size_t at = 0; at + block <= z.size(); at += step) {
        double sum = 0;
        for (std::size_t i = at; i < at + block; ++i) sum += z[i] * z[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    auto gatedMean = [&](double floor) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (Lufs(b) > floor) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-70);
    // If no block passes -70, absolute is 0 and this floor becomes -210. Every block then counts,
    // and the result still stays at -70 or below.
    return Lufs(gatedMean(Lufs(absolute) - 10));
}
