// The sounds, made in the page from their note scores (/data/*.score) by
// the synthesiser that makes the desktop's WAV files (src/sound/): the
// same bytes, for a few kilobytes of scores instead of megabytes of samples.
#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/web/data/files.h"
#include "sound/music.h"

namespace {
std::string made;  // the last sound's WAV bytes, or what went wrong
std::string file;  // the WAV file it stands for
}  // namespace

// Makes the sound of the n-th score in the data's list. Returns the count of its WAV
// bytes, then in zelpha_sound_bytes with the file's name in
// zelpha_sound_file; -1 with the problem in zelpha_sound_bytes; -2 when there
// is no n-th score.
extern "C" EMSCRIPTEN_KEEPALIVE int zelpha_synthesise(int n) {
    try {
        std::vector<std::string> scores;
        std::string list;
        try {
            list = ReadDataFile("/data/files.txt");  // files.json's names, as the page wrote them
        } catch (const StartupError&) {
            return -2;  // no list, no scores
        }
        for (std::size_t at = 0, end; at < list.size(); at = end + 1) {
            end = std::min(list.find('\n', at), list.size());
            const std::string name = list.substr(at, end - at);
            // No file has a longer name: one would only make a long error line.
            if (name.size() > 255) continue;
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".score") == 0) scores.push_back("/data/" + name);
        }
        if (n < 0 || static_cast<std::size_t>(n) >= scores.size()) return -2;
        const std::string& path = scores[static_cast<std::size_t>(n)];
        const Score score = ParseScore(ReadDataFile(path), path);
        made = WavBytes(Synthesise(score));
        file = score.file;
        return static_cast<int>(made.size());
    } catch (const std::exception& e) {
        made = e.what();
        file.clear();
        return -1;
    }
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelpha_sound_bytes() { return made.c_str(); }
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelpha_sound_file() { return file.c_str(); }
