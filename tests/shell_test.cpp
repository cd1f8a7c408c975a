// A game's start, the opening, the keys and the quit question.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "flow/flow.h"
#include "platform/media/png.h"
#include "support.h"

namespace fs = std::filesystem;

namespace {

std::string Sounds(test::Run& run) {
    std::string out;
    for (const auto& s : run.host().sounds) {
        out += std::to_string(s.tick) + " " + s.name + " " + PlayModeName(s.mode) + "\n";
    }
    return out;
}

// A window whose frame is 8 pixels wide and 30 high in all, on a screen
// whose free space halves to .5 on both axes.
struct FramedHost : Host {
    static constexpr int kFrameW = 8, kFrameH = 30;
    WindowMetrics metrics{640, 400, 640 + kFrameW, 400 + kFrameH, 1367, 769};
    int left = 0, top = 0;
    std::vector<std::string> sounds;

    WindowMetrics Window() override { return metrics; }
    void PlaceWindow(int outerWidth, int outerHeight, int l, int t) override {
        metrics.outerWidth = outerWidth;
        metrics.outerHeight = outerHeight;
        metrics.clientWidth = outerWidth - kFrameW;
        metrics.clientHeight = outerHeight - kFrameH;
        left = l;
        top = t;
    }
    void Play(std::string_view name, PlayMode) override { sounds.emplace_back(name); }
    Date Today() override { return {}; }
    TextRasterizer& Text() override { return test::Fonts(); }
};

}  // namespace

TEST(NewGame, StartsTheSameWayEveryProgramStart) {
    test::Run a, b;
    EXPECT_EQ(a.state().ObjX, b.state().ObjX);
    EXPECT_EQ(a.state().ObjY, b.state().ObjY);
    EXPECT_EQ(a.game().random.Draws(), 30u);

    const GameState& s = a.state();
    EXPECT_EQ(s.DiverX, 100);
    EXPECT_EQ(s.DiverY, 100);
    EXPECT_EQ(s.Stamina, 254);
    EXPECT_EQ(s.Oxygen, 254);
    EXPECT_EQ(s.DiverPose, 1);
    EXPECT_EQ(s.StripX, (std::array<double, 4>{0, 0, 320, 640}));
    for (int slot = 4; slot <= 12; ++slot) {
        EXPECT_GE(s.ObjX[slot], 650);
        EXPECT_LE(s.ObjX[slot], 1949);
        EXPECT_EQ(s.ObjX[slot], std::floor(s.ObjX[slot]));
        EXPECT_GE(s.ObjY[slot], 0);
        EXPECT_LE(s.ObjY[slot], 272);
    }
    // Fixed places, and the intro's actors in slots 1 to 3.
    EXPECT_EQ(s.ObjX[13], 750);
    EXPECT_EQ(s.ObjY[13], 150);
    EXPECT_EQ(s.ObjX[15], -64);
    EXPECT_EQ(s.ObjY[18], 253);
    EXPECT_EQ(s.ObjX[1], -226);
    EXPECT_EQ(s.ObjY[2], 230);
    EXPECT_EQ(s.ObjX[3], -256);
    EXPECT_LE(s.ObjY[20], 5);
    EXPECT_EQ(a.game().off.BackColour(), kCyan);
    EXPECT_EQ(a.game().off.pic.At(5, 5), kCyan);
}

TEST(NewGame, RestartContinuesTheSequenceAndKeepsTheCarriedValues) {
    test::Run run;
    const auto firstX = run.state().ObjX;
    run.Do("set WaveAngle 1.5\nset ScrollCarry 20\nset OpeningTick 120\nset KeyState 7\ntimer 5\n");
    run.Do("resize 800 600\ndown return\n");
    EXPECT_EQ(run.game().random.Draws(), 60u);
    EXPECT_NE(run.state().ObjX, firstX);
    EXPECT_EQ(run.state().WaveAngle, 1.5);
    EXPECT_EQ(run.state().ScrollCarry, 20);
    EXPECT_EQ(run.state().KeyState, 0);
    EXPECT_EQ(run.state().OpeningTick, 120);
    EXPECT_EQ(run.game().RunningTimer(), Timer4);
    // A restart keeps the window as the player left it.
    EXPECT_EQ(run.host().metrics.clientWidth, 800);
    // The later opening lasts one tick.
    run.Do("tick\n");
    EXPECT_EQ(run.game().RunningTimer(), Timer2);
    EXPECT_EQ(run.state().OpeningTick, 121);
}

TEST(Opening, LastsOneHundredTwentyTicksThenStartsTheIntro) {
    test::Run run;
    EXPECT_TRUE(run.host().shown);
    EXPECT_EQ(run.host().metrics.clientWidth, 650);
    EXPECT_EQ(run.host().metrics.clientHeight, 480);
    EXPECT_EQ(run.host().windowLeft, (1920 - 650) / 2);
    run.Do("tick 119\n");
    EXPECT_EQ(run.game().RunningTimer(), Timer4);
    run.Do("tick\n");
    EXPECT_EQ(run.game().RunningTimer(), Timer2);
    EXPECT_EQ(Sounds(run), "0 \\Z_open_s.wav once\n120 \\Z_OPEN.wav once\n");
}

TEST(Opening, TitlePictureSitsInTheMiddleOnBlack) {
    test::Run run;
    const Picture& title = run.game().pics.OPEN_P.picture;
    const Picture& w = run.game().Shown();
    // 650 x 480 window, no frame: (325 - 160, 240 - 120).
    EXPECT_EQ(w.At(165, 120), title.At(0, 0));
    EXPECT_EQ(w.At(165 + 319, 120 + 239), title.At(319, 239));
    EXPECT_EQ(w.At(164, 120), kBlack);
    EXPECT_EQ(w.At(165 + 320, 120), kBlack);
    // A resize blanks the window; the next tick puts the title in the new middle.
    run.Do("tick 3\nresize 801 600\n");
    EXPECT_EQ(w.At(165, 120), kBlack);
    run.Do("tick\n");
    EXPECT_EQ(w.At(240, 180), title.At(0, 0));  // 801 / 2 - 160 = 240.5 goes to 240
    EXPECT_EQ(w.At(165, 120), kBlack);
}

TEST(Opening, AnyKeyOrClickSkipsToItsLastTick) {
    for (const char* input : {"down space\n", "down 65\n", "click\n", "answer no\ndown escape\n"}) {
        test::Run run;
        run.Do(std::string("tick 5\n") + input);
        EXPECT_EQ(run.state().OpeningTick, 119) << input;
        run.Do("tick\n");
        EXPECT_EQ(run.game().RunningTimer(), Timer2) << input;
    }
}

TEST(Keys, LatchTakesSpaceAndReturnOnlyInItsWindow) {
    struct Case { int before; const char* key; int after; } cases[] = {
        {0, "space", 0}, {3, "space", 3}, {4, "space", 1}, {9, "space", 1},
        {9, "return", 2}, {5, "65", 5}, {1, "return", 1}, {2, "space", 2},
    };
    for (const auto& c : cases) {
        test::Run run;
        run.Do("set KeyState " + std::to_string(c.before) + "\ndown " + c.key + "\n");
        EXPECT_EQ(run.state().KeyState, c.after) << c.before << " " << c.key;
    }
    test::Run run;
    run.Do("set KeyState 1\nup 32\n");
    EXPECT_EQ(run.state().KeyState, 9);
}

TEST(Keys, IntroSkipComesAfterTheQuestion) {
    test::Run run;
    run.Do("tick 120\ntick 30\nanswer no\ndown escape\n");
    EXPECT_EQ(run.state().SceneTick, 259);
    EXPECT_EQ(run.game().questions, 1);
    EXPECT_FALSE(run.game().Ended());
}

TEST(Keys, NoSkipOutsideTheOpeningAndTheIntro) {
    test::Run run;
    run.Do("tick 120\nset SceneTick 300\nclick\ndown space\n");
    EXPECT_EQ(run.state().SceneTick, 300);
    run.Do("timer 5\nset SceneTick 410\nclick\n");
    EXPECT_EQ(run.game().RunningTimer(), Timer5);
}

TEST(Quit, YesPlaysTheStopSoundAndEndsAtOnce) {
    test::Run run;
    run.Do("tick 3\nanswer yes\ndown escape\ntick 10\n");
    EXPECT_TRUE(run.game().Ended());
    EXPECT_EQ(run.state().OpeningTick, 3);  // nothing after the Yes, not even the skip
    EXPECT_EQ(run.game().ticks, 3);
    EXPECT_EQ(run.host().sounds.back().name, "\\Z_stop.wav");
    EXPECT_EQ(run.host().sounds.back().mode, PlayMode::Once);
}

TEST(Quit, CloseAnsweredNoKeepsTheGameWhereItWas) {
    test::Run run;
    run.Do("tick 7\nclose\ntick\n");
    EXPECT_FALSE(run.game().Ended());
    EXPECT_EQ(run.game().questions, 1);
    EXPECT_EQ(run.state().OpeningTick, 8);
    EXPECT_EQ(run.game().RunningTimer(), Timer4);
    run.Do("answer yes\nclose\n");
    EXPECT_TRUE(run.game().Ended());
}

// Every stage's frame is centred across the client area, whatever its
// size: the game-over screen, read back through the runner's frame command.
TEST(Window, PresentCentresAcrossTheClientAndResizeBlanks) {
    struct Case {
        int w, h;  // client size (the runner's window has no frame)
        int x, y;  // where off's top-left corner lands
    } cases[] = {
        {650, 480, 0, 0},   // the starting size: nothing cut off on the left
        {800, 600, 75, 60},
        {700, 480, 25, 0},
        {699, 481, 24, 0},  // 24.5 and 0.5 go to the even neighbour
        {701, 480, 26, 0},  // 25.5 likewise
    };
    const fs::path file = fs::temp_directory_path() / ("zelpha-present-" + std::to_string(getpid()) + ".png");
    for (const Case& c : cases) {
        test::Run run;
        run.Do("resize " + std::to_string(c.w) + " " + std::to_string(c.h) + "\n");
        EXPECT_EQ(run.game().Shown(), Picture(c.w, c.h, kBlack)) << c.w;
        const Colour ground = Rgb(1, 2, 3);
        run.game().off.SetBackColour(ground);
        run.Do("timer 5\ntick\nframe " + file.string() + "\n");
        const Picture shot = LoadPng(file);
        ASSERT_EQ(shot.Width(), c.w);
        EXPECT_EQ(shot.At(c.x, c.y), ground) << c.w;
        EXPECT_EQ(shot.At(c.x + 649, c.y + 449), ground) << c.w;
        if (c.x > 0) {
            EXPECT_EQ(shot.At(c.x - 1, c.y), kBlack) << c.w;
        }
        if (c.x + 650 < c.w) {
            EXPECT_EQ(shot.At(c.x + 650, c.y), kBlack) << c.w;
        }
        if (c.y + 450 < c.h) {
            EXPECT_EQ(shot.At(c.x, c.y + 450), kBlack) << c.w;
        }
    }
    fs::remove(file);
}

// The frame keeps its own size: the client area becomes 650 x 480, the
// window is centred by its outer size; the opening lands by the outer size,
// every other frame across the client area.
TEST(Window, SizedCentredAndDrawnIntoByTheOuterSize) {
    FramedHost host;
    Game g(host, test::GamePictures());
    flow::Start(g);
    EXPECT_EQ(host.metrics.outerWidth, 658);
    EXPECT_EQ(host.metrics.outerHeight, 510);
    EXPECT_EQ(host.left, 354);  // (1367 - 658) / 2 = 354.5
    EXPECT_EQ(host.top, 130);   // (769 - 510) / 2 = 129.5
    EXPECT_EQ(g.Shown().Width(), 650);
    EXPECT_EQ(g.Shown().Height(), 480);

    // The title at (658 / 2 - 160, 510 / 2 - 120).
    const Picture& title = g.pics.OPEN_P.picture;
    EXPECT_EQ(g.Shown().At(169, 135), title.At(0, 0));
    EXPECT_EQ(g.Shown().At(169 + 319, 135 + 239), title.At(319, 239));
    // A frame at (650 / 2 - 325, 510 / 2 - 240): across the client area the
    // frame decides nothing, so off's column 0 is the window's column 0.
    g.off.SetBackColour(Rgb(1, 2, 3));
    g.off.pic.Set(0, 0, Rgb(9, 9, 9));
    g.screen.Present();
    EXPECT_EQ(g.Shown().At(0, 15), Rgb(9, 9, 9));
    EXPECT_EQ(g.Shown().At(0, 14), kBlack);
    EXPECT_EQ(g.Shown().At(649, 15 + 449), Rgb(1, 2, 3));
}

TEST(Text, EachLineIsRasterisedOnce) {
    test::Run run;
    Game& g = run.game();
    const std::size_t before = g.text.Rendered();
    for (int i = 0; i < 3; ++i) g.off.PrintAt(10, 10, "終了しますか。");
    EXPECT_EQ(g.text.Rendered(), before + 1);
    // 18 points are 24 pixels; the next line starts one line skip lower.
    g.off.SetFontSize(18);
    g.off.PrintAt(5, 100, "田吾作");
    EXPECT_EQ(g.off.TextX(), 0);
    EXPECT_EQ(g.off.TextY(), 100 + g.off.LineHeight());
    EXPECT_EQ(PointsToPixels(13.5), 18);
    EXPECT_EQ(PointsToPixels(64), 85);
}

TEST(Text, GlyphsBlendOverWhatIsThere) {
    test::Run run;
    Game& g = run.game();
    g.off.SetBackColour(Rgb(0, 0, 200));
    g.off.SetTextColour(kRed);
    g.off.PrintAt(0, 0, "■");
    bool red = false;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const Colour c = g.off.pic.At(x, y);
            red = red || c == kRed;
        }
    }
    EXPECT_TRUE(red);
    EXPECT_EQ(g.off.pic.At(30, 30), Rgb(0, 0, 200));  // no background box
}
