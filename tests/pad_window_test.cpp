// A pad in the real window: the game and its SDL host run in this process
// under a private Xvfb, so that SDL's virtual pad reaches them; a second
// thread works the pad and watches the window through screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "flow/flow.h"
#include "platform/dialog/quit_dialog.h"
#include "platform/sdl/sdl_host.h"
#include "support.h"
#include "virtual_pad.h"
#include "question_shot.h"
#include "window_support.h"

namespace {

using namespace wintest;

// Sets an environment variable for this test and puts it back afterwards.
class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PadWindow, StartAsksTheQuestionAndThePadAnswersIt) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(OnPath("xdotool") && OnPath("import"))
        << "xdotool and ImageMagick's import are needed beside Xvfb";
    Scratch scratch("zelpha-pad");
    Xvfb xvfb(scratch.dir);
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const fs::path runtime = scratch.dir / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    EnvVar display("DISPLAY", xvfb.Display()), audio("SDL_AUDIODRIVER", "dummy"),
        runtimeDir("XDG_RUNTIME_DIR", runtime.string());

    // Plugged in before the host starts, so that the host has it open
    // before the first press.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->Plugged()) << SDL_GetError();
    SdlHost host(test::Fonts(), ZELPHA_BINARY_DIR "/assets");
    Game game(host, test::GamePictures());

    // Each button is held until the window shows what it did, so that SDL
    // cannot miss a press between two looks at the pad.
    std::string failure;
    std::thread player([&] {
        const std::optional<GameWindow> w = FindGameWindow(xvfb.Display(), scratch.dir);
        auto hold = [&](SDL_GameControllerButton b, const std::function<bool()>& until,
                        const char* what) {
            pad->Button(b, true);
            const bool seen = PollUntil(until, 30);
            pad->Button(b, false);
            if (!seen && failure.empty()) failure = what;
            return seen;
        };
        // The stick is pushed again and again: a pad just plugged in may be
        // opened only after the first push, and a held push moves nothing.
        auto push = [&](Sint16 x, const std::function<bool()>& until, const char* what) {
            const bool seen = PollUntil(
                [&] {
                    pad->StickX(x);
                    const bool moved = PollUntil(until, 1);
                    pad->StickX(0);
                    if (!moved) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    return moved;
                },
                30);
            if (!seen && failure.empty()) failure = what;
            return seen;
        };
        auto replug = [&] {
            pad->Unplug();
            pad = std::make_unique<VirtualPad>();
            return pad->Plugged();
        };
        auto asks = [&](DialogButton focus) {
            return [&, focus] { return ShowsQuestion(*w, focus); };
        };
        auto gone = [&] {
            return !ShowsQuestion(*w, DialogButton::Yes) && !ShowsQuestion(*w, DialogButton::No);
        };
        // A answers nothing in the question's first 300 ms.
        auto heard = [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return true;
        };
        using enum DialogButton;
        const bool played =
            w && hold(SDL_CONTROLLER_BUTTON_START, asks(Yes), "Start asked no question") &&
            hold(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, asks(No), "the d-pad did not move the focus") && heard() &&
            hold(SDL_CONTROLLER_BUTTON_A, gone, "A did not answer the focused いいえ") &&
            hold(SDL_CONTROLLER_BUTTON_START, asks(Yes), "Start asked no second question") &&
            replug() &&  // pulled out and plugged in again while the question is open
            push(32767, asks(No), "the stick did not move the focus right") &&
            push(-32768, asks(Yes), "the stick did not move the focus back") &&
            hold(SDL_CONTROLLER_BUTTON_B, gone, "B did not answer いいえ") &&
            hold(SDL_CONTROLLER_BUTTON_START, asks(Yes), "Start asked no third question") && heard();
        if (!w && failure.empty()) failure = "the window never showed";
        if (!played) {
            // The game would run on for ever: stop here with the reason.
            std::fprintf(stderr, "pad test failed: %s\n", failure.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
        pad->Button(SDL_CONTROLLER_BUTTON_A, true);  // はい, the default: the game ends
    });
    flow::Start(game);
    const int status = host.Run(game);
    player.join();
    pad.reset();

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(game.Ended());
    EXPECT_EQ(game.questions, 3);
}

}  // namespace
