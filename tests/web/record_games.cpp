// Writes the two whole games the runners are compared on, as runner scripts
// with FRAMES where the frames go: a game won by mashing (the opening, the
// intro, the dive, the ending and the cast roll) and a game lost by not
// swimming, with the quit question answered No, then Yes.
//   c++ -std=c++20 -Isrc tests/web/record_games.cpp build/libzelpha_headless.a \
//       build/libzelpha_media.a build/libzelpha_game.a $(pkg-config --libs sdl2 SDL2_ttf SDL2_image fontconfig libpng) \
//       -o /tmp/record-games && /tmp/record-games tests/web
// The scripts are kept in the repository; remake them when the game's rules change.
#include <fstream>
#include <iostream>
#include <sstream>

#include "../mashing_player.h"
#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

namespace {

// Writes the script as it goes, runs of plain ticks joined, a state now and
// then and a frame every so often.
class Recorder {
public:
    Recorder(Replay& replay, std::ostream& out) : replay_(replay), out_(out) {}
    void Do(const std::string& line) {
        if (line == "tick") {
            ++ticks_;
            replay_.Execute(line);
            if (replay_.game().ticks % 25 == 0) Flush(), out_ << "state\n";
            if (replay_.game().ticks % 150 == 0) Flush(), out_ << "frame FRAMES/" << frames_++ << ".png\n";
            return;
        }
        Flush();
        out_ << line << "\n";
        if (const std::string problem = replay_.Execute(line); !problem.empty()) throw std::runtime_error(problem);
    }
    void Flush() {
        if (ticks_) out_ << "tick " << ticks_ << "\n";
        ticks_ = 0;
    }
    void End() {
        Flush();
        out_ << "state\nsounds\nframe FRAMES/last.png\noff FRAMES/off.png\n";
    }

private:
    Replay& replay_;
    std::ostream& out_;
    long ticks_ = 0;
    int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    TtfText text;
    const std::string dir = argv[1];
    {
        std::ostringstream ignored;
        Replay replay(LoadGamePictures(FindAssetsDir()), text, ignored);
        std::ofstream out(dir + "/won-game.txt");
        out << "# A whole game won by mashing, from the opening to the cast roll's end.\n";
        Recorder r(replay, out);
        r.Do("date 12-24-2026");
        Game& g = replay.game();
        test::MashingPlayer player;
        for (int t = 0; t < 20000 && !g.Ended(); ++t) {
            if (g.Runs(Timer1)) {
                std::string act = player.Act(g.state);
                act.pop_back();
                r.Do(act);
            }
            r.Do("tick");
        }
        r.End();
        if (!g.Ended()) return 1;
    }
    {
        std::ostringstream ignored;
        Replay replay(LoadGamePictures(FindAssetsDir()), text, ignored);
        std::ofstream out(dir + "/lost-game.txt");
        out << "# A game lost by not swimming; the quit question answered No on the\n"
               "# game-over screen, then Yes to the close button.\n";
        Recorder r(replay, out);
        Game& g = replay.game();
        r.Do("date 12-24-2026");
        for (int t = 0; t < 200; ++t) r.Do("tick");
        r.Do("click");
        for (int t = 0; t < 100; ++t) r.Do("tick");
        r.Do("down space");
        r.Do("up space");
        for (int t = 0; t < 30000 && !g.Runs(Timer5); ++t) r.Do("tick");
        for (int t = 0; t < 30; ++t) r.Do("tick");
        r.Do("answer no");
        r.Do("down escape");
        r.Do("up escape");
        for (int t = 0; t < 30; ++t) r.Do("tick");
        r.Do("answer yes");
        r.Do("close");
        for (int t = 0; t < 5; ++t) r.Do("tick");
        r.End();
        if (!g.Ended() || !g.questions) return 1;
    }
    return 0;
}
