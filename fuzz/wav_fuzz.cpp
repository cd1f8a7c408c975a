// The sound checks: the header check on the whole file and on a head of
// it, the checked reader and the length from the header alone. Beyond not
// crashing, what they accept must be a sound the game could play.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "input_file.h"
#include "platform/media/wav.h"

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

void CheckAccepted(const WavFormat& f, std::uintmax_t fileSize) {
    Require(f.rate >= 8000 && f.rate <= 96000 && (f.channels == 1 || f.channels == 2));
    Require(f.dataBytes > 0 && f.dataBytes <= fileSize);
    Require(std::isfinite(f.Seconds()) && f.Seconds() > 0 && f.Seconds() <= kMaxWavSeconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto whole = CheckWavHeader(data, size, size);
    if (whole) CheckAccepted(*whole, size);
    // A head of the file, the rest assumed to be there (as for a long sound).
    for (std::size_t head : {std::size_t{12}, std::size_t{44}, std::size_t{4096}}) {
        head = std::min(head, size);
        const std::uintmax_t fileSize = std::uintmax_t{size} + (4u << 20);
        if (const auto f = CheckWavHeader(data, head, fileSize)) CheckAccepted(*f, fileSize);
    }

    const std::string file = fuzz::InputFile(data, size);
    const auto read = ReadCheckedWav(file);
    Require(read.has_value() == whole.has_value());
    if (read) Require(read->bytes.size() == size && read->format.dataBytes == whole->dataBytes);
    // From its first 64 KiB: the same length, or none when the data chunk lies beyond them.
    const double seconds = WavSeconds(file);
    Require(seconds == (whole ? whole->Seconds() : 0) || (size > 64 * 1024 && seconds == 0));
    return 0;
}
