#pragma once
#include <cstdint>

// The game's one source of chance: reals in [0, 1) from a fixed start,
// never reseeded, so every program start replays the same sequence.
// SplitMix64, with the top 53 bits scaled into a double: integer-only, so
// it gives the same numbers with every compiler and standard library.
class Random {
public:
    double Next() {
        ++draws_;
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    // How many numbers have been drawn; lets tests count a procedure's draws.
    std::uint64_t Draws() const { return draws_; }

private:
    std::uint64_t state_ = 0x5A454C504841ULL;  // "ZELPHA"
    std::uint64_t draws_ = 0;
};
