/*
 * Loads a whole file into memory and walks its RIFF chunks, keeping the format fields and the
 * 16-bit samples. A file that cannot be opened or lacks the RIFF and WAVE marks gives a Wav with
 * no samples and a rate of 0, without an error.
 */
#pragma once
// A plain RIFF reader for the tests: enough to see what the asset tool
// writes and what a player would get.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
    // The samples in [-1, 1).
    std::vector<double> Levels() const {
        std::vector<double> out;
        out.reserve(samples.size());
        for (std::int16_t v : samples) out.push_back(v / 32768.0);
        return out;
    }
};

inline Wav ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Goes through unsigned char because a plain char of 0x80 or more may be negative, and its
    // sign bits would spoil the joined value.
    auto u16 = [&](std::size_t at) { return static_cast<int>(static_cast<unsigned char>(b[at]) |
                                                             static_cast<unsigned char>(b[at + 1]) << 8); };
    auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16; };
    Wav w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = u32(at + 4);
        if (id == "fmt ") {
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = static_cast<int>(u32(at + 12));
            w.bits = u16(at + 22);
        } else if (id == "data") {
            // The test against b.size() stops at the file's end when the chunk claims more; an odd
            // last byte is dropped.
            for (std::size_t i = 0; i + 1 < size && at + 8 + i + 1 < b.size(); i += 2)
                w.samples.push_back(static_cast<std::int16_t>(u16(at + 8 + i)));
        }
        // Chunks are padded to even lengths: a size of 5 moves on 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return w;
}
