// zelpha-human-player: a player no faster than a person, through the
// headless runner, to see what 連射 and ゆっくり do for one. His limits:
//
//   - he decides at most 8 times a second (of the player's time, which
//     ゆっくり stretches: a dive tick is 40 ms then instead of 20);
//   - he sees the game 200 ms late: he decides on the state of that long ago;
//   - he chooses as MashingPlayer's look-ahead would, on what he saw moved
//     on by the keys he knows he held since (his own course, the world
//     scrolled by as much; nothing else), sketching only courses he can
//     play: the key he takes kept until his next decision.
//
// Without a help he taps the key he chose at each decision (pressed, let go
// 60 ms later): 8 taps a second. With 連射 he holds Space all the dive and
// holds Return as well while he chooses to rise; the runner's `turbo on`
// mashes what he holds, as the windowed hosts do.
//
// The game's random source always starts the same; game n waits 5n ticks
// at the start of the dive, so the world comes at him differently each time.
//
// Usage: zelpha-human-player [GAMES]   (default 20; prints a Markdown table)
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/mashing_player.h"
#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

namespace {

constexpr double kDecisionMs = 1000.0 / 8;
constexpr double kLateMs = 200;
constexpr double kTapMs = 60;

struct Help {
    const char* name;
    bool turbo, slow;
};

struct Result {
    bool won = false;
    int metres = 0;
};

void Do(Replay& replay, const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::string problem = replay.Execute(line);
        if (!problem.empty()) throw std::runtime_error(problem);
    }
}

Result PlayOne(const Pictures& pictures, TextRasterizer& text, const Help& help, int idleTicks) {
    std::ostringstream out;
    Replay replay(pictures, text, out);
    Game& g = replay.game();
    // The opening and the intro skipped, as a player would.
    for (int t = 0; t < 5000 && !g.Runs(Timer1); ++t) Do(replay, "down space\nup space\ntick\n");
    Do(replay, "tick " + std::to_string(idleTicks * 5) + "\n");
    const double tickMs = kTickMs * (help.slow ? helps::kSlowFactor : 1);
    const int late = static_cast<int>(std::lround(kLateMs / tickMs));
    if (help.turbo) Do(replay, "turbo on\ndown space\n");
    // He sketches courses as he can play them: a push as often as he gets
    // one, and the key he takes now kept until his next decision.
    const int between = static_cast<int>(std::ceil(kDecisionMs / tickMs));  // ticks from one decision to the next
    MashingPlayer::Sketch sketch;
    sketch.pushEvery = help.turbo ? 1 : between;
    sketch.holdAtLeast = std::max(1, between / sketch.pushEvery);
    MashingPlayer eyes(sketch);
    std::deque<GameState> seen;  // the states of the last `late` ticks, oldest first
    std::deque<bool> held;       // whether he rose at each of those ticks
    bool rising = false;         // with 連射: Return held
    long tick = 0, decisions = 0, releaseAt = -1;
    const char* tapped = "space";
    while (g.Runs(Timer1) && !g.Ended() && tick < 40000) {
        seen.push_back(g.state);
        if (static_cast<int>(seen.size()) > late + 1) seen.pop_front(), held.pop_front();
        if (tick == releaseAt) Do(replay, std::string("up ") + tapped + "\n");
        if (tick * tickMs >= decisions * kDecisionMs) {
            ++decisions;
            // What he saw, moved on by what he knows he did since.
            const GameState expected = eyes.Ahead(seen.front(), std::vector<bool>(held.begin(), held.end()));
            const bool rise = eyes.ChooseRise(expected);
            if (help.turbo) {
                if (rise != rising) Do(replay, rise ? "down return\n" : "up return\n");
                rising = rise;
            } else {
                tapped = rise ? "return" : "space";
                Do(replay, std::string("down ") + tapped + "\n");
                releaseAt = tick + std::max(1L, std::lround(kTapMs / tickMs));
            }
        }
        held.push_back(help.turbo ? rising : std::string(tapped) == "return");
        Do(replay, "tick\n");
        ++tick;
    }
    return Result{g.state.TreasureState == 2, g.state.Distance};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int games = argc > 1 ? std::atoi(argv[1]) : 20;
        if (games < 1 || games > 1000) throw std::runtime_error("GAMES: 1 to 1000");
        TtfText text;
        const Pictures pictures = LoadGamePictures(ZELPHA_BINARY_DIR "/assets");
        const Help helps[] = {{"none, tapping 8 a second", false, false},
                              {"連射", true, false},
                              {"連射 and ゆっくり", true, true}};
        std::cout << "| help | wins of " << games << " | distance reached (median, range) |\n|---|---|---|\n";
        for (const Help& help : helps) {
            int wins = 0;
            std::vector<int> metres;
            for (int n = 0; n < games; ++n) {
                const Result r = PlayOne(pictures, text, help, n);
                wins += r.won;
                metres.push_back(r.metres);
            }
            std::sort(metres.begin(), metres.end());
            std::cout << "| " << help.name << " | " << wins << " | " << metres[metres.size() / 2] << " m ("
                      << metres.front() << " to " << metres.back() << " m) |\n";
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "zelpha-human-player: " << e.what() << "\n";
        return 1;
    }
}
