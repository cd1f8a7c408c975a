#include "platform/web/data/bit_cast.h"
#include "platform/web/data/bytes.h"
#include "platform/web/data/formats.h"

// Packed for gzip: the kinds, then each argument as the difference of its
// bits from the one before (the game's angles step evenly, so these
// repeat), then the results' bytes by place, the low bytes of all first.
std::string EncodeTrigTable(const std::vector<TrigValue>& values) {
    std::string out = "ZTRG";
    PutU32(out, static_cast<std::uint32_t>(values.size()));
    for (const TrigValue& v : values) out += static_cast<char>(v.sine ? 1 : 0);
    std::uint64_t previous = 0;
    for (const TrigValue& v : values) {
        const auto bits = BitCast<std::uint64_t>(v.argument);
        PutVarint(out, bits - previous);
        previous = bits;
    }
    for (int place = 0; place < 8; ++place) {
        for (const TrigValue& v : values) out += static_cast<char>((BitCast<std::uint64_t>(v.result) >> (8 * place)) & 0xFF);
    }
    return out;
}

std::vector<TrigValue> DecodeTrigTable(const std::string& bytes, const std::string& what) {
    DataReader in(bytes, what);
    in.Magic("ZTRG");
    const std::uint32_t n = in.CountUpTo(kMaxTrigValues, "values");
    if (n > bytes.size() / 10) in.Fail("more values than bytes");
    std::vector<TrigValue> values(n);
    for (TrigValue& v : values) {
        const std::uint8_t kind = in.U8();
        if (kind > 1) in.Fail("a value of unknown kind " + std::to_string(kind));
        v.sine = kind == 1;
    }
    std::uint64_t previous = 0;
    for (TrigValue& v : values) {
        previous += in.Varint();
        v.argument = BitCast<double>(previous);
    }
    std::vector<std::uint64_t> results(n, 0);
    for (int place = 0; place < 8; ++place) {
        for (std::uint64_t& r : results) r |= static_cast<std::uint64_t>(in.U8()) << (8 * place);
    }
    for (std::uint32_t i = 0; i < n; ++i) values[i].result = BitCast<double>(results[i]);
    if (!in.AtEnd()) in.Fail("bytes after the last value");
    return values;
}
