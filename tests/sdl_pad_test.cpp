#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/pad.h"
#include "shell/game.h"
#include "support.h"
#include "virtual_pad.h"

namespace {

TEST(Pad, ButtonsStandForKeys) {
    struct Case {
        SDL_GameControllerButton button;
        std::optional<int> key;
        std::optional<DialogKey> inQuestion;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, kKeySpace, DialogKey::Return},
        {SDL_CONTROLLER_BUTTON_B, kKeyReturn, DialogKey::Escape},
        {SDL_CONTROLLER_BUTTON_START, kKeyEscape, DialogKey::Escape},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, std::nullopt, DialogKey::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, std::nullopt, DialogKey::Right},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, std::nullopt, std::nullopt},
        {SDL_CONTROLLER_BUTTON_X, std::nullopt, std::nullopt},
        {SDL_CONTROLLER_BUTTON_Y, std::nullopt, std::nullopt},
        {SDL_CONTROLLER_BUTTON_BACK, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadKeyCode(c.button), c.key) << c.button;
        EXPECT_EQ(PadDialogKey(c.button), c.inQuestion) << c.button;
    }
}

TEST(Pad, TheStickMovesOncePerPush) {
    const auto L = std::optional(DialogKey::Left), R = std::optional(DialogKey::Right);
    const std::optional<DialogKey> none;
    struct Step {
        Sint16 x;
        std::optional<DialogKey> move;
    };
    const std::vector<Step> steps = {
        {3000, none},    {-16000, none},  // within the dead zone
        {16384, R},      {32767, none},   {12000, none},  // held out: one move
        {20000, none},   // back out without passing the middle: still the same push
        {8000, none},    {16384, R},      // back near the middle, out again: a new push
        {-32768, L},     {-20000, none},  // straight over to the other side
        {-8191, none},   {-16384, L},     {0, none},
    };
    StickPush stick;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(stick.Move(steps[i].x), steps[i].move) << "step " << i << " at " << steps[i].x;
    }
}

// The game's state as the runner prints it.
std::string StateOf(test::Run& run) {
    run.out.str("");
    run.Do("state");
    return run.out.str();
}

// A pad made by SDL, plugged in while the game runs, and the same presses
// on the keyboard in a second game: both games go exactly the same way.
TEST(Pad, APressesSwimAsSpaceDoes) {
    Pads pads;
    test::Run byPad, byKey;
    auto pump = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (const std::optional<Input> in = pads.Read(e)) TellGame(*in, byPad.game());
        }
    };
    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    pump();

    for (test::Run* run : {&byPad, &byKey}) run->Do("timer 1");  // the dive
    struct Step {
        SDL_GameControllerButton button;
        bool down;
        const char* key;  // the same on the keyboard
        int ticks;        // then this many ticks in both games
        int keyState;     // and the latch afterwards
    };
    const auto A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B;
    const Step steps[] = {
        {A, true, "down space", 0, 0},  // nothing released since the new game: no push
        {A, false, "up space", 2, 7},
        {A, true, "down space", 0, 1},  // pressed soon after a release: a push
        {A, true, "down space", 20, 0},  // held (a key repeats, A does not): one push, used once
        {A, false, "up space", 0, 9},
        {B, true, "down return", 0, 2},  // B is Return: a rising push
        {B, false, "up return", 1, 8},
        {A, true, "down space", 3, 0},
        {A, false, "up space", 4, 5},
    };
    for (const Step& s : steps) {
        pad.Button(s.button, s.down);
        pump();
        byKey.Do(s.key);
        for (test::Run* run : {&byPad, &byKey}) run->Do("tick " + std::to_string(s.ticks));
        EXPECT_EQ(byPad.state().KeyState, s.keyState) << s.key << " then " << s.ticks << " ticks";
        ASSERT_EQ(StateOf(byPad), StateOf(byKey)) << s.key << " then " << s.ticks << " ticks";
    }
    EXPECT_GT(byPad.state().DiverSpeedX, 0) << "the pushes moved nothing";

    // Start is Escape: it asks the quit question.
    const int asked = byPad.game().questions;
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    pump();
    EXPECT_EQ(byPad.game().questions, asked + 1);
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);

    // Pulled out with A held: A is let go, and the pad is closed.
    pad.Button(A, true);
    pump();
    byPad.Do("tick 9");
    ASSERT_EQ(byPad.state().KeyState, 0);
    pad.Unplug();
    pump();
    EXPECT_EQ(byPad.state().KeyState, 9) << "pulling the pad out did not release A";
}

}  // namespace
