// The windowed hosts' one loop on a fake clock: a real game (the headless
// host records its sounds), events given by hand, and every callback
// counted.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "flow/flow.h"
#include "platform/loop/game_loop.h"
#include "platform/loop/help_marks.h"
#include "shell/opening.h"
#include "support.h"

namespace {

constexpr std::int64_t kMs = 1'000'000;

struct Rig {
    test::Run run;
    std::int64_t now = 0;
    std::int64_t showCost = 0;  // how long showing a frame takes
    std::deque<std::pair<LoopInput, std::function<void()>>> events;
    int shown = 0, cards = 0, questions = 0;
    std::vector<std::size_t> soundsAtShow;  // how many sounds had been asked for at each frame shown
    std::vector<bool> pauses;
    double stingSeconds = 0.9;
    bool soundPlays = true;
    std::vector<bool> answers;
    std::pair<bool, bool> helps{false, false};  // as the host was told: 連射, ゆっくり
    GameLoop loop;

    explicit Rig(const std::string& script = "")
        : loop(Started(run, script), {
              .now = [this] { return now; },
              .takeEvents = [this](GameLoop& l) {
                  while (!events.empty()) {
                      auto [in, tell] = std::move(events.front());
                      events.pop_front();
                      l.Take(in, std::move(tell));
                  }
              },
              .showGame = [this](bool) {
                  ++shown, now += showCost;
                  soundsAtShow.push_back(run.host().sounds.size());
              },
              .showPauseCard = [this] { ++cards; },
              .show = [this](const Picture&, Rect) { ++questions; },
              .paused = [this](bool on) { pauses.push_back(on); },
              .soundSeconds = [this] { return stingSeconds; },
              .soundPlays = [this] { return soundPlays; },
              .asking = nullptr,
              .answered = [this](bool yes) { answers.push_back(yes); },
              .mash = nullptr,
              .helps = [this](bool turbo, bool slow) { helps = {turbo, slow}; },
          }) {}

    static Game& Started(test::Run& run, const std::string& script) {
        run.Do(script);
        return run.game();
    }
    Game& game() { return run.game(); }

    // A key as both hosts say it; its tell does what the game's would.
    void Key(int code, bool down, bool repeat = false) {
        LoopInput in;
        in.kind = down ? (code == kKeyEscape ? LoopInput::Ask : LoopInput::Press) : LoopInput::Release;
        in.id = code;
        in.gameKey = code == kKeySpace || code == kKeyReturn ? code : 0;
        in.repeat = repeat;
        in.keyed = down;
        in.key = code == kKeyReturn ? DialogKey::Return : code == 'n' ? DialogKey::N : DialogKey::Other;
        if (code == kKeyEscape) in.key = DialogKey::Escape;
        Game& g = game();
        events.emplace_back(in, [&g, code, down] {
            if (down) flow::KeyDown(g, code);
            else flow::KeyUp(g);
        });
    }
    void Say(LoopInput::Kind kind, std::function<void()> tell = [] {}) {
        LoopInput in;
        in.kind = kind;
        events.emplace_back(in, std::move(tell));
    }

    // Passes until `until`, sleeping to each wake as a host does; the ticks run.
    long RunTo(std::int64_t until) {
        const long before = game().ticks;
        while (now < until && !loop.Ended()) {
            loop.Pass();
            const std::int64_t wake = loop.Wake();
            now = wake < 0 ? until : std::max(now, std::min(wake, until));
        }
        return game().ticks - before;
    }
};

TEST(GameLoop, TicksKeepTheirBeatAndAPassShowsOneFrameAfterAllItsTicks) {
    Rig rig;
    EXPECT_EQ(rig.RunTo(1000 * kMs), 49);  // the first one period after the start
    // A browser frame four periods late: its five ticks all run, one frame shows.
    rig.now += 80 * kMs;
    const int shown = rig.shown;
    const long ticks = rig.game().ticks;
    rig.loop.Pass();
    EXPECT_EQ(rig.game().ticks - ticks, 5);
    EXPECT_EQ(rig.shown, shown + 1);
    // A stall of a second: one tick, then the beat starts afresh, no burst.
    rig.now += 1000 * kMs;
    rig.loop.Pass();
    EXPECT_EQ(rig.game().ticks - ticks, 6);
    EXPECT_EQ(rig.loop.Wake(), rig.now + 20 * kMs);
}

// A window slower to show a frame than a period drops frames, not ticks.
TEST(GameLoop, ASlowWindowDropsFramesNotTicks) {
    struct Case {
        std::int64_t showCost;
        int shownAtLeast, shownAtMost;  // in ten seconds
    };
    const Case cases[] = {{2 * kMs, 499, 501}, {30 * kMs, 300, 340}, {50 * kMs, 190, 201}};
    for (const Case& c : cases) {
        Rig rig;
        rig.showCost = c.showCost;
        // 50 ticks a second, short by at most the ticks of the frame still being shown.
        EXPECT_NEAR(rig.RunTo(10'000 * kMs), 500, 1 + c.showCost / (20 * kMs)) << c.showCost / kMs << " ms a frame";
        EXPECT_GE(rig.shown, c.shownAtLeast) << c.showCost / kMs << " ms a frame";
        EXPECT_LE(rig.shown, c.shownAtMost) << c.showCost / kMs << " ms a frame";
    }
}

TEST(GameLoop, APauseStandsStillAndTheResumingPressNeverReachesTheGame) {
    Rig rig;
    rig.RunTo(100 * kMs);
    rig.Say(LoopInput::Pause);
    EXPECT_EQ(rig.RunTo(5000 * kMs), 0);
    EXPECT_EQ(rig.pauses, std::vector<bool>{true});
    EXPECT_EQ(rig.cards, 1);

    // Looking away again, a key held from before and the release of another
    // key do not resume; that release reaches the game.
    rig.Say(LoopInput::LookedAway);
    rig.Key(kKeySpace, true, true);
    int released = 0;
    rig.Say(LoopInput::Release, [&] { ++released; });
    rig.loop.Pass();
    EXPECT_TRUE(rig.loop.Paused());
    EXPECT_EQ(released, 1);

    // Space resumes: the opening is not skipped, and Space's release is kept
    // from the game too; its next press and release are the game's.
    const int opening = rig.game().state.OpeningTick;
    rig.Key(kKeySpace, true);
    rig.Key(kKeySpace, false);
    rig.loop.Pass();
    EXPECT_FALSE(rig.loop.Paused());
    EXPECT_EQ(rig.pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(rig.game().state.KeyState, 0);
    EXPECT_EQ(rig.game().state.OpeningTick, opening);
    // Nothing owed for the pause: the next tick one period after the resume.
    EXPECT_EQ(rig.loop.Wake(), rig.now + 20 * kMs);
    rig.Key(kKeySpace, true);
    rig.loop.Pass();
    EXPECT_GT(rig.game().state.OpeningTick, opening) << "the game's own press skips";
}

TEST(GameLoop, TheQuestionStandsTheGameStillUntilAnEventAnswersIt) {
    struct Case {
        const char* what;
        bool paused;
        std::vector<std::pair<int, bool>> keys;  // pressed after Escape, with whether a repeat
        bool yes;
    };
    const Case cases[] = {
        {"Return answers はい", false, {{kKeyReturn, false}}, true},
        {"N answers いいえ", false, {{'n', false}}, false},
        {"a held Return's repeat answers nothing; Escape answers いいえ", false, {{kKeyReturn, true}, {kKeyEscape, false}}, false},
        {"from a paused game いいえ goes back to the pause", true, {{'n', false}}, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.RunTo(100 * kMs);
        if (c.paused) rig.Say(LoopInput::Pause);
        rig.Key(kKeyEscape, true);
        rig.loop.Pass();
        EXPECT_EQ(rig.game().hold(), Hold::Question) << c.what;
        EXPECT_EQ(rig.questions, 1) << c.what;
        rig.Key(kKeyEscape, false);
        // The clock stands still while it is open.
        EXPECT_EQ(rig.RunTo(3000 * kMs), 0) << c.what;
        const int cards = rig.cards;
        for (auto [code, repeat] : c.keys) rig.Key(code, true, repeat);
        rig.loop.Pass();
        EXPECT_EQ(rig.answers, std::vector<bool>{c.yes}) << c.what;
        EXPECT_EQ(rig.loop.Ended(), c.yes) << c.what;
        if (c.yes) continue;
        EXPECT_EQ(rig.game().hold(), Hold::None) << c.what;
        EXPECT_EQ(rig.loop.Paused(), c.paused) << c.what;
        EXPECT_EQ(rig.cards, cards + (c.paused ? 1 : 0)) << c.what;
        // Escape's own skip after いいえ: the opening ran to its end.
        EXPECT_EQ(rig.game().state.OpeningTick, kOpeningTicks - 1) << c.what;
        // The first tick one period after the answer: nothing owed for the wait.
        EXPECT_EQ(rig.RunTo(rig.now + 1000 * kMs), c.paused ? 0 : 49) << c.what;
    }
}

TEST(GameLoop, QuestionAnsweredByTheMouseOrASecondCtrlC) {
    for (const bool mouse : {true, false}) {
        Rig rig;
        rig.Say(LoopInput::Ask, [&rig] { flow::CloseRequested(rig.game()); });
        rig.loop.Pass();
        ASSERT_EQ(rig.game().hold(), Hold::Question);
        LoopInput in;
        if (mouse) {
            QuitDialog placed;
            const WindowMetrics m = rig.run.host().Window();
            placed.Layout(m.clientWidth, m.clientHeight);
            const Rect no = placed.ButtonRect(DialogButton::No);
            in.x = no.x + 2;
            in.y = no.y + 2;
            in.kind = LoopInput::Press;
            in.mouse = LoopInput::Mouse::Down;
            rig.events.emplace_back(in, [] {});
            in.kind = LoopInput::Nothing;
            in.mouse = LoopInput::Mouse::Up;
        } else {
            in.kind = LoopInput::Ask;
            in.answersYes = true;
        }
        rig.events.emplace_back(in, [] {});
        rig.loop.Pass();
        EXPECT_EQ(rig.answers, std::vector<bool>{!mouse});
        EXPECT_EQ(rig.loop.Ended(), !mouse);
    }
}

// A dive about to be lost: its next tick asks for the stop sting.
constexpr const char* kLastDiveTick = "timer 1\nset ShipApproach 320\n";

TEST(GameLoop, TheStopStingHoldsToItsEndAtMostTwoSecondsAndOwesNothing) {
    struct Case {
        const char* what;
        double seconds;      // as the sound device tells
        double stopsAfter;   // when it stops playing; < 0: never
        std::int64_t heldMs;
    };
    const Case cases[] = {
        {"heard to its end", 0.9, 0.9, 900},
        {"a sound that claims longer is cut at 2 s", 30, -1, 2000},
        {"ending early on the device", 0.9, 0.3, 310},
        {"no sound: no hold", 0, -1, 0},
    };
    for (const Case& c : cases) {
        Rig rig(kLastDiveTick);
        rig.stingSeconds = c.seconds;
        const std::size_t before = rig.run.host().sounds.size();
        rig.now = 20 * kMs;
        rig.loop.Pass();
        const std::int64_t start = rig.now;
        const long ticks = rig.game().ticks;
        // A key during the sting waits for its end.
        rig.Key(kKeyEscape, true);
        while (rig.game().hold() == Hold::Sting && rig.now - start <= 3000 * kMs) {
            rig.now = rig.loop.Wake();
            if (c.stopsAfter >= 0 && rig.now - start >= static_cast<std::int64_t>(c.stopsAfter * 1e9)) {
                rig.soundPlays = false;
            }
            rig.loop.Pass();
        }
        rig.loop.Pass();
        EXPECT_EQ(rig.game().ticks, ticks) << c.what;
        EXPECT_NEAR(static_cast<double>(rig.now - start), static_cast<double>(c.heldMs * kMs), 10.0 * kMs) << c.what;
        const auto& sounds = rig.run.host().sounds;
        ASSERT_GE(sounds.size(), before + 2) << c.what;
        EXPECT_EQ(sounds[before].mode, PlayMode::Wait) << c.what;
        EXPECT_EQ(sounds[before + 1].mode, PlayMode::Loop) << c.what;  // the failure's music, after
        EXPECT_EQ(rig.game().questions, 1) << c.what << ": Escape told after the sting";
    }
}

// A host stopped longer than the hold (a loaded machine, a debugger) comes
// back to an uncovered window and a hold run out: the window is drawn again
// before the failure's music starts, as it would have been during the hold.
TEST(GameLoop, AWindowUncoveredAsTheStingRunsOutIsDrawnBeforeTheMusic) {
    Rig rig(kLastDiveTick);
    rig.now = 20 * kMs;
    rig.loop.Pass();
    ASSERT_EQ(rig.game().hold(), Hold::Sting);
    const std::size_t withSting = rig.run.host().sounds.size();
    rig.soundsAtShow.clear();
    rig.now += 5000 * kMs;
    rig.Say(LoopInput::Redraw);
    rig.loop.Pass();
    EXPECT_EQ(rig.game().hold(), Hold::None);
    ASSERT_EQ(rig.run.host().sounds.size(), withSting + 1);  // the music
    ASSERT_FALSE(rig.soundsAtShow.empty());
    EXPECT_EQ(rig.soundsAtShow.front(), withSting) << "the window was first drawn after the music started";
}

TEST(GameLoop, AnEndingSignalCutsTheStingShort) {
    Rig rig(kLastDiveTick);
    rig.now = 20 * kMs;
    rig.loop.Pass();
    ASSERT_EQ(rig.game().hold(), Hold::Sting);
    rig.Say(LoopInput::End, [&rig] { rig.game().EndProgram(); });
    rig.loop.Pass();
    EXPECT_TRUE(rig.loop.Ended());
}

// 連射: held keys mashed before every dive tick, the one pressed last of
// them, are exactly a player's taps that fast; the runner's `turbo on`
// mashes the same.
TEST(GameLoop, TurboMashesTheLastHeldKeyBeforeEachDiveTickAsTapsWould) {
    Rig rig("timer 1\n");
    rig.Say(LoopInput::Turbo);
    std::string taps = "timer 1\n", runner = "timer 1\nturbo on\n";
    auto key = [&](int code, bool down) {
        rig.Key(code, down);
        const std::string line = std::string(down ? "down " : "up ") + std::to_string(code) + "\n";
        taps += line;
        runner += line;
    };
    auto ticks = [&](int n, int mashed) {
        EXPECT_EQ(rig.RunTo(rig.now + n * 20 * kMs + 1), n);
        for (int i = 0; i < n; ++i) {
            if (mashed) taps += "up " + std::to_string(mashed) + "\ndown " + std::to_string(mashed) + "\n";
            taps += "tick\n";
        }
        runner += "tick " + std::to_string(n) + "\n";
    };
    key(kKeySpace, true);
    rig.Key(kKeySpace, true, true);  // its repeats: the mashing stands for them
    ticks(10, kKeySpace);
    key(kKeyReturn, true);
    ticks(10, kKeyReturn);
    key(kKeyReturn, false);
    ticks(10, kKeySpace);
    key(kKeySpace, false);
    ticks(10, 0);
    EXPECT_EQ(rig.helps, (std::pair<bool, bool>{true, false}));
    test::Run tapped, ran;
    tapped.Do(taps);
    ran.Do(runner);
    EXPECT_EQ(StateJson(rig.game()), StateJson(tapped.game()));
    EXPECT_EQ(StateJson(ran.game()), StateJson(tapped.game()));
    EXPECT_GT(tapped.state().Distance, 0);
}

// Outside the dive a held key is one press: mashed, it would skip the scenes.
TEST(GameLoop, TurboLeavesTheScenesAlone) {
    Rig rig;
    rig.Say(LoopInput::Turbo);
    rig.Key(kKeySpace, true);  // skips the opening, as any press
    rig.RunTo(400 * kMs);
    EXPECT_EQ(rig.game().stage(), Stage::Story);
}

// ゆっくり: the dive's tick every 40 ms, every other stage's every 20.
TEST(GameLoop, SlowRunsTheDiveAtHalfSpeedAndNothingElse) {
    struct Case {
        const char* what;
        const char* script;
        bool slow;
        long ticksInASecond;
    };
    const Case cases[] = {
        {"the dive", "timer 1\n", false, 50},
        {"the dive, ゆっくり", "timer 1\n", true, 25},
        {"the opening, ゆっくり", "", true, 50},
    };
    for (const Case& c : cases) {
        Rig rig(c.script);
        if (c.slow) rig.Say(LoopInput::Slow);
        EXPECT_EQ(rig.RunTo(1000 * kMs + 1), c.ticksInASecond) << c.what;
        EXPECT_EQ(rig.helps, (std::pair<bool, bool>{false, c.slow})) << c.what;
    }
}

// A player mashing Return who touches Escape must not answer はい by the
// next tap: Return counts only 300 ms after the question opens, and a key
// already down then never does until it is let go.
TEST(GameLoop, TheQuestionIsDeafToAStrayReturn) {
    struct Key {
        int code;
        bool down, repeat;
    };
    struct Case {
        const char* what;
        bool returnHeld;  // when Escape opens the question
        std::int64_t afterMs;
        std::vector<Key> keys;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {"Return 150 ms after it opens", false, 150, {{kKeyReturn, true, false}}, {}},
        {"Return 400 ms after", false, 400, {{kKeyReturn, true, false}}, {true}},
        {"a Return held from before, and its repeats", true, 500, {{kKeyReturn, true, true}}, {}},
        {"that Return let go and pressed again", true, 500, {{kKeyReturn, false, false}, {kKeyReturn, true, false}}, {true}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.RunTo(100 * kMs);
        if (c.returnHeld) rig.Key(kKeyReturn, true);
        rig.Key(kKeyEscape, true);
        rig.Key(kKeyEscape, false);
        rig.loop.Pass();
        ASSERT_EQ(rig.game().hold(), Hold::Question) << c.what;
        rig.RunTo(rig.now + c.afterMs * kMs);
        for (const Key& k : c.keys) rig.Key(k.code, k.down, k.repeat);
        rig.loop.Pass();
        EXPECT_EQ(rig.answers, c.answers) << c.what;
        EXPECT_EQ(rig.game().hold() == Hold::Question, c.answers.empty()) << c.what;
    }
}

// The marks lie in the rows under the play picture and the message frame
// (650 x 450 at the top of the smallest window), covering none of the game's.
TEST(HelpMarks, CoverNothingOfThePlayPicture) {
    test::Run run;
    TextCache& text = run.game().text;
    for (auto [turbo, slow] : {std::pair{true, false}, {false, true}, {true, true}}) {
        const help_marks::Marks m = help_marks::Draw(turbo, slow, 650, 480, text);
        EXPECT_EQ(m.picture.Width(), m.area.w);
        EXPECT_EQ(m.picture.Height(), m.area.h);
        EXPECT_GE(m.area.y, 450) << turbo << slow;
        EXPECT_LE(m.area.y + m.area.h, 480) << turbo << slow;
        EXPECT_GE(m.area.x, 0) << turbo << slow;
        EXPECT_LE(m.area.x + m.area.w, 650) << turbo << slow;
    }
    EXPECT_TRUE(help_marks::Draw(false, false, 650, 480, text).area.Empty());
}

}  // namespace
