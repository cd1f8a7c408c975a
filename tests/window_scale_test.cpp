// The real game on a large screen: every game pixel a whole-number block,
// resizes that change the scale, and the fullscreen keys.
#include <gtest/gtest.h>

#include "platform/dialog/quit_dialog.h"
#include "support.h"
#include "question_shot.h"
#include "window_support.h"

namespace {

using namespace wintest;

const std::string kGame = ZELPHA_BINARY_DIR "/zelpha";
// A full HD screen: the window fits twice 650 x 480, not three times.
constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
// Seconds to wait for what must come: a machine busy with other work
// can stretch the game's seconds many times over.
constexpr double kPatience = 120;

struct Geometry {
    int x = -1, y = -1, width = -1, height = -1;
    bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.width << " x " << g.height << " at (" << g.x << ", " << g.y << ")";
}

// The window as the X server has it (no window manager: the client area).
Geometry GeometryOf(const GameWindow& w) {
    Geometry g;
    const auto shell = Sh(w.display, "xdotool getwindowgeometry --shell " + w.id);
    if (!shell) return g;
    std::istringstream in(*shell);
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") g.x = value;
        if (key == "Y") g.y = value;
        if (key == "WIDTH") g.width = value;
        if (key == "HEIGHT") g.height = value;
    }
    return g;
}

std::uint64_t Fingerprint(const Picture& p) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(p.Width()) << 32 | static_cast<std::uint32_t>(p.Height()));
    for (Colour c : p.Pixels()) mix(c);
    return h;
}

// The runner's window picture after each of the first ticks of a game with
// no input, in a client area of the given size (in game pixels).
class RunnerFrames {
public:
    RunnerFrames(int width, int height, int ticks) {
        test::Run run;
        if (width != 650 || height != 480) {
            run.Do("resize " + std::to_string(width) + " " + std::to_string(height));
        }
        for (int t = 0; t <= ticks; ++t) {
            prints_.push_back(Fingerprint(run.game().Shown()));
            run.Do("tick 1");
        }
    }
    // The ticks after which the runner's picture was `frame`.
    std::vector<int> TicksOf(const Picture& frame) const {
        std::vector<int> ticks;
        const std::uint64_t print = Fingerprint(frame);
        for (int t = 0; t < static_cast<int>(prints_.size()); ++t) {
            if (prints_[t] == print) ticks.push_back(t);
        }
        return ticks;
    }

private:
    std::vector<std::uint64_t> prints_;
};

// The opening takes ticks 1 to 120, the intro 121 to 379; the dive
// begins with tick 380. Without a key it is over long before tick 2000.
constexpr int kIntroFirst = 121, kDiveFirst = 380, kTicks = 2000;

std::vector<std::string> GameEnv(const std::string& display, const fs::path& scratch) {
    const fs::path runtime = scratch / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    std::vector<std::string> env{"PATH=" + std::string(std::getenv("PATH")), "SDL_AUDIODRIVER=dummy",
                                 "XDG_RUNTIME_DIR=" + runtime.string(), "DISPLAY=" + display};
    if (const char* home = std::getenv("HOME")) env.push_back("HOME=" + std::string(home));
    return env;
}

// A private Xvfb with a full HD screen; the test starts the game itself
// once it has made the runner's frames, which takes a while.
class ScaledGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(OnPath("xdotool") && OnPath("import"))
            << "xdotool and ImageMagick's import are needed beside Xvfb";
        xvfb_.emplace(scratch_.dir, std::to_string(kScreenWidth) + "x" +
                                        std::to_string(kScreenHeight) + "x24");
        ASSERT_FALSE(xvfb_->Display().empty()) << "Xvfb did not start";
    }

    void Launch() {
        game_.emplace(std::vector<std::string>{kGame}, GameEnv(xvfb_->Display(), scratch_.dir),
                      scratch_.dir, scratch_.dir / "stderr.txt");
        window_ = FindGameWindow(xvfb_->Display(), scratch_.dir, kPatience);
        ASSERT_TRUE(window_) << "no window";
    }

    const GameWindow& window() const { return *window_; }
    Process& game() { return *game_; }

    // A screenshot in game pixels at scale s. The game draws each picture
    // with one request and the X server answers the screenshot with one,
    // so a shot never holds half a picture.
    std::optional<Picture> Shown(int s) {
        const std::optional<Picture> shot = window().Shot();
        if (!shot) return std::nullopt;
        return GamePixels(*shot, s);
    }

    // Waits for a screenshot at scale s that is the runner's picture after
    // one of the ticks in [from, to); that tick into *tick.
    ::testing::AssertionResult WaitForRunnerFrame(const RunnerFrames& frames, int s, int from, int to,
                                                  int* tick = nullptr) {
        int found = -1;
        auto look = [&] {
            const std::optional<Picture> shot = window().Shot();
            const std::optional<Picture> shown = shot ? GamePixels(*shot, s) : std::nullopt;
            if (!shown) return Described(shot) + (shot ? ", not in whole blocks" : "");
            std::string ticks;
            for (int t : frames.TicksOf(*shown)) {
                if (t >= from && t < to) found = t;
                ticks += (ticks.empty() ? "" : ", ") + std::to_string(t);
            }
            return ticks.empty() ? std::string("a picture the runner never drew")
                                 : "the runner's picture after ticks " + ticks;
        };
        auto result = WaitFor("the runner's picture after one of ticks " + std::to_string(from) + " to " +
                                  std::to_string(to - 1) + ", scaled " + std::to_string(s) + " x " +
                                  std::to_string(s),
                              look, [&](const std::string&) { return found >= 0; }, kPatience,
                              std::chrono::milliseconds(200));
        if (tick) *tick = found;
        return result;
    }

    ::testing::AssertionResult WaitForGeometry(const Geometry& want) {
        return WaitFor(
            "the window at " + ::testing::PrintToString(want), [&] { return GeometryOf(window()); },
            [&](const Geometry& g) { return g == want; }, kPatience);
    }

private:
    Scratch scratch_{"zelpha-scale"};
    std::optional<Xvfb> xvfb_;
    std::optional<Process> game_;
    std::optional<GameWindow> window_;
};

const Geometry kWindowed{(kScreenWidth - 1300) / 2, (kScreenHeight - 960) / 2, 1300, 960};
const Geometry kCovering{0, 0, kScreenWidth, kScreenHeight};

TEST_F(ScaledGame, EachGamePixelIsATwoByTwoBlockQuestionIncluded) {
    const RunnerFrames frames(650, 480, kDiveFirst);
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(GeometryOf(window()), kWindowed);
    EXPECT_TRUE(WaitForRunnerFrame(frames, 2, kIntroFirst, kDiveFirst))
        << "no screenshot was an intro frame of the runner scaled 2 x 2";

    // The question in game pixels too, and a click on No where it shows.
    QuitDialog dialog;
    dialog.Layout(650, 480);
    auto asking = [&](bool shown) {
        return WaitFor(
            shown ? "the question, 2 x 2" : "the question to go", [&] { return Shown(2); },
            [&](const std::optional<Picture>& game) { return (game && ShowsQuestion(*game)) == shown; }, kPatience);
    };
    ASSERT_TRUE(window().Key("Escape"));
    ASSERT_TRUE(asking(true)) << "no question, 2 x 2, after Escape";
    const Rect no = dialog.ButtonRect(DialogButton::No);
    ASSERT_TRUE(Sh(window().display, "xdotool mousemove --window " + window().id + " " +
                                         std::to_string((no.x + no.w / 2) * 2) + " " +
                                         std::to_string((no.y + no.h / 2) * 2) + " click 1"));
    EXPECT_TRUE(asking(false)) << "the click on No left the question up";
    EXPECT_TRUE(game().Running());
}

// The scale follows the client area; the picture stays where the game's
// own rule puts it in the client area counted in game pixels.
TEST_F(ScaledGame, ResizingChangesTheScale) {
    struct Case {
        int width, height;  // physical pixels
        int scale;
    };
    // Without input every tick's picture is the runner's, whenever the
    // resize came: it blanks the window and the next tick draws it all.
    // Smaller, then larger again at an odd size: a strip one pixel wide
    // stays black right and below. (The screen holds every window whole:
    // a screenshot shows only what is on it.)
    const Case cases[] = {{1000, 700, 1}, {1501, 1001, 2}};
    std::vector<RunnerFrames> frames;
    for (const Case& c : cases) frames.emplace_back(c.width / c.scale, c.height / c.scale, kTicks);
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(Sh(window().display, "xdotool windowmove " + window().id + " 0 0"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ASSERT_TRUE(Sh(window().display, "xdotool windowsize " + window().id + " " +
                                             std::to_string(c.width) + " " +
                                             std::to_string(c.height)));
        EXPECT_TRUE(WaitForRunnerFrame(frames[i], c.scale, 1, kTicks))
            << "no screenshot was the runner's picture in that client area, scaled";
    }
}

// F11 and Alt+Return toggle a window covering the screen and back; the game
// never sees them, so the intro runs on.
TEST_F(ScaledGame, FullscreenKeysCoverTheScreenAndComeBack) {
    const RunnerFrames windowed(650, 480, kDiveFirst);
    const RunnerFrames covering(kScreenWidth / 2, kScreenHeight / 2, kDiveFirst);
    ASSERT_NO_FATAL_FAILURE(Launch());
    int seen = -1;
    ASSERT_TRUE(WaitForRunnerFrame(windowed, 2, kIntroFirst, kDiveFirst - 130, &seen))
        << "the intro was never seen early enough";

    ASSERT_TRUE(window().Key("F11"));
    ASSERT_TRUE(WaitForGeometry(kCovering)) << "F11";
    // A skipped intro would have shown the dive from the next tick on.
    EXPECT_TRUE(WaitForRunnerFrame(covering, 2, seen + 1, kDiveFirst - 10))
        << "the intro did not go on in fullscreen";
    ASSERT_TRUE(window().Key("F11"));
    EXPECT_TRUE(WaitForGeometry(kWindowed)) << "F11 again";

    ASSERT_TRUE(window().Key("alt+Return"));
    EXPECT_TRUE(WaitForGeometry(kCovering)) << "Alt+Return";
    ASSERT_TRUE(window().Key("alt+Return"));
    EXPECT_TRUE(WaitForGeometry(kWindowed)) << "Alt+Return again";
    EXPECT_TRUE(game().Running());
}

}  // namespace
