// record-games: writes the two whole games the runners are compared on, as
// runner scripts with FRAMES where the frames go: a game won by mashing (the
// opening, the intro, the dive, the ending and the cast roll) and a game
// lost by not swimming, with the quit question answered No, then Yes. Each
// script's "# ends with:" line names what its last state must show, which
// tests/web/equal-runners.sh checks, so a rule change that turns the won
// game into another is seen even while both runners agree.
//   build/record-games tests/web           remakes them (after a rule change)
//   build/record-games --check tests/web   fails when they are not what it would write
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "platform/headless/mashing_player.h"
#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

namespace {

// Writes the script as it goes, runs of plain ticks joined, a state now and
// then and a frame every so often.
class Recorder {
public:
    explicit Recorder(Replay& replay) : replay_(replay) {}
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
    // The whole script, its last state line naming `ends`.
    std::string End(const std::string& about, const std::string& ends) {
        Flush();
        out_ << "state\nsounds\nframe FRAMES/last.png\noff FRAMES/off.png\n";
        return about + "# ends with: " + ends + "\n" + out_.str();
    }

private:
    void Flush() {
        if (ticks_) out_ << "tick " << ticks_ << "\n";
        ticks_ = 0;
    }

    Replay& replay_;
    std::ostringstream out_;
    long ticks_ = 0;
    int frames_ = 0;
};

// The words of `ends` as the state line gives them ("timer":3), for the game as it is.
std::string Ends(const Game& g) {
    return "\"TreasureState\":" + std::to_string(g.state.TreasureState) +
           " \"timer\":" + std::to_string(g.RunningTimer()) +
           " \"questions\":" + std::to_string(g.questions) + " \"ended\":" + (g.Ended() ? "true" : "false");
}

std::string WonGame(TextRasterizer& text) {
    std::ostringstream ignored;
    Replay replay(LoadGamePictures(FindAssetsDir()), text, ignored);
    Recorder r(replay);
    r.Do("date 12-24-2026");
    Game& g = replay.game();
    MashingPlayer player;
    for (int t = 0; t < 20000 && !g.Ended(); ++t) {
        if (g.Runs(Timer1)) {
            std::string act = player.Act(g.state);
            act.pop_back();
            r.Do(act);
        }
        r.Do("tick");
    }
    // On the chest, through the ending and to the cast roll's end.
    if (!g.Ended() || g.state.TreasureState != 2 || !g.Runs(Timer3) || g.questions) {
        throw std::runtime_error("the mashing player no longer wins");
    }
    return r.End("# A whole game won by mashing, from the opening to the cast roll's end.\n", Ends(g));
}

std::string LostGame(TextRasterizer& text) {
    std::ostringstream ignored;
    Replay replay(LoadGamePictures(FindAssetsDir()), text, ignored);
    Recorder r(replay);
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
    // Ended from the game-over screen by the second question.
    if (!g.Ended() || !g.Runs(Timer5) || g.questions != 2) throw std::runtime_error("the lost game ends otherwise");
    return r.End("# A game lost by not swimming; the quit question answered No on the\n"
                 "# game-over screen, then Yes to the close button.\n",
                 Ends(g));
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: record-games [--check] FOLDER\n";
        return 2;
    }
    const std::string dir = argv[argc - 1];
    try {
        TtfText text;
        const std::pair<std::string, std::string> games[] = {{"won-game.txt", WonGame(text)},
                                                             {"lost-game.txt", LostGame(text)}};
        int status = 0;
        for (const auto& [name, script] : games) {
            const std::string file = dir + "/" + name;
            if (check) {
                std::ifstream in(file, std::ios::binary);
                const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (kept != script) {
                    std::cerr << "record-games: " << file << " is not the game the rules play now; "
                              << "remake it with record-games " << dir << "\n";
                    status = 1;
                }
                continue;
            }
            std::ofstream out(file, std::ios::binary);
            out << script;
            out.close();
            if (!out) {
                std::cerr << "record-games: cannot write " << file << "\n";
                status = 1;
            }
        }
        return status;
    } catch (const std::exception& e) {
        std::cerr << "record-games: " << e.what() << "\n";
        return 1;
    }
}
