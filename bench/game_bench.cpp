// One tick of each busy stage through the headless host, as the runner and
// the window both run it: step, contacts, compose, present into the window.
#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/flow.h"
#include "dive/slots.h"
#include "floor.h"
#include "platform/headless/mashing_player.h"
#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

namespace {

TtfText& Fonts() {
    static TtfText text;
    return text;
}

const Pictures& GamePictures() {
    static const Pictures pictures = LoadGamePictures(ZELPHA_BINARY_DIR "/assets");
    return pictures;
}

// A started game run to a stage, then put into a chosen state that every
// tick starts from again, so each tick does the same work.
class Stage {
public:
    Stage() : replay_(GamePictures(), Fonts(), out_) {}

    void Do(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            const std::string problem = replay_.Execute(line);
            if (!problem.empty()) throw std::runtime_error(problem);
        }
    }
    Game& game() { return replay_.game(); }
    void Keep() { kept_ = game().state; }
    void Tick() {
        Game& g = game();
        g.state = kept_;
        flow::Tick(g);
        replay_.host().sounds.clear();
    }

private:
    std::ostringstream out_;
    Replay replay_;
    GameState kept_;
};

// Past 260 m with every kind of thing in view, clear of the diver, and the
// submarine's hint (three lines and the inset) showing.
void BM_DiveTick(benchmark::State& state) {
    Stage stage;
    stage.Do("tick 400");
    if (!stage.game().Runs(Timer1)) throw std::runtime_error("no dive after 400 ticks");
    GameState& s = stage.game().state;
    s.Distance = 270;
    s.DiverY = 60;
    s.TastyTicks = 5;
    s.HintNo = 9;
    const double bombs[12][2] = {{170, 40},  {230, 120}, {290, 200}, {350, 30},
                                 {410, 110}, {470, 190}, {530, 60},  {590, 140},
                                 {620, 220}, {200, 250}, {380, 260}, {560, 270}};
    for (int i = 0; i < 12; ++i) {
        s.ObjX[kSlotFirstBomb + i] = bombs[i][0];
        s.ObjY[kSlotFirstBomb + i] = bombs[i][1];
    }
    auto place = [&](int slot, double x, double y) { s.ObjX[slot] = x; s.ObjY[slot] = y; };
    place(kSlotChest, 520, 0);
    place(kSlotTorpedo, 300, 100);
    place(kSlotSubmarine, 140, 170);
    place(kSlotShark, 420, 70);
    place(kSlotFish, 250, 20);
    place(kSlotOctopus, 330, 150);
    place(kSlotCrab, 480, 242);
    place(kSlotJellyfish, 560, 40);
    place(kSlotKelp, 260, 3);
    stage.Keep();
    for (auto _ : FloorRatio(state)) stage.Tick();
}
BENCHMARK(BM_DiveTick);

// The intro on the boat: sea layers, the frame, two lines and an inset.
void BM_SceneTick(benchmark::State& state) {
    Stage stage;
    stage.Do("tick 300");
    if (!stage.game().Runs(Timer2)) throw std::runtime_error("no intro after 300 ticks");
    stage.game().state.SceneTick = 199;
    stage.Keep();
    for (auto _ : FloorRatio(state)) stage.Tick();
}
BENCHMARK(BM_SceneTick);

// A cast-roll entry's last tick: its picture, four rows and the veil.
void BM_CastRollTick(benchmark::State& state) {
    Stage stage;
    stage.Do("tick 130\ntimer 3");
    Game& g = stage.game();
    g.off.SetBackPicture(g.pics.no);
    g.off.SetBackColour(kBlack);
    g.off.SetFontSize(18);
    g.state.ObjX[1] = 298;
    g.state.ObjY[1] = 200;
    g.state.SceneTick = 68;  // the tick makes it 69: entry 1's last, veiled
    stage.Keep();
    for (auto _ : FloorRatio(state)) stage.Tick();
}
BENCHMARK(BM_CastRollTick);

// A whole game won by mashing, replayed from its script: the opening, the
// intro, the dive, the ending and the cast roll, as fast as the runner goes.
// The script is recorded first, untimed; "x_real_time" is how many times
// faster than its 50 ticks a second the game ran.
void BM_WholeWonGame(benchmark::State& state) {
    std::vector<std::string> script;
    {
        Stage record;
        Game& g = record.game();
        MashingPlayer player;
        for (int t = 0; t < 20000 && !g.Ended(); ++t) {
            if (g.Runs(Timer1)) {
                script.push_back(player.Act(g.state));
                record.Do(script.back());
            }
            script.push_back("tick");
            record.Do(script.back());
        }
        if (!g.Ended()) throw std::runtime_error("the mashing player did not finish the game");
    }
    long ticks = 0;
    double played = 0;
    // Its own figure, not a ratio to the floor: a whole game is thousands of frames.
    for (auto _ : state) {
        Stage stage;
        const double start = ThreadSeconds();
        for (const std::string& line : script) stage.Do(line);
        played += ThreadSeconds() - start;
        ticks = stage.game().ticks;
    }
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["x_real_time"] = ticks * 0.020 * state.iterations() / played;
}
BENCHMARK(BM_WholeWonGame)->Unit(benchmark::kMillisecond);

}  // namespace
