/*
 * Turns score text into a Score, one line at a time. The first word of a line decides whether it
 * sets a property, declares a voice or carries notes, and each note word passes through ParseNote,
 * which hands its pitches to Pitch. Declared voices collect in the Score and later note lines
 * append to them by name, so a voice must be declared above its notes. The file name and line
 * number travel down as `where`, to be put in front of error messages.
 */
#include <map>
#include <sstream>
#include <stdexcept>

#include "sound/music.h"

namespace {

// "C4" is MIDI 60; sharps with '#', flats with 'b'.
double Pitch(const std::string& s, const std::string& where) {
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                           {'G', 7}, {'A', 9}, {'B', 11}};
    // The empty test must come before s[0] is read; a slide with nothing on one side of its '>'
    // ends up here. Note letters are upper case only.
    if (s.empty() || !steps.count(s[0])) throw std::runtime_error(where + ": bad pitch " + s);
    int semis = steps.at(s[0]);
    std::size_t i = 1;
    if (i < s.size() && s[i] == '#') ++semis, ++i;
    else if (i < s.size() && s[i] == 'b') --semis, ++i;
    if (i >= s.size()) throw std::runtime_error(where + ": pitch without octave " + s);
    // A4 gives 12 * 5 + 9 = 69. The accidental is added after the octave, so Cb4 is 59, just below
    // C4, not a note in the octave above.
    return 12 * (std::stoi(s.substr(i)) + 1) + semis;
}

// "E5/8", "G4/4.", "C6>C5/16" (a slide), "r/2" (a rest).
Voice::Note ParseNote(const std::string& word, const std::string& where) {
    const auto slash = word.find('/');
    if (slash == std::string::npos) throw std::runtime_error(where + ": note without length " + word);
    std::string len = word.substr(slash + 1);
    const bool dotted = !len.empty() && len.back() == '.';
    if (dotted) len.pop_back();
    // The length is a fraction of a whole note, counted in quarters: "8" gives 0.5 beats, and "4."
    // gives 1 * 1.5 = 1.5.
    double beats = 4.0 / std::stod(len);
    if (dotted) beats *= 1.5;
    const std::string pitch = word.substr(0, slash);
    // Rests leave before Pitch, which would reject the 'r'.
    if (pitch == "r") return {beats, -1, -1};
    const auto arrow = pitch.find('>');
    if (arrow == std::string::npos) {
        const double p = Pitch(pitch, where);
        return {beats, p, p};
    }
    // "C6>C5/16" becomes 84 to 72 over 0.25 beats. A steady note has equal ends.
    return {beats, Pitch(pitch.substr(0, arrow), where), Pitch(pitch.substr(arrow + 1), where)};
}

}  // namespace

Score ParseScore(const std::string& text, const std::string& name) {
    Score score;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string where = name + ":" + std::to_string(number);
        // A comment starts with a '#' that begins a word (F#4 is a pitch).
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) line.resize(i);
        std::istringstream words(line);
        std::string first;
        // Blank and comment-only lines hold no word and are skipped, but they have been counted,
        // so reported line numbers match the text.
        if (!(words >> first)) continue;
        if (first == "file") {
            words >> score.file;
        } else if (first == "tempo") {
            words >> score.tempo;
        } else if (first == "loudness") {
            if (!(words >> score.loudness) || score.loudness >= 0)
                throw std::runtime_error(where + ": loudness needs a level below 0 LUFS");
        } else if (first == "length") {
            if (!(words >> score.seconds) || score.seconds <= 0)
                throw std::runtime_error(where + ": length needs seconds");
        } else if (first == "loop") {
            std::string yes;
            words >> yes;
            score.loop = yes == "yes";
        } else if (first == "voice") {
            // The wave is read by position, so it has to come before the settings; with only a
            // name on the line it keeps Voice's default.
            Voice v;
            words >> v.name >> v.wave;
            for (std::string key; words >> key;) {
                double value = 0;
                if (!(words >> value)) throw std::runtime_error(where + ": " + key + " needs a value");
                if (key == "volume") v.volume = value;
                else if (key == "attack") v.attack = value;
                else if (key == "decay") v.decay = value;
                else if (key == "sustain") v.sustain = value;
                else if (key == "release") v.release = value;
                else if (key == "gate") v.gate = value;
                else if (key == "cutoff") v.cutoff = value;
                else if (key == "vibrato") v.vibrato = value;
                else if (key == "width") {
                    if (value <= 0 || value >= 1) throw std::runtime_error(where + ": width lies between 0 and 1");
                    v.width = value;
                }
                else throw std::runtime_error(where + ": unknown voice setting " + key);
            }
            score.voices.push_back(v);
        } else if (first.back() == ':') {
            const std::string voice = first.substr(0, first.size() - 1);
            Voice* target = nullptr;
            // The search runs to the end, so of two voices sharing a name the later one gets the
            // notes.
            for (Voice& v : score.voices)
                if (v.name == voice) target = &v;
            if (!target) throw std::runtime_error(where + ": no voice " + voice);
            for (std::string word; words >> word;) {
                if (word == "|") continue;  // bar lines are for the reader
                // Notes are appended, so a long part may be split over several lines with the same
                // voice name.
                target->notes.push_back(ParseNote(word, where));
            }
        } else {
            throw std::runtime_error(where + ": cannot read '" + first + "'");
        }
    }
    // Checked only after the last line, because the settings may come in any order; an empty text
    // fails here too.
    if (score.file.empty() || score.voices.empty() || score.loudness >= 0)
        throw std::runtime_error(name + ": needs a file, a loudness and a voice");
    return score;
}
