#pragma once
// The game's six sounds, each synthesised from a note score in tools/music/.
#include <filesystem>
#include <string>
#include <vector>

// One instrument line of a score.
struct Voice {
    std::string name;
    std::string wave = "square";  // square, pulse, triangle, sine, saw, noise
    double volume = 0.5;
    double attack = 5, decay = 80, sustain = 0.6, release = 40;  // milliseconds, level 0..1
    double gate = 0.85;   // share of each note's length it is held
    double cutoff = 0;    // one-pole low-pass in Hz, 0 for none
    double vibrato = 0;   // depth in semitones, at 5.5 Hz
    struct Note {
        double beats;       // length in quarter notes
        double from, to;    // MIDI pitch at the start and at the end (a slide); -1 for a rest
    };
    std::vector<Note> notes;
};

struct Score {
    std::string file;     // the WAV file it makes
    double tempo = 120;   // quarter notes a minute
    bool loop = false;    // loops seamlessly: its end runs into its start
    std::vector<Voice> voices;
};

// Reads a score; throws std::runtime_error naming the file and line.
Score ParseScore(const std::string& text, const std::string& name);

constexpr int kSampleRate = 22050;
// Peak level of every sound, so the six play equally loud and never clip.
constexpr double kPeak = 0.70;

// Mono samples in [-1, 1], normalised to kPeak.
std::vector<double> Synthesise(const Score& score);
// 16-bit PCM mono WAV bytes.
std::string WavBytes(const std::vector<double>& samples);

// Every tools/music/*.txt score into OUTDIR as its WAV file.
void MakeSounds(const std::filesystem::path& music, const std::filesystem::path& out);
