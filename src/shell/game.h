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

// The stage timers. Exactly one runs once the game has started.
enum Timer {
    Timer1 = 1,  // the dive
    Timer2,      // the story scenes
    Timer3,      // the cast roll
    Timer4,      // the opening picture
    Timer5,      // the game-over screen
};
constexpr int kTickMs = 20;

// One running game: its state, its pictures, its stage timers and the
// window's content. The platform calls the event methods; the game answers
// by changing its state and calling the host.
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

    // --- events from the platform ---
    void Start();  // program start: runs NewGame
    void Tick();   // the running timer fired
    void KeyDown(int keyCode);
    void KeyUp();
    void MouseDown();
    void Resize();
    void CloseRequested();  // the user asks to close the window

    // --- stage timers: a timer runs while its period is not 0 ---
    void StartTimer(Timer t) { period_[t] = kTickMs; }
    void StopTimer(Timer t) { period_[t] = 0; }
    bool Runs(Timer t) const { return period_[t] != 0; }
    int RunningTimer() const;  // 0 when none runs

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

    // --- the end ---
    bool AskQuitQuestion();  // true when the program is ending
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

    std::array<int, 6> period_{};
    Rect damage_;
    bool ended_ = false;
};

// Starts a game: the opening, a fresh state and the world's start layout.
void NewGame(Game& g);
// Places bombs 1 to 12 right of the picture, x then y for each: 24 draws.
void ScatterBombs(Game& g);
void StartOpening(Game& g);
void OpeningTick(Game& g);

// The window's own font: IPAPGothic (standing in for the platform's
// default) at 9 points.
constexpr double kWindowFontPoints = 9;
constexpr Colour kWindowTextColour = kRed;
