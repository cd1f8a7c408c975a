// The web edition's text table: decoded, spelt lines made of their
// characters within the limits. What it takes must read back the same
// through the encoder, and every line in it must compose with a distance's
// pieces after it (as the game draws "距離 123ｍ") or be refused whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/web/data/compose_line.h"
#include "platform/web/data/formats.h"
#include "shell/pictures.h"

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

bool Same(const TextBitmap& a, const TextBitmap& b) {
    return a.width == b.width && a.height == b.height && a.coverage == b.coverage;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TextTable table;
    try {
        table = DecodeTextTable(std::string(reinterpret_cast<const char*>(data), size), "fuzz.bin");
    } catch (const StartupError&) {
        return 0;  // a refused file is the expected answer to most inputs
    }
    for (const auto& [key, bitmap] : table.lines) {
        Require(bitmap.width >= 0 && bitmap.width <= kMaxWebLineSide && bitmap.height >= 0 &&
                bitmap.height <= kMaxWebLineSide);
        Require(bitmap.coverage.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height);
    }
    const TextTable back = DecodeTextTable(EncodeTextTable(table), "again");
    Require(back.skips == table.skips && back.lines.size() == table.lines.size());
    for (const auto& [key, bitmap] : table.lines) {
        Require(Same(back.lines.at(key), bitmap));
        TextBitmap composed;
        if (ComposeLine(table, std::get<0>(key), std::get<1>(key), std::get<2>(key) + "12ｍ", composed)) {
            Require(composed.width >= bitmap.width && composed.width <= kMaxWebLineSide);
            Require(composed.coverage.size() == static_cast<std::size_t>(composed.width) * composed.height);
        }
    }
    return 0;
}
