// The page's sounds, made in a worker beside the page (web/page/sounds.js)
// from their note scores by the synthesiser that makes the desktop's WAV
// files (src/sound/): the same bytes, for a few kilobytes of scores instead
// of megabytes of samples, and the page's own thread never waits for them.
// One score at a time: the worker writes its text into zelpha_score_text,
// reads it with zelpha_score, then makes it with zelpha_make.
#include <emscripten.h>

#include <exception>
#include <string>

#include "sound/music.h"

namespace {
std::string text;   // the score's text, as the worker wrote it
Score score;        // the score read last
std::string made;   // the last sound's WAV bytes, or what went wrong
}  // namespace

// Room for a score of `size` bytes (at most kMaxScoreBytes, else null).
extern "C" EMSCRIPTEN_KEEPALIVE char* zelpha_score_text(int size) {
    if (size < 0 || static_cast<std::size_t>(size) > kMaxScoreBytes) return nullptr;
    text.assign(static_cast<std::size_t>(size), '\0');
    return text.data();
}

// Reads the score written last, named `name` for its errors: its sound's
// length in seconds, -1 with the problem in zelpha_sound_bytes.
extern "C" EMSCRIPTEN_KEEPALIVE double zelpha_score(const char* name) {
    try {
        score = ParseScore(text, name);
        return SoundSeconds(score);
    } catch (const std::exception& e) {
        made = e.what();
        score = Score{};
        return -1;
    }
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelpha_score_file() { return score.file.c_str(); }

// Makes the sound of the score read last: the count of its WAV bytes, then in
// zelpha_sound_bytes; -1 with the problem there.
extern "C" EMSCRIPTEN_KEEPALIVE int zelpha_make() {
    try {
        made = WavBytes(Synthesise(score));
        return static_cast<int>(made.size());
    } catch (const std::exception& e) {
        made = e.what();
        return -1;
    }
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelpha_sound_bytes() { return made.c_str(); }
