// The web edition's sin and cos table. What it takes must read back bit for
// bit through the encoder.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/web/data/formats.h"
#include "shell/pictures.h"

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<TrigValue> values;
    try {
        values = DecodeTrigTable(std::string(reinterpret_cast<const char*>(data), size), "fuzz.bin");
    } catch (const StartupError&) {
        return 0;  // a refused file is the expected answer to most inputs
    }
    Require(values.size() <= kMaxTrigValues);
    const std::vector<TrigValue> back = DecodeTrigTable(EncodeTrigTable(values), "again");
    Require(back.size() == values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        Require(back[i].sine == values[i].sine && SameBits(back[i].argument, values[i].argument) &&
                SameBits(back[i].result, values[i].result));
    }
    return 0;
}
