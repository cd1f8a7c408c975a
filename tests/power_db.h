#pragma once
// Power by frequency, in dB, for the sound tests.
#include <cmath>
#include <complex>
#include <cstddef>
#include <utility>
#include <vector>

inline constexpr double kPowerPi = 3.14159265358979323846;

// Power in dB by frequency of `n` samples (a power of two) from `at`, under a
// Blackman-Harris window, whose side lobes lie below -92 dB.
inline std::vector<double> PowerDb(const std::vector<double>& x, std::size_t at, std::size_t n) {
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double u = 2 * kPowerPi * static_cast<double>(i) / static_cast<double>(n - 1);
        const double w = 0.35875 - 0.48829 * std::cos(u) + 0.14128 * std::cos(2 * u) - 0.01168 * std::cos(3 * u);
        a[i] = x[at + i] * w;
    }
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * kPowerPi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::vector<double> db(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) db[k] = 10 * std::log10(std::norm(a[k]) + 1e-30);
    return db;
}
