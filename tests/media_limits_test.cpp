// Pictures and sounds from outside: hostile files are refused before they
// are decoded, pictures with one line naming the file, sounds silently.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <zlib.h>

#include "platform/media/png.h"
#include "platform/media/wav.h"
#include "platform/sdl/sdl_sound.h"
#include "shell/pictures.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::string;

Bytes ReadAll(const fs::path& file) {
    // A file that cannot be opened gives an empty string and no error, so callers check the size
    // or content before they rely on it.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const Bytes& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next line reads it. An existing file is replaced, which lets the tests reuse a name.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void PutBigEndian(Bytes& b, std::size_t at, std::uint32_t v) {
    // PNG stores its numbers with the high byte first: 30000 becomes 00 00 75 30. The four bytes
    // must already exist in b, as nothing is appended.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// The CRC that PNG puts after each chunk, computed bit by bit: start with all ones, shift right,
// invert at the end. The text "123456789" gives 0xCBF43926, and no bytes at all give 0.
std::uint32_t Crc32(const char* data, std::size_t n) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

// One of our own sheets whose header, CRC and all, claims another size.
Bytes ClaimingSize(Bytes png, std::uint32_t w, std::uint32_t h) {
    // The offsets follow from the layout: 8 bytes of signature, 4 of length, the type at 12, width
    // at 16, height at 20, and the CRC at 29 after 13 bytes of data. Without a fresh CRC the file
    // would be refused for its checksum and the size check would not be reached.
    PutBigEndian(png, 16, w);
    PutBigEndian(png, 20, h);
    PutBigEndian(png, 29, Crc32(&png[12], 17));  // over "IHDR" and its 13 bytes
    return png;
}

class Scratch : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's files.
        // Removing the directory first clears what an aborted run with the same id may have left.
        dir = fs::temp_directory_path() / ("zelpha-media-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

// Turns the outcome into one string, so a picture that loads against expectation shows up as a
// plain mismatch with its size. Exceptions other than StartupError pass through and fail the test.
// A w of 0 selects the loader that takes any size.
std::string LoadProblem(const fs::path& file, int w, int h) {
    try {
        const Picture p = w > 0 ? LoadPng(file, w, h) : LoadPng(file);
        return "loaded " + std::to_string(p.Width()) + " x " + std::to_string(p.Height());
    } catch (const StartupError& e) {
        return e.what();
    }
}

}  // namespace

TEST_F(Scratch, HostilePicturesAreRefusedBeforeDecodingWithOneLine) {
    const Bytes chr = ReadAll(fs::path(ZELPHA_SOURCE_DIR) / "assets" / "chr.png");
    ASSERT_GT(chr.size(), 100u);
    Bytes crcBroken = chr;
    // The type IEND has its own four length bytes in front of it, so five back is the end of the
    // chunk before. The XOR with a non-zero value is sure to change the byte.
    crcBroken[crcBroken.find("IEND") - 5] ^= 0x55;  // the last byte of the data chunk's CRC
    const fs::path fifo = dir / "fifo.png";
    // Nobody writes to this pipe, so an ordinary open for reading would block for good; the loader
    // has to look at the file type first.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "folder.png");
    WriteAll(dir / "big.png", chr);
    // One byte over the limit, with a genuine PNG start, so that the size alone is the reason for
    // the refusal.
    fs::resize_file(dir / "big.png", kMaxPngBytes + 1);  // sparse: takes no disk

    struct Case {
        const char* file;
        Bytes bytes;  // written unless empty
        int w, h;     // 0: any size
        std::string problem;
    };
    // Rows with empty bytes use what was prepared above, or no file at all in the case of
    // gone.png. The first two rows hold the same file: with an expected size the mismatch is
    // reported, without one the limit of 8192 a side.
    const Case cases[] = {
        {"huge.png", ClaimingSize(chr, 30000, 30000), 192, 64, "is 30000 x 30000 pixels, expected 192 x 64"},
        {"huge.png", ClaimingSize(chr, 30000, 30000), 0, 0,
         "is 30000 x 30000 pixels, more than the 8192 allowed on a side"},
        {"short.png", chr.substr(0, chr.size() / 2), 192, 64, "is not a readable PNG (the file ends too early)"},
        {"crc.png", crcBroken, 192, 64, "is not a readable PNG (IDAT: CRC error)"},
        {"text.png", "not a picture at all", 192, 64, "is not a PNG file"},
        {"big.png", "", 192, 64, "is 4194305 bytes, more than the 4194304 allowed"},
        {"fifo.png", "", 192, 64, "is not a regular file"},
        {"folder.png", "", 192, 64, "is a directory"},
        {"gone.png", "", 192, 64, "missing"},
    };
    for (const Case& c : cases) {
        if (!c.bytes.empty()) WriteAll(dir / c.file, c.bytes);
        const std::string problem = LoadProblem(dir / c.file, c.w, c.h);
        EXPECT_EQ(problem, "picture " + (dir / c.file).string() + ": " + c.problem);
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
    // The file is still there from the loop; the loader without an expected size must report the
    // damage in the same words.
    EXPECT_EQ(LoadProblem(dir / "crc.png", 0, 0),
              "picture " + (dir / "crc.png").string() + ": is not a readable PNG (IDAT: CRC error)");
    // The sheet itself still loads, through both doors.
    WriteAll(dir / "chr.png", chr);
    EXPECT_EQ(LoadPng(dir / "chr.png", 192, 64).Width(), 192);
    EXPECT_EQ(LoadPng(dir / "chr.png").Height(), 64);
}

// A paint program's extras, and a hostile file's: text chunks that inflate
// to megabytes, a colour profile. The picture under them is all the game uses.
TEST_F(Scratch, TextAndProfileChunksAreSkipped) {
    const Bytes icon = ReadAll(fs::path(ZELPHA_SOURCE_DIR) / "assets" / "icon.png");
    // The splice below counts on a header chunk that comes first, so this is checked before any
    // offset is used.
    ASSERT_EQ(icon.substr(12, 4), "IHDR");
    // The length field counts the data alone, while the CRC covers type and data, hence the start
    // at c[4]. Thirteen bytes of tEXt give a length of 13, a CRC over 17 bytes and a chunk of 25.
    auto chunk = [](const std::string& type, const Bytes& data) {
        Bytes c(4, '\0');
        PutBigEndian(c, 0, static_cast<std::uint32_t>(data.size()));
        c += type + data;
        Bytes crc(4, '\0');
        PutBigEndian(crc, 0, Crc32(&c[4], c.size() - 4));
        return c + crc;
    };
    const Bytes zeros(4u << 20, '\0');
    Bytes packed(compressBound(zeros.size()), '\0');
    // compress2 reads this as the room available and writes back the size used, so packed is
    // trimmed to it afterwards.
    uLongf packedSize = packed.size();
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                        reinterpret_cast<const Bytef*>(zeros.data()), zeros.size(), 9), Z_OK);
    packed.resize(packedSize);
    // The explicit byte counts are needed because a string built from a plain literal would end at
    // its first zero byte. The last zero in the iCCP prefix names the compression method, deflate.
    Bytes extras = chunk("tEXt", Bytes("Comment\0plain", 13)) +
                   chunk("iCCP", Bytes("icc\0\0", 5) + packed);
    // With the profile this makes 101 chunks of 4 MiB each once inflated, 404 MiB in all, for a
    // loader that did not skip them. In iTXt the byte \1 marks the text as compressed.
    for (int i = 0; i < 50; ++i) {
        extras += chunk("zTXt", Bytes("Comment\0\0", 9) + packed);
        extras += chunk("iTXt", Bytes("Comment\0\1\0\0\0", 12) + packed);
    }
    // The 25 bytes are length 4, type 4, data 13 and CRC 4. The extras go in right here because a
    // colour profile has to come before the palette and the image data.
    const std::size_t afterHeader = 8 + 25;  // signature, IHDR chunk
    WriteAll(dir / "icon.png", icon.substr(0, afterHeader) + extras + icon.substr(afterHeader));
    // Makes sure the extras really went in; otherwise the comparison below would hold without
    // testing anything.
    ASSERT_GT(fs::file_size(dir / "icon.png"), 100'000u);
    WriteAll(dir / "plain.png", icon);
    EXPECT_TRUE(LoadPng(dir / "icon.png", 32, 32) == LoadPng(dir / "plain.png", 32, 32));

    // Passed over unread, a broken one is not even noticed: a picture that
    // ends too early says that alone, not what libpng thought of the chunk.
    Bytes badCrc = chunk("tEXt", Bytes("Comment\0plain", 13));
    // The last byte belongs to the chunk's CRC, so the text stays intact and only the checksum is
    // off.
    badCrc.back() ^= 1;
    // Each chunk is broken in its own way: three carry data that does not inflate, gAMA has two
    // bytes where the format asks for four, and the last fails its CRC.
    const Bytes brokenChunks[] = {
        chunk("zTXt", Bytes("Comment\0\0", 9) + "not deflate"),
        chunk("iTXt", Bytes("Comment\0\1\0\0\0", 12) + "not deflate"),
        chunk("iCCP", Bytes("icc\0\0", 5) + "not deflate"),
        chunk("gAMA", "12"),
        badCrc,
    };
    // Half of what follows the header, so that each file also ends too early. This gives all the
    // rows one error to report, and any remark about the broken chunk would change the message.
    const Bytes cut = icon.substr(afterHeader, (icon.size() - afterHeader) / 2);
    for (const Bytes& broken : brokenChunks) {
        WriteAll(dir / "broken.png", icon.substr(0, afterHeader) + broken + cut);
        EXPECT_EQ(LoadProblem(dir / "broken.png", 32, 32),
                  "picture " + (dir / "broken.png").string() + ": is not a readable PNG (the file ends too early)")
            << broken.substr(4, 4);
    }
}

namespace {

struct WavHeader {
    int tag = 1, channels = 1, rate = 22050, bits = 16, blockAlign = 2;
    std::uint32_t dataBytes = 2000;
    std::size_t payload = 2000;  // bytes actually following the header
};

Bytes MakeWav(const WavHeader& h) {
    Bytes b;
    // WAV numbers have the low byte first, the reverse of PNG: 22050 is written as 22 56 00 00 in
    // hexadecimal.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i)); };
    auto u16 = [&](int v) { b += static_cast<char>(v & 255); b += static_cast<char>((v >> 8) & 255); };
    b += "RIFF";
    u32(36 + h.dataBytes);
    b += "WAVE";
    b += "LIST";  // a chunk before the format, as some editors write
    // An odd length calls for a padding byte that the length does not count. A reader that forgets
    // it would look for the format chunk one byte too early.
    u32(3);
    b += "abc";
    b += '\0';
    b += "fmt ";
    u32(16);
    u16(h.tag);
    u16(h.channels);
    u32(static_cast<std::uint32_t>(h.rate));
    u32(static_cast<std::uint32_t>(h.rate * h.blockAlign));
    u16(h.blockAlign);
    u16(h.bits);
    b += "data";
    u32(h.dataBytes);
    b += Bytes(h.payload, '\x10');
    return b;
}

}  // namespace

TEST(WavHeaderCheck, OnlyPlausibleGameSoundsPass) {
    struct Case {
        const char* what;
        WavHeader h;
        double seconds;  // 0: refused
    };
    // The header fields stand in the order of WavHeader. Lengths are bytes over frame size over
    // rate: 1600 / 2 / 8000 = 0.1. Refused rows can be consistent otherwise: nine channels of 16
    // bits do make 18 bytes a frame, so there the channel count has to be what fails. Stereo at 16
    // bits needs 4 bytes a frame, not the 2 given.
    const Case cases[] = {
        {"our own format", {}, 2000.0 / 2 / 22050},
        {"stereo 8-bit at 8 kHz", {1, 2, 8000, 8, 2, 1600, 1600}, 0.1},
        {"32-bit float", {3, 1, 48000, 32, 4, 4800, 4800}, 0.025},
        {"1 Hz: a 4 KB file would last an hour", {1, 1, 1, 16, 2, 2000, 2000}, 0},
        {"a million frames a second", {1, 1, 1000000, 16, 2, 2000, 2000}, 0},
        {"no channels", {1, 0, 22050, 16, 0, 2000, 2000}, 0},
        {"nine channels", {1, 9, 22050, 16, 18, 2000, 2000}, 0},
        {"12-bit samples", {1, 1, 22050, 12, 2, 2000, 2000}, 0},
        {"frame size that does not match", {1, 2, 22050, 16, 2, 2000, 2000}, 0},
        {"compressed", {2, 1, 22050, 4, 256, 2000, 2000}, 0},
        {"data larger than the file", {1, 1, 22050, 16, 2, 20000000, 2000}, 0},
        {"no data", {1, 1, 22050, 16, 2, 0, 0}, 0},
        {"longer than a minute", {1, 1, 8000, 8, 1, 8000 * 61, 8000 * 61}, 0},
    };
    for (const Case& c : cases) {
        const Bytes b = MakeWav(c.h);
        const auto* bytes = reinterpret_cast<const unsigned char*>(b.data());
        const auto format = CheckWavHeader(bytes, b.size(), b.size());
        EXPECT_EQ(format ? format->Seconds() : 0, c.seconds) << c.what;
    }
    const Bytes good = MakeWav({});
    const auto* bytes = reinterpret_cast<const unsigned char*>(good.data());
    // The second argument is how much of the file was read, the third how long the file is. The
    // format chunk takes bytes 24 to 47 and the data chunk begins at 48, so a head of 40 stops
    // short and one of 100 does not.
    EXPECT_FALSE(CheckWavHeader(bytes, 40, good.size())) << "a head that ends before the data chunk";
    EXPECT_TRUE(CheckWavHeader(bytes, 100, good.size())) << "a head that reaches it";
    // The same 100 bytes as before, but now they are the whole file, which cannot hold the 2000
    // the header claims.
    EXPECT_FALSE(CheckWavHeader(bytes, 100, 100)) << "a file cut short";
}

TEST_F(Scratch, HostileSoundsInTheCurrentDirectoryCountAsMissing) {
    const fs::path here = dir / "here", assets = dir / "assets";
    fs::create_directories(here);
    fs::create_directories(assets);
    WriteAll(assets / "Z_open_s.wav", MakeWav({}));
    WriteAll(assets / "Z_stop.wav", MakeWav({}));
    WriteAll(assets / "Z_ite.wav", MakeWav({}));
    // A valid header on a 2 GB sparse file; a 9.5-minute claim in 4 KB; a pipe.
    WavHeader huge;
    // The file is stretched far enough to hold this claim, so comparing the two sizes finds
    // nothing amiss. The length has to decide: at 44100 bytes a second it would play for over
    // twelve hours.
    huge.dataBytes = 2000000000;
    WriteAll(here / "z_open_s.wav", MakeWav(huge));
    fs::resize_file(here / "z_open_s.wav", 2000000100);
    WavHeader slow;
    slow.rate = 8000;
    slow.bits = 8;
    slow.blockAlign = 1;
    // 4000 bytes at 8000 a second last 0.5 seconds; at the rate of the default format they would
    // last about 0.09, so the check below tells the two apart.
    slow.dataBytes = slow.payload = 4000;
    WavHeader claim;
    // 570 seconds at 44100 bytes each come to 25137000 bytes, against 4000 really present.
    claim.dataBytes = 22050 * 2 * 570;
    claim.payload = 4000;
    WriteAll(here / "Z_stop.wav", MakeWav(claim));
    ASSERT_EQ(mkfifo((here / "Z_ite.wav").c_str(), 0600), 0);

    EXPECT_EQ(WavSeconds(here / "z_open_s.wav"), 0);
    EXPECT_EQ(WavSeconds(here / "Z_stop.wav"), 0);
    EXPECT_EQ(WavSeconds(here / "Z_ite.wav"), 0);
    EXPECT_FALSE(ReadCheckedWav(here / "Z_ite.wav"));
    EXPECT_EQ(WavSeconds(assets / "Z_stop.wav"), 2000.0 / 2 / 22050);
    WriteAll(here / "slow.wav", MakeWav(slow));
    EXPECT_EQ(WavSeconds(here / "slow.wav"), 0.5) << "the length comes from the header";

    // The current directory belongs to the whole process, so it is put back at the end; otherwise
    // later tests would start in a directory that TearDown has removed.
    const fs::path oldCwd = fs::current_path();
    fs::current_path(here);
    // One driver name that SDL cannot open and one that needs no sound card: the choice of file
    // must be the same whether or not there is a device.
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        // Set before the SdlSound is built, so that the driver is in place when it starts up; the
        // last argument replaces a value already there.
        setenv("SDL_AUDIODRIVER", driver, 1);
        SdlSound sound(assets);
        // Each hostile file is passed over for the game's own.
        EXPECT_EQ(sound.Play("\\Z_open_s.wav", PlayMode::Once), assets / "Z_open_s.wav");
        EXPECT_EQ(sound.Play("\\Z_ite.wav", PlayMode::Once), assets / "Z_ite.wav");
        EXPECT_EQ(sound.Play("\\Z_stop.wav", PlayMode::Wait), assets / "Z_stop.wav");
    }
    // The environment outlives the test as well, and later ones should not inherit the dummy
    // driver.
    unsetenv("SDL_AUDIODRIVER");
    fs::current_path(oldCwd);
}
