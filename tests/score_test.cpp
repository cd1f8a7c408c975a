// The sounds' scores, which the page reads from its data: what a broken or
// hostile one asks is refused before any sample is made, in one short line
// naming the file and line, and the game's own scores pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "sound/music.h"

namespace {

const std::string kHead = "file Z_x.wav\ntempo 120\nloudness -16\nvoice lead square\n";

}  // namespace

TEST(Score, TheGamesOwnScoresPass) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZELPHA_SOURCE_DIR) / "tools/music")) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // A refused score throws out of the test and so fails it. The path takes the place of the
        // x.txt used below, so the message says which score it was.
        const Score score = ParseScore(text.str(), entry.path().string());
        EXPECT_LE(SynthesisWork(score), kMaxSynthesisWork / 2) << "keep the limit well above our own";
    }
}

TEST(Score, WhatCostsTooMuchOrCannotBeIsRefusedInOneShortLine) {
    // Built without kHead, whose lead would count as a voice too. The loop includes kMaxVoices
    // itself and so goes one over: with the limit of 8 in the expected message, v0 to v8 make
    // nine.
    std::string manyVoices = "file Z_x.wav\ntempo 120\nloudness -16\n";
    for (std::size_t i = 0; i <= kMaxVoices; ++i) manyVoices += "voice v" + std::to_string(i) + " sine\n";
    // The number after a note's slash divides its length, so C4/0.01 makes the overlong loop and
    // C4/100000 the sound too short to hear. The last case exceeds kMaxScoreBytes by the length of
    // kHead.
    const struct {
        const char* what;
        std::string score;
        // Text that must occur somewhere in the message, not the whole of it.
        const char* problem;
    } cases[] = {
        // An octave of hundreds of millions once overflowed the pitch.
        {"a huge octave", kHead + "lead: C444444444/8\n", "x.txt:5: a pitch needs an octave from 0 to 9: C444444444"},
        {"no octave", kHead + "lead: C/8\n", "octave"},
        {"a length of no number", kHead + "lead: C4/x\n", "bad note length"},
        {"a length of zero", kHead + "lead: C4/0\n", "bad note length"},
        {"an endless length", kHead + "lead: C4/inf\n", "bad note length"},
        {"a long one-shot", kHead + "length 3000\nlead: C4/4\n", "length lies above 0 up to 30"},
        {"a long loop", kHead + "loop yes\nlead: C4/0.01\n", "a sound lasts from 0.01 to 30 seconds"},
        {"too short to hear", kHead + "loop yes\nlead: C4/100000\n", "a sound lasts from 0.01"},
        {"a tempo of zero", kHead + "tempo 0\nlead: C4/4\n", "tempo lies from 10"},
        {"no tempo at all", kHead + "tempo\nlead: C4/4\n", "tempo needs"},
        {"too many voices", manyVoices, "more than 8 voices"},
        {"too much work", kHead + "voice low saw gate 2\nlow: C0/1 C0/1 C0/1 C0/1 C0/1 C0/1 C0/1\n", "too much to make"},
        {"a loop of unequal voices", kHead + "loop yes\nvoice b sine\nlead: C4/4\nb: C4/2\n", "equally long"},
        {"an unknown wave", kHead + "voice b organ\n", "no wave organ"},
        {"a gate of zero", kHead + "voice b sine gate 0\n", "gate lies above 0"},
        {"a volume too high", kHead + "voice b sine volume 1e300\n", "volume lies from 0 to 1"},
        {"a file in another folder", "file ../../x.wav\n", "plain name"},
        {"a long unknown word", kHead + std::string(10000, 'w') + "\n", "cannot read 'wwwwwwwwwwwwwwwwwwwwwwww...'"},
        {"a long unknown voice", kHead + std::string(100, 'v') + ": C4/4\n", "no voice vvvvvvvvvvvvvvvvvvvvvvvv..."},
        {"a score too large", kHead + std::string(kMaxScoreBytes, '#'), "larger than 16 KB"},
    };
    for (const auto& c : cases) {
        try {
            ParseScore(c.score, "x.txt");
            // Reached only if ParseScore returns. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.problem), std::string::npos) << c.what << ": " << message;
            // Keeps long input out of the message: the word of 10000 letters may be quoted only by
            // its beginning and three dots.
            EXPECT_LT(message.size(), 120u) << c.what << ": one short line";
        }
    }
}
