#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Sounds are looked for in the player's working directory, so any file
// there may reach us. Ours are 22,050 Hz mono, the longest 0.6 MB and 14 s;
// 4 MiB holds 24 s even at 44.1 kHz stereo, and no game sound runs for more
// than a minute. A sound over either limit, or with a header no game sound
// has, is treated like a missing file.
constexpr std::uintmax_t kMaxWavBytes = 4u << 20;
constexpr double kMaxWavSeconds = 60;

// What a checked WAV header promises.
struct WavFormat {
    int rate = 0;      // frames per second, 8,000 to 96,000
    int channels = 0;  // 1 or 2
    int bits = 0;      // per sample: 8, 16, 24 or 32 (PCM), 32 (float)
    std::uint32_t dataBytes = 0;
    double Seconds() const { return static_cast<double>(dataBytes) / (rate * channels * (bits / 8)); }
};

// The header at the start of a file of `fileSize` bytes, if it is a WAV
// whose format, length and data chunk are plausible; `head` may be only the
// file's first bytes, as long as it reaches the data chunk's header.
std::optional<WavFormat> CheckWavHeader(const unsigned char* head, std::size_t headBytes,
                                        std::uintmax_t fileSize);

// A sound file read whole, if it is a regular file within the limits with
// a plausible header; nothing otherwise.
struct WavFile {
    WavFormat format;
    std::vector<unsigned char> bytes;
};
std::optional<WavFile> ReadCheckedWav(const std::filesystem::path& file);

// The length of a sound in seconds from its checked header alone, without
// decoding it; 0 when the file is not a sound we would play.
double WavSeconds(const std::filesystem::path& file);
