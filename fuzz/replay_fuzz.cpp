// The runner's script reader: a fresh game for every input, on the game's
// own pictures and fonts, with its output and pictures going nowhere and a
// cap on the ticks a whole script may run.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

namespace {

// Six seconds of play: with `timer N` and `set` any stage and any moment
// of it is in reach, and an input costs well under a second.
constexpr long kTicksPerInput = 300;

struct Nowhere : std::streambuf {
    int overflow(int c) override { return c == traits_type::eof() ? 0 : c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TtfText text;
    static const Pictures pictures = LoadGamePictures(ZELPHA_SOURCE_DIR "/assets");
    static Nowhere nowhere;
    std::ostream out(&nowhere), err(&nowhere);

    Replay replay(pictures, text, out);
    // Every pixel read, so a picture that is smaller than it claims shows.
    replay.savePicture = [](const Picture& p, const std::string&) {
        Colour sum = 0;
        for (int y = 0; y < p.Height(); ++y) {
            for (int x = 0; x < p.Width(); ++x) sum ^= p.At(x, y);
        }
        volatile Colour keep = sum;
        (void)keep;
    };
    replay.ticksLeft = kTicksPerInput;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    replay.Run(in, err);
    return 0;
}
