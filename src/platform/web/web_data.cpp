/*
 * Writes and reads the web data files: pictures as pixel runs, text lines as coverage bitmaps,
 * trig results as packed bits. The encoders append fields to a string, low byte first, and the
 * decoders read the same layout back through a Reader, which throws on bytes that do not fit and
 * must end on the last one. Spelt lines carry no pixels, so DecodeTextTable makes them with
 * SpellLine from lines already read, while ComposeLine builds further lines from the finished
 * table.
 */
#include "platform/web/web_data.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "shell/pictures.h"

namespace {

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Low bits go first: 300 becomes 0xAC 0x02, and a value under 128, 0 included, takes one byte.
void PutCount(std::string& out, std::uint32_t v) {
    // Seven bits a byte, the high bit saying more follow.
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// Reads from the bytes and throws, naming the file, at the first thing that
// does not fit: a short file, a count past the end, a size over the limit.
class Reader {
public:
    Reader(const std::string& bytes, const std::string& what) : bytes_(bytes), what_(what) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw StartupError("data file " + what_ + ": " + problem);
    }
    void Magic(const char* magic) {
        // A file shorter than four bytes also compares unequal, so at_ = 4 never lands past the
        // end.
        if (bytes_.compare(0, 4, magic) != 0) Fail("not a file of this kind (no " + std::string(magic) + ")");
        at_ = 4;
    }
    std::uint8_t U8() {
        if (at_ >= bytes_.size()) Fail("cut short");
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8()) << (8 * i);
        return v;
    }
    // A count of things that follow, at most `limit` of them.
    std::uint32_t CountUpTo(std::uint32_t limit, const char* what) {
        const std::uint32_t v = U32();
        if (v > limit) Fail(std::to_string(v) + " " + what + ", over the limit of " + std::to_string(limit));
        return v;
    }
    std::uint32_t Count() {
        std::uint32_t v = 0;
        // Undoes PutCount. Shifts 0, 7, 14, 21 and 28 allow five bytes, enough for 32 bits; a
        // fifth byte that still asks for more is refused.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = U8();
            v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        Fail("a run count too long");
    }
    std::string Bytes(std::size_t n) {
        // Subtracting keeps the test right for a huge n, where at_ + n could overflow; at_ never
        // exceeds the size, so the difference cannot wrap.
        if (n > bytes_.size() - at_) Fail("cut short");
        std::string s = bytes_.substr(at_, n);
        at_ += n;
        return s;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    const std::string& what_;
    std::size_t at_ = 0;
};

// A line's text as a message shows it: a few characters, whole ones.
std::string Shown(const std::string& text) {
    constexpr std::size_t kMost = 40;
    if (text.size() <= kMost) return text;
    // text[cut] is the first byte left out. While it continues a character, the cut moves back to
    // that character's lead byte: one spanning bytes 39 to 41 brings the cut from 40 to 39.
    std::size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

int Side(Reader& in, int limit, const char* name) {
    const std::uint32_t v = in.U32();
    // Compared while still unsigned, so 0xFFFFFFFF is refused instead of turning into -1; zero is
    // accepted.
    if (v > static_cast<std::uint32_t>(limit)) {
        in.Fail(std::string(name) + " " + std::to_string(v) + " over the limit of " + std::to_string(limit));
    }
    return static_cast<int>(v);
}

template <class T, class Put>
void PutRuns(std::string& out, const T* data, std::size_t n, Put put) {
    // i starts a run and j stops one past it: 7 7 7 5 gives (7, 3) and (5, 1). No data writes
    // nothing.
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i + 1;
        while (j < n && data[j] == data[i]) ++j;
        put(out, data[i]);
        PutCount(out, static_cast<std::uint32_t>(j - i));
        i = j;
    }
}

template <class T, class Get>
void GetRuns(Reader& in, T* data, std::size_t n, Get get) {
    for (std::size_t i = 0; i < n;) {
        const T value = get(in);
        const std::uint32_t count = in.Count();
        // A zero count would leave i where it is and the loop without end; a count above n - i
        // would fill past the array. When the loop ends, the runs cover exactly n items.
        if (count == 0 || count > n - i) in.Fail("a run past the end of its picture");
        std::fill_n(data + i, count, value);
        i += count;
    }
}

}  // namespace

std::string EncodePicture(const Picture& picture) {
    std::string out = "ZPIC";
    PutU32(out, static_cast<std::uint32_t>(picture.Width()));
    PutU32(out, static_cast<std::uint32_t>(picture.Height()));
    PutRuns(out, picture.Pixels().data(), picture.Pixels().size(),
            [](std::string& o, Colour c) { PutU32(o, c & 0xFFFFFF); });
    return out;
}

Picture DecodePicture(const std::string& bytes, const std::string& what, int width, int height) {
    Reader in(bytes, what);
    in.Magic("ZPIC");
    const int w = Side(in, kMaxWebPictureSide, "width");
    const int h = Side(in, kMaxWebPictureSide, "height");
    if (w != width || h != height) {
        in.Fail(std::to_string(w) + " x " + std::to_string(h) + ", not " + std::to_string(width) + " x " +
                std::to_string(height));
    }
    Picture picture(w, h);
    // Runs cross rows: the pixels lie one row after another.
    std::vector<Colour> pixels(static_cast<std::size_t>(w) * h);
    GetRuns(in, pixels.data(), pixels.size(), [](Reader& r) { return r.U32() & 0xFFFFFF; });
    if (!in.AtEnd()) in.Fail("bytes after the last pixel");
    for (int y = 0; y < h; ++y) {
        std::memcpy(picture.Row(y), pixels.data() + static_cast<std::size_t>(y) * w, sizeof(Colour) * w);
    }
    return picture;
}

std::string EncodeTextTable(const TextTable& table) {
    std::string out = "ZTXT";
    PutU32(out, static_cast<std::uint32_t>(table.skips.size()));
    for (const auto& [key, skip] : table.skips) {
        out += static_cast<char>(key.first);
        PutU32(out, static_cast<std::uint32_t>(key.second));
        PutU32(out, static_cast<std::uint32_t>(skip));
    }
    std::uint32_t stored = 0;
    // Counts just the lines the next loop writes: both leave out spelt keys, and a mismatch would
    // make the decoder read at the wrong offsets.
    for (const auto& entry : table.lines) stored += table.spelt.count(entry.first) ? 0 : 1;
    PutU32(out, stored);
    for (const auto& [key, bitmap] : table.lines) {
        if (table.spelt.count(key)) continue;
        out += static_cast<char>(std::get<0>(key));
        PutU32(out, static_cast<std::uint32_t>(std::get<1>(key)));
        PutU32(out, static_cast<std::uint32_t>(std::get<2>(key).size()));
        out += std::get<2>(key);
        PutU32(out, static_cast<std::uint32_t>(bitmap.width));
        PutU32(out, static_cast<std::uint32_t>(bitmap.height));
        // Column by column, as they are, leaves gzip the most to do: a
        // glyph's strokes repeat down its columns more than along its rows.
        for (int x = 0; x < bitmap.width; ++x) {
            for (int y = 0; y < bitmap.height; ++y) {
                out += static_cast<char>(bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x]);
            }
        }
    }
    PutU32(out, static_cast<std::uint32_t>(table.spelt.size()));
    for (const auto& [face, size, text] : table.spelt) {
        out += static_cast<char>(face);
        PutU32(out, static_cast<std::uint32_t>(size));
        PutU32(out, static_cast<std::uint32_t>(text.size()));
        out += text;
    }
    return out;
}

TextTable DecodeTextTable(const std::string& bytes, const std::string& what) {
    Reader in(bytes, what);
    in.Magic("ZTXT");
    auto face = [&in] {
        const std::uint8_t f = in.U8();
        // Tested before the cast, so an unknown number never becomes a Face. The test relies on
        // Gothic being the highest value.
        if (f > static_cast<std::uint8_t>(Face::Gothic)) in.Fail("an unknown face " + std::to_string(f));
        return static_cast<Face>(f);
    };
    TextTable table;
    std::size_t pixels = 0;  // of every line so far
    // Stored and spelt lines share this running total. It is tested after each bitmap is made, so
    // the overshoot is one line at most, itself no more than kMaxWebLineSide on either side.
    auto add = [&in, &pixels](const TextBitmap& b) {
        pixels += b.coverage.size();
        if (pixels > kMaxTextPixels) in.Fail("lines of over " + std::to_string(kMaxTextPixels >> 20) + " M pixels in all");
    };
    auto text = [&in] { return in.Bytes(in.CountUpTo(kMaxTextBytes, "bytes of text")); };
    const std::uint32_t skips = in.CountUpTo(kMaxTextSkips, "line skips");
    for (std::uint32_t i = 0; i < skips; ++i) {
        const Face f = face();
        const int size = Side(in, kMaxWebLineSide, "font size");
        table.skips[{f, size}] = Side(in, kMaxWebLineSide, "line skip");
    }
    const std::uint32_t lines = in.CountUpTo(kMaxTextLines, "lines");
    for (std::uint32_t i = 0; i < lines; ++i) {
        const Face f = face();
        const int size = Side(in, kMaxWebLineSide, "font size");
        std::string line = text();
        TextBitmap bitmap;
        bitmap.width = Side(in, kMaxWebLineSide, "line width");
        bitmap.height = Side(in, kMaxWebLineSide, "line height");
        const std::string columns = in.Bytes(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        bitmap.coverage.resize(columns.size());
        std::size_t at = 0;
        for (int x = 0; x < bitmap.width; ++x) {
            for (int y = 0; y < bitmap.height; ++y) {
                // Takes bytes in the encoder's order, down each column, and puts them back in
                // rows: for a bitmap 3 wide and 2 high they land at indexes 0, 3, 1, 4, 2, 5.
                bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x] = static_cast<std::uint8_t>(columns[at++]);
            }
        }
        add(bitmap);
        table.lines[{f, size, std::move(line)}] = std::move(bitmap);
    }
    const std::uint32_t spelt = in.CountUpTo(kMaxTextLines, "spelt lines");
    for (std::uint32_t i = 0; i < spelt; ++i) {
        const Face f = face();
        const int size = Side(in, kMaxWebLineSide, "font size");
        std::string line = text();
        TextBitmap bitmap;
        // SpellLine looks up single characters and refuses lines of fewer than two, so a spelt
        // line depends on stored lines alone and the spelt lines may come in any order.
        if (!SpellLine(table, f, size, line, bitmap)) {
            in.Fail("cannot spell \"" + Shown(line) + "\": a character is missing, or it is over " +
                    std::to_string(kMaxWebLineSide) + " pixels wide");
        }
        add(bitmap);
        // table.spelt stays empty, so a decoded table holds these as ordinary lines, and encoding
        // it again would write their pixels out.
        table.lines[{f, size, std::move(line)}] = std::move(bitmap);
    }
    if (!in.AtEnd()) in.Fail("bytes after the last line");
    return table;
}

std::string ReadDataFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StartupError("data file " + path + " cannot be read");
    std::string bytes;
    char buffer[65536];
    // A last, short read sets the fail state; gcount still lets its bytes through, and the read
    // after it gets none and ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > kMaxWebDataBytes) {
            throw StartupError("data file " + path + ": larger than " +
                               std::to_string(kMaxWebDataBytes >> 20) + " MB, the most one may be");
        }
    }
    if (file.bad()) throw StartupError("data file " + path + " cannot be read");
    return bytes;
}

std::string WebPictureFile(const std::string& pngFile) {
    return pngFile.substr(0, pngFile.rfind('.')) + ".zpic";
}

Pictures LoadWebPictures(const std::string& dataDir) {
    return LoadPictures([&dataDir](const std::string& file) {
        for (const SheetLayout& l : PictureTable()) {
            if (file != l.file) continue;
            const std::string path = dataDir + "/" + WebPictureFile(file);
            return DecodePicture(ReadDataFile(path), path, l.width, l.height);
        }
        throw StartupError("picture " + file + ": not one of the game's pictures");
    });
}

namespace {

// Null means either that s is no composable piece or that the table lacks it at this face and
// size. The pointer leads into the table's map and lasts as long as that entry.
const TextBitmap* Piece(const TextTable& table, Face face, int pixelSize, const std::string& s) {
    for (const char* piece : kComposablePieces) {
        if (s == piece) {
            auto it = table.lines.find({face, pixelSize, s});
            return it == table.lines.end() ? nullptr : &it->second;
        }
    }
    return nullptr;
}

// The length of the UTF-8 character starting with this byte.
std::size_t CharBytes(unsigned char lead) {
    // Judged by the lead byte alone: a digit gives 1, the 0xEF that begins ｍ gives 3. Callers
    // clamp the result to the bytes left, so a character cut short cannot carry them past the end.
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Bitmaps side by side, their tops in line: as tall as the tallest. False
// when that is wider than any line may be.
bool SideBySide(const std::vector<const TextBitmap*>& parts, TextBitmap& out) {
    out = TextBitmap{};
    std::size_t width = 0;
    for (const TextBitmap* p : parts) width += static_cast<std::size_t>(p->width);
    // Summed as size_t and tested before the coverage is allocated, so the cast to int loses
    // nothing. On failure out is left empty.
    if (width > static_cast<std::size_t>(kMaxWebLineSide)) return false;
    out.width = static_cast<int>(width);
    for (const TextBitmap* p : parts) out.height = std::max(out.height, p->height);
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    int x = 0;
    for (const TextBitmap* p : parts) {
        for (int y = 0; y < p->height; ++y) {
            // Row y of a part goes to y * out.width + x: with parts 5 and 7 wide, the second's row
            // 1 starts at index 17.
            std::copy_n(p->coverage.data() + static_cast<std::size_t>(y) * p->width, p->width,
                        out.coverage.data() + static_cast<std::size_t>(y) * out.width + x);
        }
        x += p->width;
    }
    return true;
}

}  // namespace

bool SpellLine(const TextTable& table, Face face, int pixelSize, const std::string& utf8, TextBitmap& out) {
    std::vector<const TextBitmap*> parts;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t n = std::min(CharBytes(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        auto it = table.lines.find({face, pixelSize, utf8.substr(at, n)});
        if (it == table.lines.end()) return false;
        parts.push_back(&it->second);
        at += n;
    }
    if (parts.size() < 2) return false;  // a character is its own line
    return SideBySide(parts, out);
}

bool ComposeLine(const TextTable& table, Face face, int pixelSize, const std::string& utf8,
                 TextBitmap& out) {
    // Longest prefix first; it ends where a piece may begin.
    for (std::size_t cut = utf8.size(); cut > 0; --cut) {
        // With "05", "-" and "1" in the table, "05-1" is tried at 4, 3 and then 2 bytes, where
        // "05" is found; "-" and "1" follow as pieces. A line stored whole matches at once and is
        // copied alone.
        auto head = table.lines.find({face, pixelSize, utf8.substr(0, cut)});
        if (head == table.lines.end()) continue;
        std::vector<const TextBitmap*> parts{&head->second};
        std::size_t at = cut;
        while (at < utf8.size()) {
            const std::size_t n = std::min(CharBytes(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
            const TextBitmap* piece = Piece(table, face, pixelSize, utf8.substr(at, n));
            // The first prefix found decides: when what follows it holds a character that is no
            // piece, or one of another height, the line fails and no shorter prefix is tried.
            if (!piece || piece->height != head->second.height) return false;
            parts.push_back(piece);
            at += n;
        }
        return SideBySide(parts, out);
    }
    return false;
}

namespace {

std::uint64_t DoubleBits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double BitsDouble(std::uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

}  // namespace

// Packed for gzip: the kinds, then each argument as the difference of its
// bits from the one before (the game's angles step evenly, so these
// repeat), then the results' bytes by place, the low bytes of all first.
std::string EncodeTrigTable(const std::vector<TrigValue>& values) {
    std::string out = "ZTRG";
    PutU32(out, static_cast<std::uint32_t>(values.size()));
    for (const TrigValue& v : values) out += static_cast<char>(v.sine ? 1 : 0);
    std::uint64_t previous = 0;
    for (const TrigValue& v : values) {
        const std::uint64_t bits = DoubleBits(v.argument);
        // The subtraction wraps modulo 2^64, so bits below the previous ones need no sign, only
        // more bytes, up to ten. A repeated argument costs a single zero byte. The decoder's
        // addition wraps back the same way.
        for (std::uint64_t d = bits - previous;; d >>= 7) {
            if (d < 0x80) {
                out += static_cast<char>(d);
                break;
            }
            out += static_cast<char>((d & 0x7F) | 0x80);
        }
        previous = bits;
    }
    for (int place = 0; place < 8; ++place) {
        for (const TrigValue& v : values) out += static_cast<char>((DoubleBits(v.result) >> (8 * place)) & 0xFF);
    }
    return out;
}

std::vector<TrigValue> DecodeTrigTable(const std::string& bytes, const std::string& what) {
    Reader in(bytes, what);
    in.Magic("ZTRG");
    const std::uint32_t n = in.CountUpTo(kMaxTrigValues, "values");
    // A value takes at least 10 bytes: one for its kind, one or more for the difference and eight
    // for the result. Testing this first keeps a short file from causing a large allocation.
    if (n > bytes.size() / 10) in.Fail("more values than bytes");
    std::vector<TrigValue> values(n);
    for (TrigValue& v : values) {
        const std::uint8_t kind = in.U8();
        if (kind > 1) in.Fail("a value of unknown kind " + std::to_string(kind));
        v.sine = kind == 1;
    }
    std::uint64_t previous = 0;
    for (TrigValue& v : values) {
        std::uint64_t d = 0;
        for (int shift = 0;; shift += 7) {
            // Ten bytes, at shifts 0 to 63, hold any 64-bit difference. An eleventh would shift by
            // 70, which is undefined for a 64-bit value, so it is refused before it is read.
            if (shift > 63) in.Fail("an argument's difference too long");
            const std::uint8_t b = in.U8();
            d |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        previous += d;
        v.argument = BitsDouble(previous);
    }
    // Gathered as integers starting from zero, since the bytes of one result lie n apart in the
    // file and are joined by OR.
    std::vector<std::uint64_t> results(n, 0);
    for (int place = 0; place < 8; ++place) {
        for (std::uint64_t& r : results) r |= static_cast<std::uint64_t>(in.U8()) << (8 * place);
    }
    for (std::uint32_t i = 0; i < n; ++i) values[i].result = BitsDouble(results[i]);
    if (!in.AtEnd()) in.Fail("bytes after the last value");
    return values;
}
