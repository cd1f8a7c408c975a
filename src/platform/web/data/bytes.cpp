/*
 * Appends numbers to a string and reads them back in the same byte order, lowest first. The reader
 * moves one offset forward through bytes it only refers to, so they must outlive it, and reads
 * must come in the order of the writes. Words and varints are built from U8, whose end check
 * covers them too; each failed check throws through Fail.
 */
#include "platform/web/data/bytes.h"

#include "shell/pictures.h"

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutVarint(std::string& out, std::uint64_t v) {
    // 300 becomes 0xAC 0x02: its low seven bits with the high bit set, then 300 >> 7 = 2. Zero
    // still writes one byte.
    for (; v >= 0x80; v >>= 7) out += static_cast<char>((v & 0x7F) | 0x80);
    out += static_cast<char>(v);
}

void DataReader::Fail(const std::string& problem) const {
    throw StartupError("data file " + what_ + ": " + problem);
}

void DataReader::Magic(const char* magic) {
    if (bytes_.compare(0, 4, magic) != 0) Fail("not a file of this kind (no " + std::string(magic) + ")");
    at_ = 4;
}

std::uint8_t DataReader::U8() {
    if (at_ >= bytes_.size()) Fail("cut short");
    return static_cast<std::uint8_t>(bytes_[at_++]);
}

std::uint32_t DataReader::U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8()) << (8 * i);
    return v;
}

std::uint32_t DataReader::CountUpTo(std::uint32_t limit, const char* what) {
    const std::uint32_t v = U32();
    if (v > limit) Fail(std::to_string(v) + " " + what + ", over the limit of " + std::to_string(limit));
    return v;
}

int DataReader::Side(int limit, const char* name) {
    const std::uint32_t v = U32();
    if (v > static_cast<std::uint32_t>(limit)) {
        Fail(std::string(name) + " " + std::to_string(v) + " over the limit of " + std::to_string(limit));
    }
    return static_cast<int>(v);
}

std::uint64_t DataReader::Varint() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t b = U8();
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) return v;
    }
    Fail("a number too long");
}

std::string DataReader::Bytes(std::size_t n) {
    // Comparing with what is left, not adding n to at_, keeps a huge n from wrapping round.
    if (n > bytes_.size() - at_) Fail("cut short");
    std::string s = bytes_.substr(at_, n);
    at_ += n;
    return s;
}
