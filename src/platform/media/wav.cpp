/*
 * Judges from a file's first bytes whether it is a WAV we would play and how long it lasts.
 * CheckWavHeader walks the RIFF chunks and decides; ReadCheckedWav gives it the whole file and
 * keeps the bytes, while WavSeconds gives it the head alone along with the full file size. A
 * failed read or a refused header comes out as nothing, or as 0 seconds.
 */
#include "platform/media/wav.h"

#include <cstring>

#include "platform/media/bounded_file.h"

namespace {

// Put together byte by byte, so neither the host's byte order nor the alignment of p matters.
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
int Le16(const unsigned char* p) { return p[0] | p[1] << 8; }

// Chunks before the data (fmt, LIST, ...) are small; this much of the head
// reaches the data chunk of any sound we would play.
constexpr std::size_t kHeadBytes = 64 * 1024;

bool PlausibleFormat(int tag, int channels, int rate, int bits, int blockAlign) {
    const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool real = tag == 3 && bits == 32;
    // blockAlign has to agree with the other fields: 16-bit stereo needs 2 * 16 / 8 = 4.
    return (pcm || real) && (channels == 1 || channels == 2) && rate >= 8000 && rate <= 96000 &&
           blockAlign == channels * bits / 8;
}

}  // namespace

std::optional<WavFormat> CheckWavHeader(const unsigned char* head, std::size_t headBytes,
                                        std::uintmax_t fileSize) {
    // With headBytes no larger than fileSize, the subtraction of body from fileSize further down
    // cannot wrap.
    if (headBytes < 12 || headBytes > fileSize || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    // Each chunk: a four-letter id, a 32-bit size, the body padded to even length.
    for (std::uintmax_t at = 12; at + 8 <= headBytes;) {
        const unsigned char* chunk = head + at;
        const std::uint32_t size = Le32(chunk + 4);
        const std::uintmax_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (format || size < 16 || body + 16 > headBytes) return std::nullopt;
            const unsigned char* f = head + body;
            const int tag = Le16(f), channels = Le16(f + 2), blockAlign = Le16(f + 12), bits = Le16(f + 14);
            const std::uint32_t rate = Le32(f + 4);
            if (rate > 96000 || !PlausibleFormat(tag, channels, static_cast<int>(rate), bits, blockAlign)) {
                return std::nullopt;
            }
            format = WavFormat{static_cast<int>(rate), channels, bits, 0};
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The size is held against the file, not the head, which may stop long before the
            // samples do. Data ahead of its fmt chunk is refused.
            if (!format || size == 0 || size > fileSize - body) return std::nullopt;
            format->dataBytes = size;
            // The byte limit alone does not bound the time: 4 MiB of 8-bit mono at 8,000 Hz would
            // last 524 s.
            if (format->Seconds() > kMaxWavSeconds) return std::nullopt;
            return format;
        }
        // An odd size of 5 moves on by 6. The sum is at least 64 bits wide, so a huge size ends
        // the loop instead of wrapping back.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<WavFile> ReadCheckedWav(const std::filesystem::path& file) {
    FileRead read = ReadBoundedFile(file, kMaxWavBytes);
    if (!read.problem.empty()) return std::nullopt;
    const auto format = CheckWavHeader(read.bytes.data(), read.bytes.size(), read.bytes.size());
    if (!format) return std::nullopt;
    return WavFile{*format, std::move(read.bytes)};
}

double WavSeconds(const std::filesystem::path& file) {
    const FileRead read = ReadBoundedFile(file, kMaxWavBytes, kHeadBytes);
    if (!read.problem.empty()) return 0;
    const auto format = CheckWavHeader(read.bytes.data(), read.bytes.size(), read.size);
    return format ? format->Seconds() : 0;
}
