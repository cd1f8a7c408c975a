/*
 * Turns the text of a score into a checked Score for the synthesiser. ParseScore takes the text
 * line by line, Words splits each line, and the first word decides what the rest means: a setting
 * of the whole score, a new voice, or notes for a voice declared further up. ParseNote and Pitch
 * turn a note word into quarter notes and MIDI numbers. CheckSize comes last, since length and
 * work are known only once the tempo and all notes are in. The first problem found throws through
 * Fail, so a caller gets a whole score or none.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

#include "sound/music.h"

namespace {

// `where` is "name:line" for a problem in one line and the bare name for one of the whole score,
// as in "tune:3: bad pitch H4". As it never returns, callers use a value right after its check.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw std::runtime_error(where + ": " + problem);
}

// A word of the score as a message shows it: at most a few characters, so
// that a huge one still makes one short line.
std::string Shown(const std::string& word) {
    constexpr std::size_t kMost = 24;
    if (word.size() <= kMost) return word;
    // The word is longer than 24 bytes here, so word[cut] exists. Backing up over UTF-8
    // continuation bytes puts the cut before a whole character: if a two-byte one fills bytes 23
    // and 24, the cut moves to 23.
    std::size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return word.substr(0, cut) + "...";
}

// A number as a message shows it: six significant digits (no streams: the
// page's synthesiser is downloaded, and their locales would weigh more than it).
std::string Plain(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A line's words, split at blanks.
class Words {
public:
    explicit Words(const std::string& line) {
        // The '\r' lets a file with CRLF line ends read the same, as ParseScore splits at '\n'
        // alone.
        constexpr const char* kBlank = " \t\r\v\f";
        for (std::size_t at = line.find_first_not_of(kBlank); at != std::string::npos;) {
            // For a word that reaches the end of the line `end` is npos: substr takes what is
            // left, and the search from line.size() finds nothing and ends the loop.
            const std::size_t end = line.find_first_of(kBlank, at);
            words_.push_back(line.substr(at, end - at));
            at = line.find_first_not_of(kBlank, end == std::string::npos ? line.size() : end);
        }
    }
    // The next word, false when none is left.
    bool Next(std::string& word) {
        // `word` stays untouched when none is left, so a default survives: "voice lead" keeps the
        // wave "square".
        if (next_ == words_.size()) return false;
        word = words_[next_++];
        return true;
    }
    // The next word as a whole, finite number.
    bool Next(double& value) {
        std::string word;
        if (!Next(word)) return false;
        char* end = nullptr;
        value = std::strtod(word.c_str(), &end);
        // Words are never empty, so stopping at the terminator means the whole word was a number;
        // "12x" stops at 'x' and fails. The word is used up either way.
        return *end == '\0' && std::isfinite(value);
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// A value read by `read` that must lie in [low, high] (low itself excluded when `open`).
void InRange(double value, double low, double high, bool open, const std::string& where, const std::string& what) {
    // A NaN would slip through these comparisons; the values come from Next(double&), which lets
    // only finite ones by.
    if (value > high || value < low || (open && value == low)) {
        Fail(where, what + " lies " + (open ? "above " : "from ") + Plain(low) + (open ? " up to " : " to ") + Plain(high));
    }
}

// "C4" is MIDI 60; sharps with '#', flats with 'b'; octaves 0 to 9.
double Pitch(const std::string& s, const std::string& where) {
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                           {'G', 7}, {'A', 9}, {'B', 11}};
    if (s.empty() || !steps.count(s[0])) Fail(where, "bad pitch " + Shown(s));
    int semis = steps.at(s[0]);
    std::size_t i = 1;
    if (i < s.size() && s[i] == '#') ++semis, ++i;
    else if (i < s.size() && s[i] == 'b') --semis, ++i;
    // Exactly one character must be left, the octave digit. The size test comes first, so "C#"
    // fails without reading past its end.
    if (i + 1 != s.size() || s[i] < '0' || s[i] > '9') Fail(where, "a pitch needs an octave from 0 to 9: " + Shown(s));
    // F#4 is 12 * 5 + 6 = 66. The lowest pitch, Cb0, is 11, so none can be mistaken for the -1 of
    // a rest.
    return 12 * (s[i] - '0' + 1) + semis;
}

// "E5/8", "G4/4.", "C6>C5/16" (a slide), "r/2" (a rest).
Voice::Note ParseNote(const std::string& word, const std::string& where) {
    const auto slash = word.find('/');
    if (slash == std::string::npos) Fail(where, "note without length " + Shown(word));
    std::string len = word.substr(slash + 1);
    const bool dotted = !len.empty() && len.back() == '.';
    if (dotted) len.pop_back();
    char* end = nullptr;
    const double parts = std::strtod(len.c_str(), &end);
    if (len.empty() || *end != '\0' || !std::isfinite(parts) || parts <= 0) {
        Fail(where, "bad note length " + Shown(word));
    }
    // The number divides a whole note of four quarters: "/8" gives 0.5 beats, and "/4." gives 1 *
    // 1.5 = 1.5.
    double beats = 4.0 / parts;
    if (dotted) beats *= 1.5;
    const std::string pitch = word.substr(0, slash);
    if (pitch == "r") return {beats, -1, -1};
    const auto arrow = pitch.find('>');
    if (arrow == std::string::npos) {
        const double p = Pitch(pitch, where);
        return {beats, p, p};
    }
    // "C6>C5/16" slides from 84 to 72 over 0.25 beats. Both ends must be pitches, so "r" is
    // refused here.
    return {beats, Pitch(pitch.substr(0, arrow), where), Pitch(pitch.substr(arrow + 1), where)};
}

double Beats(const Voice& v) {
    double sum = 0;
    for (const Voice::Note& n : v.notes) sum += n.beats;
    return sum;
}

// A name the tool may write and the page may keep: no folder, no oddities.
bool PlainWavName(const std::string& file) {
    // The size test also keeps size() - 4 from wrapping below zero.
    if (file.size() < 5 || file.size() > 32 || file.compare(file.size() - 4, 4, ".wav") != 0) return false;
    for (char c : file) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain && c != '.') return false;
    }
    return file[0] != '.';
}

// The whole score against the limits, before any sample is made.
void CheckSize(const Score& score, const std::string& name) {
    if (score.loop) {
        for (const Voice& v : score.voices) {
            // Lengths are sums of fractions such as 4 / 12, so they may differ by rounding.
            // front() is valid because ParseScore has already refused a score without voices.
            if (std::abs(Beats(v) - Beats(score.voices.front())) > 1e-9) {
                Fail(name, "the voices of a loop must be equally long");
            }
        }
    }
    const double seconds = SoundSeconds(score);
    // Written as a negation so that a NaN is refused too. A loop without notes lasts 0 seconds and
    // fails here.
    if (!(seconds >= 0.01 && seconds <= kMaxSoundSeconds)) {
        Fail(name, "a sound lasts from 0.01 to " + Plain(kMaxSoundSeconds) + " seconds, not " + Plain(seconds));
    }
    const double work = SynthesisWork(score);
    if (work > kMaxSynthesisWork) {
        Fail(name, "too much to make: " + Plain(work) + " of work, over the limit of " + Plain(kMaxSynthesisWork) +
                       " (fewer, shorter or higher notes)");
    }
}

}  // namespace

double SoundSeconds(const Score& score) {
    double beats = 0;
    for (const Voice& v : score.voices) beats = std::max(beats, Beats(v));
    const double seconds = beats * 60.0 / score.tempo;
    if (score.loop) return seconds;
    return score.seconds > 0 ? score.seconds : seconds + 0.01;
}

Score ParseScore(const std::string& text, const std::string& name) {
    if (text.size() > kMaxScoreBytes) {
        Fail(name, "larger than " + std::to_string(kMaxScoreBytes >> 10) + " KB, the most a score may be");
    }
    Score score;
    int number = 0;
    for (std::size_t from = 0; from < text.size();) {
        // A last line without '\n' runs to the end of the text; `from` then passes text.size() and
        // the loop ends.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, end - from);
        from = end + 1;
        ++number;
        const std::string where = name + ":" + std::to_string(number);
        // A comment starts with a '#' that begins a word (F#4 is a pitch).
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) line.resize(i);
        Words words(line);
        std::string first;
        if (!words.Next(first)) continue;
        if (first == "file") {
            words.Next(score.file);
            if (!PlainWavName(score.file)) Fail(where, "file needs a plain name ending in .wav");
        } else if (first == "tempo") {
            if (!words.Next(score.tempo)) Fail(where, "tempo needs quarter notes a minute");
            InRange(score.tempo, 10, 1000, false, where, "tempo");
        } else if (first == "loudness") {
            // Zero is refused because it is the default, which the check after the loop reads as
            // "not given".
            if (!words.Next(score.loudness) || score.loudness >= 0 || score.loudness < -70)
                Fail(where, "loudness needs a level from -70 to below 0 LUFS");
        } else if (first == "length") {
            if (!words.Next(score.seconds)) Fail(where, "length needs seconds");
            InRange(score.seconds, 0, kMaxSoundSeconds, true, where, "length");
        } else if (first == "loop") {
            std::string yes;
            words.Next(yes);
            // Anything but "yes", or no word at all, means a one-shot.
            score.loop = yes == "yes";
        } else if (first == "voice") {
            if (score.voices.size() == kMaxVoices) Fail(where, "more than " + std::to_string(kMaxVoices) + " voices");
            Voice v;
            words.Next(v.name) && words.Next(v.wave);
            if (v.wave != "square" && v.wave != "pulse" && v.wave != "triangle" && v.wave != "sine" &&
                v.wave != "saw" && v.wave != "noise") {
                Fail(where, "no wave " + Shown(v.wave));
            }
            for (std::string key; words.Next(key);) {
                double value = 0;
                if (!words.Next(value)) Fail(where, Shown(key) + " needs a value");
                // The value is stored before it is checked, which does no harm: a failure throws
                // and the unfinished score is dropped.
                if (key == "volume") InRange(v.volume = value, 0, 1, false, where, key);
                else if (key == "attack") InRange(v.attack = value, 0, 10000, false, where, key);
                else if (key == "decay") InRange(v.decay = value, 0, 10000, false, where, key);
                else if (key == "sustain") InRange(v.sustain = value, 0, 1, false, where, key);
                else if (key == "release") InRange(v.release = value, 0, 10000, false, where, key);
                else if (key == "gate") InRange(v.gate = value, 0, 2, true, where, key);
                else if (key == "cutoff") InRange(v.cutoff = value, 0, 20000, false, where, key);
                else if (key == "vibrato") InRange(v.vibrato = value, 0, 12, false, where, key);
                else if (key == "width") {
                    if (value <= 0 || value >= 1) Fail(where, "width lies between 0 and 1");
                    v.width = value;
                }
                else Fail(where, "unknown voice setting " + Shown(key));
            }
            score.voices.push_back(v);
        } else if (first.back() == ':') {
            const std::string voice = first.substr(0, first.size() - 1);
            // Looked up afresh for each line, since adding a voice may move the others in memory.
            // Of two voices with one name the later gets the notes; further lines for a voice add
            // to its end.
            Voice* target = nullptr;
            for (Voice& v : score.voices)
                if (v.name == voice) target = &v;
            if (!target) Fail(where, "no voice " + Shown(voice));
            for (std::string word; words.Next(word);) {
                if (word == "|") continue;  // bar lines are for the reader
                target->notes.push_back(ParseNote(word, where));
            }
        } else {
            Fail(where, "cannot read '" + Shown(first) + "'");
        }
    }
    // These have no usable default. The test must come before CheckSize, which reads the first
    // voice of a loop.
    if (score.file.empty() || score.voices.empty() || score.loudness >= 0)
        Fail(name, "needs a file, a loudness and a voice");
    CheckSize(score, name);
    return score;
}
