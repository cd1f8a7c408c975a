#pragma once
// Loudness as a broadcast meter reads it (ITU-R BS.1770: K-weighting, 400 ms
// blocks, absolute and relative gates), in LUFS, for mono samples in [-1, 1].
#include <vector>

// Integrated loudness; -70 or less for silence. A sound shorter than one
// block is read over its own length, as the ear takes a short hit whole.
double Loudness(const std::vector<double>& samples, int rate);
