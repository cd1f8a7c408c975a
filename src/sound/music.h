#pragma once
// The game's six sounds, each synthesised from a note score (tools/music/):
// by the asset tool into assets/, and by the web page from its data. Plain
// C++ with no dependencies.
#include <cstddef>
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
    double width = 0.25;  // a pulse's share of each cycle spent high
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
    double loudness = 0;  // integrated loudness it is brought to, LUFS
    double seconds = 0;   // a one-shot's exact length, 0 for its notes plus a little
    std::vector<Voice> voices;
};

// What a score may ask, so that a broken or hostile one (the page reads
// them from its data) is refused before any sample is made, in one short
// line. Ours are a few kilobytes, at most 14 s long with 6 voices.
constexpr std::size_t kMaxScoreBytes = 16 << 10;
constexpr double kMaxSoundSeconds = 30;
constexpr std::size_t kMaxVoices = 8;
// The synthesiser's work, SynthesisWork's measure: ours ask at most 3,900,
// which takes about a second; a low note costs most.
constexpr double kMaxSynthesisWork = 8000;

// Reads a score and checks it against the limits above; throws
// std::runtime_error naming the file and line.
Score ParseScore(const std::string& text, const std::string& name);
// The length of the sound a score makes, in seconds.
double SoundSeconds(const Score& score);
// What making the sound costs: every sounding note's seconds (a one-shot's
// up to its end) times the partials it adds up for each sample at its lowest
// pitch, plus a few for the rest of each sample's work.
double SynthesisWork(const Score& score);

// Every voice is band-limited, so 22,050 Hz carries all a chip tune has at
// half the size of 44,100 Hz (the web edition downloads these files).
constexpr int kSampleRate = 22050;
// The highest peak a sound may have once brought to its loudness (-1 dBFS):
// a score that needs more stops the tool instead of clipping.
constexpr double kMaxPeak = 0.89;

// Mono samples in [-1, 1] of a score ParseScore took, brought to its loudness.
std::vector<double> Synthesise(const Score& score);
// One voice's notes alone, at their own level: for listening to a voice, or
// measuring one, without the mix.
std::vector<double> RenderVoice(const Voice& voice, double tempo, bool loop, double seconds);
// 16-bit PCM mono WAV bytes.
std::string WavBytes(const std::vector<double>& samples);
