#pragma once
// The bytes of the web edition's data files: little-endian words and
// variable-length numbers, written by make-web-data and read back by the
// web builds with every read checked.
#include <cstdint>
#include <string>

void PutU32(std::string& out, std::uint32_t v);
// Seven bits a byte, the low ones first, the high bit saying more follow.
void PutVarint(std::string& out, std::uint64_t v);

// Reads from the bytes and throws StartupError, naming the file, at the
// first thing that does not fit: a short file, a count past the end, a size
// over the limit.
class DataReader {
public:
    DataReader(const std::string& bytes, const std::string& what) : bytes_(bytes), what_(what) {}

    [[noreturn]] void Fail(const std::string& problem) const;
    // The file's first four bytes.
    void Magic(const char* magic);
    std::uint8_t U8();
    std::uint32_t U32();
    // A count of things that follow, at most `limit` of them.
    std::uint32_t CountUpTo(std::uint32_t limit, const char* what);
    // A width, height or size of at most `limit`.
    int Side(int limit, const char* name);
    std::uint64_t Varint();
    std::string Bytes(std::size_t n);
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    const std::string& what_;
    std::size_t at_ = 0;
};
