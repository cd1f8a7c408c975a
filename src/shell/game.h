#pragma once
#include <array>
#include <string>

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
    // StepDive's own values: they outlive a game and a new game keeps them.
    double WaveAngle = 0;
    double ScrollCarry = 0;
    Random random;
    Pictures pics;
    TextCache text;
    OffScreen off;

    // --- the running stage ---
    Stage stage() const { return stage_; }
    // Only the stage machine switches stages (and the runner's `timer N`).
    void SetStage(Stage s) { stage_ = s; }
    // The running stage's timer number, 0 before the first new game.
    int RunningTimer() const { return static_cast<int>(stage_); }
    bool Runs(Timer t) const { return RunningTimer() == t; }

    // --- the window ---
    // The window's client area, exactly as the player sees it.
    const Picture& Shown();
    // The same without taking in a handed-over frame: for a host that
    // shows it piece by piece. Valid until the game next changes.
    WindowView View() const;
    // off's 650 x 450 frame into the window at (client width / 2 - 325,
    // outer height / 2 - 240)
    void Present();
    // Present, then off cleared for the next frame. The frame changes hands
    // rather than being copied: the window takes it in only when somebody
    // looks at it, so a tick nobody watches copies nothing.
    void PresentAndClear();
    void CopyToWindow(const Picture& src, int x, int y);
    void WriteOnWindow(int x, int y, const std::string& utf8);  // red, the window's font
    void SizeWindowToHost();  // the window picture follows the host's client size
    // The part of the window written since the host last took it, which is all
    // the host needs to show again; taking it starts the next one empty.
    Rect TakeDamage();

    // --- the end: no event or tick does anything afterwards ---
    void EndProgram() { ended_ = true; }
    bool Ended() const { return ended_; }

    long ticks = 0;      // firings of any timer so far
    int questions = 0;   // quit questions asked

private:
    void Damage(Rect written) { damage_ = Union(damage_, written); }
    Rect Client() const { return Rect{0, 0, window_.Width(), window_.Height()}; }
    // Where a frame presented now goes in the window, unclipped; a frame
    // handed over elsewhere goes in first.
    Rect PlaceFrame();
    void SettleFrame();       // a frame handed over and not yet in window_ goes in

    Picture window_;
    // The last frame presented by PresentAndClear, at framePlace_; it shows
    // over window_ until SettleFrame copies it in.
    Picture frame_;
    bool framePending_ = false;
    Rect framePlace_;

    Stage stage_ = Stage::None;
    Rect damage_;
    bool ended_ = false;
};

// The window's own font: IPAPGothic (standing in for the platform's
// default) at 9 points.
constexpr double kWindowFontPoints = 9;
constexpr Colour kWindowTextColour = kRed;
