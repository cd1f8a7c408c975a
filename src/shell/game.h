#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/canvas.h"
#include "shell/game_state.h"
#include "shell/host.h"
#include "shell/off_screen.h"
#include "shell/picture.h"
#include "shell/pictures.h"
#include "shell/random.h"
#include "shell/text.h"
#include "shell/window_view.h"

// Key codes the game tells apart; every other key arrives as some other code.
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;

// The stages of a game (flow/ says what leads to what). Exactly one runs
// from the first new game on. Each has a timer of its own, firing every
// kTickMs; scripts and the state output know a stage by its timer's number,
// which is the value here. The intro, the failure scene and the ending
// share the story timer and are told apart by SceneTick alone.
enum class Stage {
    None = 0,      // before the first new game
    Dive = 1,
    Story = 2,     // intro, failure scene, ending
    CastRoll = 3,
    Opening = 4,
    GameOver = 5,
};
// What a running stage may stand still for, its timer firing nothing
// meanwhile: the player's answer to the quit question, or the end of the
// stop sting after a dive. The host ends a hold with an event (flow/).
enum class Hold {
    None,
    Question,  // "終了しますか。" is asked; flow::Answer answers it
    Sting,     // the stop sound plays; flow::StingEnded goes on
};
// The timers' numbers, 1 to 5, as scripts and the state output give them.
enum Timer { Timer1 = 1, Timer2, Timer3, Timer4, Timer5 };
constexpr int kTickMs = 20;

// One running game: its state, its pictures, its running stage and the
// window's content. The platform hands it events through flow/; the game
// answers by changing its state and calling the host.
class Game {
public:
    Game(Host& host, Pictures pictures);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Host& host;
    GameState state;
    Random random;
    Pictures pics;
    TextCache text;
    OffScreen off;
    Screen screen;

    // --- the running stage ---
    Stage stage() const { return stage_; }
    // Only the stage machine switches stages (and the runner's `timer N`).
    void SetStage(Stage s) { stage_ = s; }
    // The running stage's timer number, 0 before the first new game.
    int RunningTimer() const { return static_cast<int>(stage_); }
    bool Runs(Timer t) const { return RunningTimer() == t; }

    // --- the window, as the hosts see it ---
    const Picture& Shown() { return screen.Shown(); }
    WindowView View() const { return screen.View(); }
    Rect TakeDamage() { return screen.TakeDamage(); }

    // Where drawing goes: off, the window, the pictures.
    Canvas canvas() { return Canvas{off, screen, pics}; }

    // --- what the running stage stands still for (only flow/ sets it) ---
    Hold hold() const { return held_.what; }
    struct Held {
        Hold what = Hold::None;
        bool skipAfterNo = false;         // the question: Escape's own skip follows a No
        const char* music = nullptr;      // the sting: the scene's music that follows it
    };
    const Held& held() const { return held_; }
    void HoldFor(const Held& h) { held_ = h; }
    void Release() { held_ = Held{}; }

    // --- the end: no event or tick does anything afterwards ---
    void EndProgram() { ended_ = true; }
    bool Ended() const { return ended_; }

    long ticks = 0;      // firings of any timer so far
    int questions = 0;   // quit questions asked

private:
    Stage stage_ = Stage::None;
    Held held_;
    bool ended_ = false;
};

