// The runner as a program: its commands, its errors and its start-up checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/media/png.h"
#include "support.h"

namespace fs = std::filesystem;

namespace {

// Outcome of one shell run. The status is the shell's exit code, or -1 when the shell itself did
// not exit normally.
struct Result {
    int status;
    std::string output;  // standard output and standard error together
};

// A shell command, with its standard error but not its output redirections caught.
Result RunShell(const std::string& command) {
    // The braces make the trailing 2>&1 cover the whole command list. In "echo state | runner >
    // /dev/full" the runner's output still goes to /dev/full, while its error line arrives in this
    // pipe.
    FILE* pipe = popen(("{ " + command + "; } 2>&1").c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads to the end of the pipe before pclose, so a child with much to say is neither blocked
    // on a full pipe nor cut off while writing.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    return Result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Runs the program with the script as its standard input and returns when it has ended. The
// program text goes into the shell command unquoted, which is what lets a caller put an "env
// NAME=value" prefix in front of the path. The input file is named by process id alone, so calls
// within one process must not overlap.
Result RunProgram(const fs::path& program, const std::string& script) {
    const fs::path input = fs::temp_directory_path() / ("zelpha-script-" + std::to_string(getpid()));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it.
    std::ofstream(input) << script;
    Result r = RunShell(program.string() + " < " + input.string());
    fs::remove(input);
    return r;
}

// Joined as adjacent string literals, so ZELPHA_BINARY_DIR must itself expand to a quoted literal.
const fs::path kReplay = ZELPHA_BINARY_DIR "/zelpha-replay";

}  // namespace

TEST(Replay, AnswersLineByLineAndEndsWithZero) {
    const Result r = RunProgram(kReplay, "# a comment\n\ntick 120 # trailing comment\nstate\nsounds\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("\"OpeningTick\":120"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"timer\":2,\"ticks\":120"), std::string::npos);
    EXPECT_NE(r.output.find("\"ObjX\":[650,-226,-32,-256,"), std::string::npos);
    // The four backslashes in the source are two in the output, the JSON escape for a single one
    // in the sound's name.
    EXPECT_NE(r.output.find("{\"tick\":120,\"name\":\"\\\\Z_OPEN.wav\",\"mode\":\"once\"}"),
              std::string::npos) << r.output;
}

TEST(Replay, BadLinesStopWithStatusTwoAndTheLineNumber) {
    const char* bad[] = {"jump\n", "tick x\n", "down shift\n", "set Nothing 1\n", "timer 6\n",
                         "set ObjX[21] 1\n", "set Stamina 1.5\n", "date 13-01-2026\n", "answer maybe\n",
                         // no int holds it; nor any JSON number; an index that wraps to 3
                         "set Stamina 1e300\n", "set DiverY nan\n", "set DiverY -inf\n",
                         "set ObjX[4294967299] 1\n",
                         // far beyond any game: hours of ticks, coordinates no drawing should meet
                         "tick 90001\n", "set ObjX[5] 1e300\n", "set ObjY[20] 1e12\n",
                         "set DiverSpeedX -5000\n", "set Distance 2000000\n",
                         // days that never were, and years outside 1 to 9999
                         "date 02-31-2026\n", "date 02-29-2023\n", "date 02-29-1900\n",
                         "date 04-31-2026\n", "date 02-31--999\n", "date 01-01-0000\n",
                         "date +1-01-2026\n", "date 00-10-2026\n"};
    for (const char* line : bad) {
        const Result r = RunProgram(kReplay, std::string("tick\n") + line + "state\n");
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_NE(r.output.find("line 2:"), std::string::npos) << line << r.output;
        EXPECT_EQ(r.output.find("{\""), std::string::npos) << "went on after " << line;
    }
}

TEST(Replay, TakesEveryDayThereIsAndLinesUpToTheLimit) {
    const std::string comment = "#" + std::string(4095, 'x');  // 4096 bytes
    // The leap-year rule from its accepting side: 2024 divides by 4 and 2000 by 400. The list of
    // bad dates has 1900, which divides by 100 but not by 400. The other two are the first and
    // last days of the accepted years.
    for (const char* date : {"02-29-2024", "02-29-2000", "12-31-9999", "01-01-0001"}) {
        const Result r = RunProgram(kReplay, std::string("date ") + date + "\n" + comment + "\nstate\n");
        EXPECT_EQ(r.status, 0) << date << r.output;
    }
    // A line of exactly the limit passes, with or without its newline; one byte more does not.
    EXPECT_EQ(RunProgram(kReplay, comment).status, 0);
    // The x makes the comment 4097 bytes, not counting the newline.
    const Result r = RunProgram(kReplay, "tick\n" + comment + "x\nstate\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("line 2: longer than 4096 bytes"), std::string::npos) << r.output;
    EXPECT_EQ(RunProgram(kReplay, comment + "x").status, 2);
}

TEST(Replay, ErrorLinesShowControlBytesEscaped) {
    // A title change, a screen clear, a C1 control and a broken sequence, amid Japanese.
    const Result r = RunProgram(kReplay, "\x1b]0;X\x07\x1b[2J 泳ぐ \xc2\x9b \xe6\x97\n");
    EXPECT_EQ(r.status, 2);
    // An unknown command is quoted only up to its first space, so the Japanese and the broken
    // bytes after it do not appear here.
    EXPECT_EQ(r.output, "zelpha-replay: line 1: unknown command '\\x1b]0;X\\x07\\x1b[2J'\n");
    const Result words = RunProgram(kReplay, "tick 泳ぐ\x1b[2J \xc2\x9b\xe6\x97\n");
    // Bad arguments echo the whole line. Valid Japanese passes through unchanged, while the
    // two-byte C1 control and the three-byte character missing its last byte are written out byte
    // by byte.
    EXPECT_EQ(words.output,
              "zelpha-replay: line 1: bad arguments to 'tick': tick 泳ぐ\\x1b[2J \\xc2\\x9b\\xe6\\x97\n");
}

TEST(Replay, JapaneseLocalesDrawTheSameFrames) {
    // The intro's lines in Mincho, then a dive with its status labels.
    const fs::path dir = fs::temp_directory_path() / ("zelpha-locale-" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto frames = [&](const std::string& env) {
        const fs::path a = dir / "intro.png", b = dir / "dive.png";
        const Result r = RunProgram(env + " " + kReplay.string(), "tick 300\nframe " + a.string() +
                                                                       "\ntick 200\nframe " + b.string() + "\n");
        EXPECT_EQ(r.status, 0) << env << ": " << r.output;
        return read(a) + read(b);
    };
    ASSERT_TRUE(test::HasLocale("ja_JP.UTF-8")) << test::kNoJapaneseLocale;
    const std::string c = frames("env LANG=C LC_ALL=C");
    ASSERT_FALSE(c.empty());
    for (const char* env : {"env LANG=ja_JP.UTF-8", "env LC_ALL=ja_JP.UTF-8", "env FC_LANG=ja"}) {
        EXPECT_TRUE(frames(env) == c) << env;
    }
    fs::remove_all(dir);
}

TEST(Replay, SetsFieldsAndReadsThemBackExactly) {
    test::Run run;
    run.Do("set DiverY 0.1\nset ObjX[7] -12.375\nset WaveAngle 359.95\nset Stamina 3\n");
    EXPECT_EQ(run.state().DiverY, 0.1);
    EXPECT_EQ(run.state().ObjX[7], -12.375);
    EXPECT_EQ(run.state().WaveAngle, 359.95);
    EXPECT_EQ(run.state().Stamina, 3);
    // Seventeen significant digits are enough to bring any double back exactly, which is why 0.1
    // appears in this long form.
    EXPECT_NE(StateJson(run.game()).find("\"DiverY\":0.10000000000000001"), std::string::npos);
}

TEST(Replay, MalformedPictureStopsTheStartNamingTheFile) {
    // A copy of the runner beside its own assets folder, with one broken sheet.
    const fs::path dir = fs::temp_directory_path() / ("zelpha-assets-" + std::to_string(getpid()));
    test::CopyBesideAssets(kReplay, dir);

    // The sheet is changed in the copied folder only; the other tests' assets stay as they are.
    Picture crab = LoadPng(dir / "assets" / "kaisan2.png");
    crab.Set(3, 40, Rgb(128, 128, 128));  // a grey pixel in the mask row
    SavePng(crab, dir / "assets" / "kaisan2.png");
    Result r = RunProgram(dir / "zelpha-replay", "state\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("kaisan2.png"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("(3, 40)"), std::string::npos) << r.output;
    // One newline in the combined output means the whole failure was reported as a single line.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;

    fs::remove(dir / "assets" / "kaisan2.png");
    r = RunProgram(dir / "zelpha-replay", "state\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("kaisan2.png: missing"), std::string::npos) << r.output;
    fs::remove_all(dir);
}

TEST(Replay, EveryFailedReadOrWriteIsOneErrorLine) {
    const std::string replay = kReplay.string();
    const fs::path dir = fs::temp_directory_path() / ("zelpha-io-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string command, error;
    } cases[] = {
        {"echo 'frame /dev/full' | " + replay, "line 1: cannot write /dev/full: No space left on device"},
        // a named pipe nobody reads, and one somebody does: neither is waited on
        {"echo 'frame " + fifo + "' | " + replay, "line 1: cannot write " + fifo + ": not a regular file"},
        // (the runner holds the reading end itself, opened before it starts)
        {"echo 'frame " + fifo + "' | " + replay + " 3<> " + fifo,
         "line 1: cannot write " + fifo + ": not a regular file"},
        {"echo 'off /proc/version' | " + replay, "line 1: cannot write /proc/version: "},
        {"echo 'frame " + dir.string() + "' | " + replay, "line 1: cannot write " + dir.string()},
        {"echo state | " + replay + " > /dev/full", "cannot write the output"},
        {replay + " " + dir.string(), "cannot read " + dir.string() + ": it is a directory"},
        {replay + " < " + dir.string(), "cannot read standard input: it is a directory"},
        {replay + " < /dev/zero", "line 1: longer than 4096 bytes"},
        // closed: not the first file the runner opens, read as the script
        {replay + " <&-", "cannot read standard input"},
        {"printf 'tick\\n\\0tick\\n' | " + replay, "line 2: not text (a zero byte)"},
    };
    for (const auto& c : cases) {
        const Result r = RunShell(c.command);
        EXPECT_EQ(r.status, 2) << c.command;
        EXPECT_NE(r.output.find("zelpha-replay: " + c.error), std::string::npos) << c.command << "\n" << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
    fs::remove_all(dir);
}

TEST(Replay, HostilePicturesStopTheStartInOneLine) {
    const fs::path dir = fs::temp_directory_path() / ("zelpha-hostile-" + std::to_string(getpid()));
    test::CopyBesideAssets(kReplay, dir);
    const fs::path hune = dir / "assets" / "hune.png";
    std::string original;
    {
        // The inner scope closes the file before the loop below overwrites it.
        std::ifstream in(hune, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string huge = original;
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so width and height sit at offset 16 as two big-endian words; 0x7530 is 30000. The
    // explicit length 8 is needed because the literal starts with a zero byte. The header's CRC is
    // not recomputed, yet the size is the problem that must be reported.
    huge.replace(16, 8, std::string("\0\0\x75\x30\0\0\x75\x30", 8));  // 30000 x 30000
    std::string crc = original;
    // The 4 bytes before "IEND" are that chunk's length, so 5 back is the end of the preceding
    // CRC. Flipping bits with a nonzero value guarantees that the byte changes.
    crc[crc.find("IEND") - 5] ^= 0x55;  // the last byte of the data chunk's CRC
    for (const auto& [bytes, problem] : {std::pair{huge, "is 30000 x 30000 pixels, expected 256 x 256"},
                                         {crc, "is not a readable PNG (IDAT: CRC error)"}}) {
        std::ofstream(hune, std::ios::binary | std::ios::trunc) << bytes;
        const Result r = RunProgram(dir / "zelpha-replay", "state\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.output.find("hune.png: " + std::string(problem)), std::string::npos) << r.output;
        // The decoder's own complaint is part of ours, not a line of its own.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
    fs::remove_all(dir);
}

// The fuzzer's hooks: pictures handed over instead of written, ticks capped
// over the whole script, not per line.
TEST(Replay, PictureHookAndTickCapHoldForTheWholeScript) {
    // This run is held in the test's own process, so its hook and tick cap can be set directly
    // before the script starts.
    test::Run run;
    std::vector<std::string> saved;
    run.replay.savePicture = [&](const Picture&, const std::string& file) { saved.push_back(file); };
    run.replay.ticksLeft = 30;
    const fs::path file = fs::temp_directory_path() / ("zelpha-hook-" + std::to_string(getpid()) + ".png");
    run.Do("tick 20\ntick 20\nframe " + file.string() + "\noff " + file.string() + "\ntick\n");
    // The first tick 20 leaves 10 of the 30, the second gets only those 10, and the last tick gets
    // none.
    EXPECT_EQ(run.game().ticks, 30);
    EXPECT_FALSE(fs::exists(file));
    // Both frame and off go through the hook, each with the file name just as the script gave it.
    EXPECT_EQ(saved, std::vector<std::string>(2, file.string()));
}
