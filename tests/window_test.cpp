// The real game in a real window under Xvfb, driven by real key events.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <fstream>
#include <sstream>

#include "flow/flow.h"
#include "platform/dialog/quit_dialog.h"
#include "platform/sdl/sdl_host.h"
#include "shell/sound.h"
#include "support.h"
#include "question_shot.h"
#include "window_support.h"
#include "x_client.h"

namespace {

using namespace wintest;

const std::string kGame = ZELPHA_BINARY_DIR "/zelpha";

// A player's desktop session has a runtime folder; a bare console, a
// container or ssh may have none, and no display either.
std::vector<std::string> GameEnv(const std::string& display, const fs::path& scratch) {
    std::vector<std::string> env{"PATH=" + std::string(std::getenv("PATH")), "SDL_AUDIODRIVER=dummy"};
    if (!display.empty()) {
        const fs::path runtime = scratch / "run";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        env.push_back("DISPLAY=" + display);
    }
    if (const char* home = std::getenv("HOME")) env.push_back("HOME=" + std::string(home));
    return env;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What the window shows during the first opening: the title picture on black.
Picture OpeningFrame() {
    Picture frame(650, 480, kBlack);
    const Picture& title = test::GamePictures().OPEN_P.picture;
    Blit(frame, 650 / 2 - 160, 480 / 2 - 120, title, Rect{0, 0, title.Width(), title.Height()},
         RasterOp::Copy);
    return frame;
}

// The game started under a private Xvfb, from a folder of its own (it needs
// no particular working directory), with its window found.
class GameOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(OnPath("xdotool") && OnPath("import"))
            << "xdotool and ImageMagick's import are needed beside Xvfb";
        xvfb_.emplace(scratch_.dir);
        ASSERT_FALSE(xvfb_->Display().empty()) << "Xvfb did not start";
        const fs::path err = scratch_.dir / "stderr.txt";
        started_ = Clock::now();
        game_.emplace(std::vector<std::string>{kGame}, GameEnv(xvfb_->Display(), scratch_.dir),
                      scratch_.dir, err);
        window_ = FindGameWindow(xvfb_->Display(), scratch_.dir);
        ASSERT_TRUE(window_) << "no window; the game said: "
                             << (Lines(err).empty() ? "" : Lines(err)[0]);
    }

    const GameWindow& window() const { return *window_; }
    Process& game() { return *game_; }
    Clock::time_point started_;  // just before the game was

private:
    Scratch scratch_{"zelpha-window"};
    std::optional<Xvfb> xvfb_;
    std::optional<Process> game_;
    std::optional<GameWindow> window_;
};

TEST_F(GameOnXvfb, TitleThenEscapeNoKeepsPlayingAndYesEndsAtOnce) {
    const GameWindow& w = window();
    Process& game = this->game();

    EXPECT_EQ(Sh(w.display, "xdotool getwindowname " + w.id), "ZELPHAゲーム");
    // No window manager, so no frame: a 650 x 480 client area centred on the 1280 x 1024 screen.
    const auto geometry = Sh(w.display, "xdotool getwindowgeometry --shell " + w.id);
    ASSERT_TRUE(geometry);
    for (const char* expect : {"WIDTH=650", "HEIGHT=480", "X=315", "Y=272"}) {
        EXPECT_NE(geometry->find(expect), std::string::npos) << expect << " in " << *geometry;
    }

    // The title picture, frozen so that a slow screenshot still catches the opening.
    const Picture opening = OpeningFrame();
    EXPECT_TRUE(WaitFor(
        "the title picture",
        [&] {
            game.Signal(SIGSTOP);
            const std::optional<Picture> shot = w.Shot();
            game.Signal(SIGCONT);
            return shot;
        },
        [&](const std::optional<Picture>& shot) { return shot && *shot == opening; }, 20))
        << "the window never showed the title picture";

    ASSERT_TRUE(w.Key("Escape"));
    ASSERT_TRUE(AwaitQuestion(w, true, 20)) << "no question after Escape";
    ASSERT_TRUE(w.Key("n"));
    EXPECT_TRUE(AwaitQuestion(w, false, 20)) << "No left the question up";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a wrong exit to show
    EXPECT_TRUE(game.Running()) << "No ended the game";

    // A player mashing Return who touches Escape: the Return right after
    // it answers nothing; one pressed 400 ms after the question opened
    // answers Yes, the default.
    ASSERT_TRUE(w.Key("--delay 50 Escape Return"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a wrong exit to show
    ASSERT_TRUE(game.Running()) << "the Return 50 ms after Escape ended the game";
    ASSERT_TRUE(AwaitQuestion(w, true, 20)) << "no question after Escape, or the Return after it answered it";
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ASSERT_TRUE(w.Key("Return"));
    const auto sent = Clock::now();
    const std::optional<int> status = game.WaitExit(30);
    const double seconds = std::chrono::duration<double>(Clock::now() - sent).count();
    ASSERT_TRUE(status) << "Yes did not end the game";
    EXPECT_EQ(*status, 0);
    EXPECT_LT(seconds, 1.0);
}

TEST_F(GameOnXvfb, CloseButtonAndCtrlCAskTheQuestionAndCtrlCAgainEnds) {
    const GameWindow& w = window();
    Process& game = this->game();

    ASSERT_TRUE(PressCloseButton(w.display, w.id));
    ASSERT_TRUE(AwaitQuestion(w, true, 20)) << "no question after the close button";
    ASSERT_TRUE(PressCloseButton(w.display, w.id));  // asked again while open: the question stays
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // time for a second question to show
    EXPECT_TRUE(ShowsQuestion(w));

    QuitDialog dialog;
    dialog.Layout(650, 480);
    const Rect no = dialog.ButtonRect(DialogButton::No);
    ASSERT_TRUE(Sh(w.display, "xdotool mousemove --window " + w.id + " " +
                                  std::to_string(no.x + no.w / 2) + " " +
                                  std::to_string(no.y + no.h / 2) + " click 1"));
    EXPECT_TRUE(AwaitQuestion(w, false, 20)) << "the click left the question up";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a wrong exit to show
    EXPECT_TRUE(game.Running()) << "No ended the game";

    game.Signal(SIGINT);
    ASSERT_TRUE(AwaitQuestion(w, true, 20)) << "no question after SIGINT";
    game.Signal(SIGINT);
    const std::optional<int> status = game.WaitExit(30);
    ASSERT_TRUE(status) << "a second SIGINT did not end the game";
    EXPECT_EQ(*status, 0);
}

// SIGTERM and SIGHUP end the game without a question, from play and from
// the open question alike.
// A Japanese desktop: fontconfig names the fonts' Japanese families first,
// and the game must still find its typefaces and draw the same text.
TEST(Window, JapaneseDesktopsDrawTheSameQuestion) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(test::HasLocale("ja_JP.UTF-8")) << test::kNoJapaneseLocale;
    Scratch scratch("zelpha-ja");
    Xvfb xvfb(scratch.dir);
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    for (const char* locale : {"LANG=ja_JP.UTF-8", "LC_ALL=ja_JP.UTF-8", "FC_LANG=ja"}) {
        std::vector<std::string> env = GameEnv(xvfb.Display(), scratch.dir);
        env.push_back(locale);
        const fs::path err = scratch.dir / "stderr.txt";
        Process game({kGame}, env, scratch.dir, err);
        const std::optional<GameWindow> w = FindGameWindow(xvfb.Display(), scratch.dir);
        ASSERT_TRUE(w) << locale << ": no window; the game said: "
                       << (Lines(err).empty() ? "" : Lines(err)[0]);
        ASSERT_TRUE(w->Key("Escape"));
        EXPECT_TRUE(AwaitQuestion(*w, true, 20)) << locale;
        ASSERT_TRUE(w->Key("y"));
        EXPECT_EQ(game.WaitExit(30), 0) << locale;
    }
}

TEST(Window, TermAndHangUpEndTheGameAtOnce) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    for (const int sig : {SIGTERM, SIGHUP}) {
        for (const bool asking : {false, true}) {
            Scratch scratch("zelpha-signal");
            Xvfb xvfb(scratch.dir);
            ASSERT_FALSE(xvfb.Display().empty());
            Process game({kGame}, GameEnv(xvfb.Display(), scratch.dir), scratch.dir,
                         scratch.dir / "stderr.txt");
            const std::optional<GameWindow> w = FindGameWindow(xvfb.Display(), scratch.dir);
            ASSERT_TRUE(w);
            if (asking) {
                ASSERT_TRUE(w->Key("Escape"));
                ASSERT_TRUE(AwaitQuestion(*w, true, 20));
            }
            game.Signal(sig);
            const std::optional<int> status = game.WaitExit(30);
            ASSERT_TRUE(status) << "signal " << sig << " left the game running";
            EXPECT_EQ(*status, 0) << sig;
            EXPECT_TRUE(Lines(scratch.dir / "stderr.txt").empty()) << sig;
        }
    }
}

// Without a sound device the game plays on in silence and says so in one
// line of its own, with none of the audio library's complaints.
TEST(Window, NoSoundDeviceIsOneLineOfOurOwn) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    Scratch scratch("zelpha-silent");
    Xvfb xvfb(scratch.dir);
    ASSERT_FALSE(xvfb.Display().empty());
    std::vector<std::string> env = GameEnv(xvfb.Display(), scratch.dir);
    // ALSA, told to open a device no machine has.
    for (std::string& e : env) {
        if (e.rfind("SDL_AUDIODRIVER=", 0) == 0) e = "SDL_AUDIODRIVER=alsa";
    }
    env.push_back("AUDIODEV=zelpha-no-such-device");
    Process game({kGame}, env, scratch.dir, scratch.dir / "stderr.txt");
    const std::optional<GameWindow> w = FindGameWindow(xvfb.Display(), scratch.dir);
    ASSERT_TRUE(w);
    ASSERT_TRUE(WaitFor("a line on standard error", [&] { return Lines(scratch.dir / "stderr.txt"); },
                        [](const std::vector<std::string>& lines) { return !lines.empty(); }, 10));
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.WaitExit(30));
    const std::vector<std::string> lines = Lines(scratch.dir / "stderr.txt");
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(lines[0], "zelpha: no sound device; playing silently");
}

// The stage timer fires every 20 ms and the loop sleeps in between: the
// first opening's 120 ticks take at least their 2.4 s from the start, and
// meanwhile the game uses a small share of one core; a loop that spun would
// take all it could get.
TEST_F(GameOnXvfb, TicksKeepTheirPeriodAndTheLoopSleeps) {
    const Picture opening = OpeningFrame();
    auto isIntro = [&](const std::optional<Picture>& shot) {
        if (!shot || *shot == opening) return false;
        for (Colour c : shot->Pixels()) {
            if (c != kBlack) return true;  // drawn, and not the title
        }
        return false;
    };
    ASSERT_TRUE(WaitFor("the intro", window().Shots(), isIntro, 30)) << "the intro never began";
    const double seconds = std::chrono::duration<double>(Clock::now() - started_).count();
    EXPECT_GE(seconds, 2.4);

    std::ifstream stat("/proc/" + std::to_string(game().Pid()) + "/stat");
    std::string field;
    for (int i = 1; i < 14; ++i) stat >> field;  // up to the user and system times
    long user = 0, system = 0;
    ASSERT_TRUE(stat >> user >> system);
    const double busy = static_cast<double>(user + system) / ::sysconf(_SC_CLK_TCK);
    EXPECT_LT(busy / seconds, 0.5) << busy << " s of CPU in " << seconds << " s";
}

// Real presses during a dive: the diver swims, so the distance line and the
// frame change. Any key skips the opening and then the intro.
TEST_F(GameOnXvfb, MashingSpaceDuringTheDiveSwimsForward) {
    const GameWindow& w = window();

    // A full stamina bar at the top right tells that the dive has begun.
    const int barX = 320 + 100;
    const Colour fullStamina = Rgb(254, 254, 128);
    auto diving = [&] {
        const std::optional<Picture> shot = w.Shot();
        return shot && shot->Width() == 650 && shot->At(barX, 8) == fullStamina;
    };
    ASSERT_TRUE(PollUntil(
        [&] {
            w.Key("space");  // skips whatever is on: opening, then intro
            return PollUntil(diving, 1);
        },
        40))
        << "the dive never began";

    // The distance line, "距離     0ｍ", at (260, 32) of the play picture.
    const Rect distance{260, 32, 140, 20};
    auto crop = [&](const Picture& shot) {
        Picture part(distance.w, distance.h);
        Blit(part, 0, 0, shot, distance, RasterOp::Copy);
        return part;
    };
    const std::optional<Picture> before = w.Shot();
    ASSERT_TRUE(before);

    // Press and release again and again, each press soon after a release.
    std::string mash = "xdotool";
    for (int i = 0; i < 40; ++i) mash += " keydown space sleep 0.03 keyup space sleep 0.03";
    ASSERT_TRUE(Sh(w.display, mash));

    const std::optional<Picture> after = w.Shot();
    ASSERT_TRUE(after);
    EXPECT_FALSE(*after == *before) << "the frame did not change";
    EXPECT_FALSE(crop(*after) == crop(*before)) << "the distance did not grow";
    EXPECT_TRUE(game().Running());
}

// The scenes' and the dive's frames are centred across the client area:
// the message frame's left edge, which nothing draws over, stands whole at
// the picture's left, at the starting size and after the player resizes.
TEST_F(GameOnXvfb, ScenesAreCentredAcrossTheWindowAtAnySize) {
    const GameWindow& w = window();
    const Picture& waku = test::GamePictures().waku.picture;
    // Left of the message frame's picture window, below the scenes' sea band.
    const Rect edge{0, 10, 29, 140};
    auto framed = [&](const std::optional<Picture>& shot, int width, int height, int x, int y) {
        if (!shot || shot->Width() != width || shot->Height() != height) return false;
        for (int r = edge.y; r < edge.y + edge.h; ++r) {
            for (int c = 0; c < edge.w; ++c) {
                if (shot->At(x + c, y + 300 + r) != waku.At(c, r)) return false;
            }
            if (x > 0 && shot->At(x - 1, y + 300 + r) != kBlack) return false;
        }
        return true;
    };
    struct Size {
        int w, h, x, y;
    } sizes[] = {{650, 480, 0, 0}, {800, 600, 75, 60}, {700, 480, 25, 0}};
    for (const Size& s : sizes) {
        if (s.w != 650) {
            ASSERT_TRUE(Sh(w.display, "xdotool windowsize " + w.id + " " + std::to_string(s.w) + " " +
                                          std::to_string(s.h)));
        }
        EXPECT_TRUE(WaitFor(
            "the frame centred", w.Shots(),
            [&](const std::optional<Picture>& shot) { return framed(shot, s.w, s.h, s.x, s.y); }, 30))
            << "no frame at (" << s.x << ", " << s.y << ") in " << s.w << " x " << s.h;
    }
}

// Memory the test shares with StartHost's child, for the child's game: the
// test reads the game's state and ticks while it runs.
class SharedGame {
public:
    SharedGame()
        : at_(::mmap(nullptr, sizeof(Game), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {}
    ~SharedGame() { ::munmap(at_, sizeof(Game)); }
    SharedGame(const SharedGame&) = delete;
    SharedGame& operator=(const SharedGame&) = delete;

    void* At() const { return at_; }
    long Ticks() const { return *static_cast<const volatile long*>(&Of().ticks); }
    GameState State() const {
        GameState s;
        std::memcpy(&s, &Of().state, sizeof s);
        return s;
    }
    // No tick for a tenth of a second.
    bool Still() const {
        const long before = Ticks();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Ticks() == before;
    }

private:
    const Game& Of() const { return *static_cast<const Game*>(at_); }
    void* at_;
};

bool SameState(const GameState& a, const GameState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The real host and window in a child process, with the game set up by
// `setup` after its start: a test can begin where it needs to. Sounds are
// looked for in `cwd` first, and there is no sound device unless `audioFile`
// names a file for SDL's disk driver to write. Once Run returns the child
// writes a byte into `doneFd` and keeps its window until killed. The game
// lives in `shared` when given.
pid_t StartHost(const std::string& display, const fs::path& cwd,
                const std::function<void(Game&)>& setup, int doneFd = -1,
                const SharedGame* shared = nullptr, const fs::path& audioFile = {}) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", audioFile.empty() ? "zelpha-no-such-driver" : "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", audioFile.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
    try {
        const fs::path assets = ZELPHA_BINARY_DIR "/assets";
        Pictures pictures = LoadGamePictures(assets);
        TtfText text;
        SdlHost host(text, assets);
        Game& g = *(shared ? new (shared->At()) Game(host, std::move(pictures))
                           : new Game(host, std::move(pictures)));
        flow::Start(g);
        setup(g);
        host.Run(g);
        const char done = 1;
        if (doneFd >= 0 && ::write(doneFd, &done, 1) == 1) ::pause();
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

// Kills and reaps a child at the end of a test, however it ends.
struct Reap {
    pid_t pid;
    ~Reap() {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
};

// A silent 8-bit mono WAV `seconds` long.
void WriteSilence(const fs::path& file, int seconds) {
    const std::uint32_t rate = 8000, bytes = rate * seconds;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(bytes);
    out << std::string(bytes, '\x80');
}

bool Uniform(const Picture& p) {
    for (Colour c : p.Pixels()) {
        if (c != p.Pixels().front()) return false;
    }
    return true;
}

// A rescue: the opening and the intro skipped, the diver spent at the
// surface and the boat one step from fetching him, so the first tick hands
// over to the failure scene and waits for the stop sting. The boat is one
// solid colour, which only its last dive frame shows at x 64.
constexpr Colour kHull = Rgb(7, 8, 9);
void OneTickFromTheRescue(Game& g) {
    Sheet& boat = g.pics.hune;
    boat.picture.FillRect(boat.Cell(0), kHull);
    Rect mask = boat.Cell(0);
    mask.y += boat.layout->maskRow;
    boat.picture.FillRect(mask, kBlack);
    flow::MouseDown(g);
    flow::Tick(g);  // the opening ends
    flow::MouseDown(g);
    flow::Tick(g);  // and the intro: the dive begins
    g.state.ShipApproach = 312;
    g.state.Stamina = 0;
    g.state.DiverY = 0;
}
bool ShowsRescue(const Picture& shot) {
    return shot.Width() == 650 && shot.At(64, 31) == kHull && shot.At(255, 31) == kHull &&
           shot.At(63, 31) != kHull;
}

// During the stop sting's wait the window shows the dive's last frame,
// repaints it when uncovered and holds a close request for after the wait,
// which a sound claiming a minute does not stretch beyond a few seconds.
TEST(HostWindow, WaitingSoundShowsTheLastFrameAndKeepsTheWindowAlive) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    Scratch scratch("zelpha-wait");
    Xvfb xvfb(scratch.dir);
    ASSERT_FALSE(xvfb.Display().empty());
    const fs::path sting = scratch.dir / "Z_stop.wav", music = scratch.dir / "Z_OVER.wav";
    WriteSilence(sting, 60);
    WriteSilence(music, 1);
    // The sting's file is opened as the dive's last tick ends, and the
    // rescue's music only once the hold is over.
    const int opened = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const int stingWatch = ::inotify_add_watch(opened, sting.c_str(), IN_OPEN);
    const int musicWatch = ::inotify_add_watch(opened, music.c_str(), IN_OPEN);
    ASSERT_TRUE(stingWatch >= 0 && musicWatch >= 0);
    auto nextOpen = [&] {  // the watch of the next file opened, or -1
        alignas(inotify_event) char buffer[sizeof(inotify_event) + 256];
        return ::read(opened, buffer, sizeof buffer) > 0 ? reinterpret_cast<inotify_event*>(buffer)->wd
                                                          : -1;
    };

    const pid_t child = StartHost(xvfb.Display(), scratch.dir, OneTickFromTheRescue);
    const Reap reap{child};
    const std::optional<GameWindow> w = FindGameWindow(xvfb.Display(), scratch.dir);
    ASSERT_TRUE(w);
    pollfd p{opened, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 60000), 1) << "the stop sting was never played";
    ASSERT_EQ(nextOpen(), stingWatch);
    // The frame of that tick is shown as the pass that ran it ends.
    EXPECT_TRUE(WaitFor("the dive's last frame while the sting holds", w->Shots(),
                        [](const std::optional<Picture>& shot) { return shot && ShowsRescue(*shot); }, 30));

    ::kill(child, SIGSTOP);
    ASSERT_TRUE(PressCloseButton(w->display, w->id));
    ASSERT_TRUE(CoverAndUncover(w->display, 1280, 1024));
    ::kill(child, SIGCONT);

    // Uncovered, the window is blank until drawn again: by the hold itself,
    // before the music after it starts. However long the stop lasted (the
    // hold may have run out meanwhile), once the music's file is open the
    // window must be drawn already.
    auto drawn = [](const std::optional<Picture>& shot) { return shot && !Uniform(*shot); };
    std::optional<Picture> redrawn;
    bool musicFirst = false;
    ASSERT_TRUE(PollUntil(
        [&] {
            redrawn = GrabWindow(w->display, w->id);
            if (drawn(redrawn)) return true;
            if (nextOpen() != musicWatch) return false;
            redrawn = GrabWindow(w->display, w->id);
            musicFirst = !drawn(redrawn);
            return true;
        },
        30, std::chrono::milliseconds(5)));
    EXPECT_FALSE(musicFirst) << "the window was not repainted before the hold ended";
    if (!musicFirst && nextOpen() != musicWatch) {
        EXPECT_TRUE(ShowsRescue(*redrawn)) << "the hold repainted something else";
    }
    EXPECT_TRUE(AwaitQuestion(*w, true, 30))
        << "the close request was lost, or the wait lasted the sound's whole minute";
    ::close(opened);
    ::kill(child, SIGTERM);
}

// The cast roll's last tick shows its all-black frame before the game ends.
TEST(HostWindow, CastRollEndsOnItsAllBlackFrame) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    Scratch scratch("zelpha-last");
    Xvfb xvfb(scratch.dir);
    ASSERT_FALSE(xvfb.Display().empty());
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = StartHost(
        xvfb.Display(), scratch.dir,
        [](Game& g) {
            flow::RunTimer(g, Timer3);
            g.off.SetBackColour(kBlack);
            g.state.SceneTick = 719;
        },
        done[1]);
    const Reap reap{child};
    const std::optional<GameWindow> w = FindGameWindow(xvfb.Display(), scratch.dir);
    ASSERT_TRUE(w);
    pollfd p{done[0], POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 60000), 1) << "the roll did not end";
    const std::optional<Picture> last = w->Shot();
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, Picture(650, 480, kBlack)) << "the window kept an earlier frame";
    ::close(done[0]);
    ::close(done[1]);
}

// An opening that would last for hours: any key that reaches the game skips
// it, which sets its count to the last tick.
void EndlessOpening(Game& g) { g.state.OpeningTick = -1'000'000; }
bool OpeningSkipped(const SharedGame& shared) { return shared.State().OpeningTick >= 0; }

// The host in a child on an endless opening, its game shared with the test.
class HostOnEndlessOpening : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_FALSE(xvfb.Display().empty());
    }
    void TearDown() override {
        if (child_ > 0) {
            const Reap reap{child_};
        }
    }

    // Starts it and waits for its window and its first ticks.
    void Start(const std::function<void(Game&)>& setup = EndlessOpening, const fs::path& audioFile = {}) {
        child_ = StartHost(xvfb.Display(), scratch.dir, setup, -1, &shared, audioFile);
        w = FindGameWindow(xvfb.Display(), scratch.dir);
        ASSERT_TRUE(w);
        ASSERT_TRUE(WaitFor("more than 5 ticks", [&] { return shared.Ticks(); }, [](long t) { return t > 5; }, 30))
            << "the game never ticked";
    }
    // Waits for the pause card, or with `shown` false for it to go.
    ::testing::AssertionResult AwaitCard(bool shown, double limitSeconds) const {
        return WaitFor(shown ? "the pause card" : "the pause card to go", w->Shots(),
                       [&](const std::optional<Picture>& shot) { return (shot && ShowsPauseCard(*shot)) == shown; },
                       limitSeconds);
    }

    Scratch scratch{"zelpha-pause"};
    Xvfb xvfb{scratch.dir};
    SharedGame shared;
    std::optional<GameWindow> w;

private:
    pid_t child_ = -1;
};

// Another window taking the focus pauses the game: no tick, the state as it
// was, the pause card over the window. The focus coming back resumes
// nothing; a key does, and the game never sees that key.
TEST_F(HostOnEndlessOpening, LookingAwayPausesUntilAPressTheGameNeverSees) {
    ASSERT_NO_FATAL_FAILURE(Start());

    ASSERT_TRUE(TakeFocus(w->display));
    ASSERT_TRUE(WaitFor("the ticks to stop", [&] { return shared.Ticks(); },
                        [&](long) { return shared.Still(); }, 10))
        << "looking away did not stop the ticks";
    // Once the card shows, the pause has been taken: no tick may follow.
    ASSERT_TRUE(AwaitCard(true, 10)) << "no pause card";
    const GameState before = shared.State();
    const long ticks = shared.Ticks();
    std::this_thread::sleep_for(std::chrono::seconds(1));  // paused this long
    EXPECT_EQ(shared.Ticks(), ticks);
    EXPECT_TRUE(SameState(shared.State(), before)) << "the state changed while paused";

    ASSERT_TRUE(Sh(w->display, "xdotool windowfocus --sync " + w->id));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a wrong resume to show
    EXPECT_EQ(shared.Ticks(), ticks) << "the focus coming back resumed the game by itself";

    ASSERT_TRUE(w->Key("Return"));
    EXPECT_TRUE(WaitFor("more than " + std::to_string(ticks + 10) + " ticks",
                        [&] { return shared.Ticks(); }, [&](long t) { return t > ticks + 10; }, 10))
        << "a key did not resume";
    EXPECT_FALSE(OpeningSkipped(shared)) << "the key that resumed reached the game";
    EXPECT_TRUE(AwaitCard(false, 10)) << "the pause card stayed";
}

// P pauses and resumes by hand, and neither press reaches the game; while
// paused, Escape still asks the question and いいえ returns to the pause.
TEST_F(HostOnEndlessOpening, PPausesAndResumesAndTheQuestionStillComes) {
    ASSERT_NO_FATAL_FAILURE(Start());

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(w->Key("p"));
        ASSERT_TRUE(WaitFor("the ticks to stop", [&] { return shared.Ticks(); },
                            [&](long) { return shared.Still(); }, 10))
            << "P did not stop the ticks";
        EXPECT_TRUE(AwaitCard(true, 10)) << "no pause card";
        if (round == 1) break;
        const long ticks = shared.Ticks();
        ASSERT_TRUE(w->Key("p"));
        EXPECT_TRUE(WaitFor("more than " + std::to_string(ticks + 10) + " ticks",
                            [&] { return shared.Ticks(); }, [&](long t) { return t > ticks + 10; }, 10))
            << "P did not resume";
        EXPECT_FALSE(OpeningSkipped(shared)) << "P reached the game";
    }
    const long ticks = shared.Ticks();
    ASSERT_TRUE(w->Key("Escape"));
    ASSERT_TRUE(AwaitQuestion(*w, true, 20)) << "no question over the pause";
    ASSERT_TRUE(w->Key("n"));
    EXPECT_TRUE(AwaitCard(true, 10))
        << "いいえ did not return to the pause";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a wrong resume to show
    EXPECT_EQ(shared.Ticks(), ticks);
}

// M silences what the sound device puts out and M again brings it back;
// the game never sees M (it would skip the opening).
TEST_F(HostOnEndlessOpening, MSilencesTheOutputAndNeverReachesTheGame) {
    const fs::path out = scratch.dir / "out.raw";
    auto withMusic = [](Game& g) {
        EndlessOpening(g);
        g.host.Play(kCastRollMusic, PlayMode::Loop);
    };
    ASSERT_NO_FATAL_FAILURE(Start(withMusic, out));
    // The bytes of the output after `from` that are not silence.
    auto soundAfter = [&](std::uintmax_t from) {
        std::ifstream in(out, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::size_t loud = 0;
        for (char c; in.get(c);) loud += c != 0;
        return loud;
    };
    ASSERT_TRUE(WaitFor("sound from the device", [&] { return soundAfter(0); },
                        [](std::size_t loud) { return loud > 1000; }, 30))
        << "no sound came out";

    ASSERT_TRUE(w->Key("m"));
    // What was mixed before the press comes out first; then a stretch of
    // output all silence.
    std::uintmax_t quietFrom = fs::file_size(out);
    ASSERT_TRUE(WaitFor(
        "silent bytes after M",
        [&] {
            const bool loud = soundAfter(quietFrom) > 0;
            const std::uintmax_t size = fs::file_size(out);
            if (loud) quietFrom = size;
            return size - quietFrom;
        },
        [](std::uintmax_t quiet) { return quiet > 20'000; }, 10));
    const std::uintmax_t muted = fs::file_size(out);
    std::this_thread::sleep_for(std::chrono::seconds(1));  // muted this long
    EXPECT_GT(fs::file_size(out), muted + 100'000) << "the device stopped instead";
    EXPECT_EQ(soundAfter(muted), 0u) << "sound came out while muted";

    ASSERT_TRUE(w->Key("m"));
    const std::uintmax_t unmuted = fs::file_size(out);
    EXPECT_TRUE(WaitFor("sound from the device", [&] { return soundAfter(unmuted); },
                        [](std::size_t loud) { return loud > 1000; }, 10))
        << "M again brought no sound";
    EXPECT_FALSE(OpeningSkipped(shared)) << "M reached the game";
}

// A broken start says what is wrong in one line and opens no window. The
// pictures are checked first: with a picture missing the display is never
// asked for.
TEST(Window, StartupErrorsAreOneLineAndStatusOne) {
    struct Case {
        const char* missing;  // file taken out of the assets folder, or ""
        const char* named;    // what the line must name
    };
    const Case cases[] = {{"", "display"}, {"chr.png", "chr.png"}, {"icon.png", "icon.png"}};
    for (const Case& c : cases) {
        Scratch scratch("zelpha-start");
        const fs::path bin = scratch.dir / "bin";
        test::CopyBesideAssets(kGame, bin);
        if (*c.missing) fs::remove(bin / "assets" / c.missing);

        Process game({(bin / "zelpha").string()}, GameEnv("", scratch.dir), scratch.dir,
                     scratch.dir / "stderr.txt");
        const std::optional<int> status = game.WaitExit(60);
        ASSERT_TRUE(status) << c.named;
        EXPECT_EQ(*status, 1) << c.named;
        const std::vector<std::string> lines = Lines(scratch.dir / "stderr.txt");
        ASSERT_EQ(lines.size(), 1u) << c.named;
        EXPECT_EQ(lines[0].rfind("zelpha: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    }
}

// The game's one start-up line written to a pipe whose reader has gone
// (`zelpha 2>&1 | true`): a lost message, not a death by SIGPIPE.
TEST(Window, NobodyReadingItsMessagesDoesNotKillTheGame) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    const std::vector<std::string> env = GameEnv("", fs::temp_directory_path());
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 2);
        ::signal(SIGPIPE, SIG_DFL);  // as from a shell, whatever the test runner ignores
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(kGame.c_str()), nullptr};
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);  // no display: the start-up fault, said to nobody
}

TEST(Window, ALostDisplayIsOneLineOfOurOwn) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    Scratch scratch("zelpha-lost");
    std::optional<Xvfb> xvfb(std::in_place, scratch.dir);
    ASSERT_FALSE(xvfb->Display().empty()) << "Xvfb did not start";
    const fs::path err = scratch.dir / "stderr.txt";
    Process game({kGame}, GameEnv(xvfb->Display(), scratch.dir), scratch.dir, err);
    ASSERT_TRUE(FindGameWindow(xvfb->Display(), scratch.dir)) << "no window";
    xvfb.reset();  // the X server is killed under the game
    const std::optional<int> status = game.WaitExit(20);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(Lines(err), std::vector<std::string>{"zelpha: lost the display (the X server went away)"});
}

}  // namespace
