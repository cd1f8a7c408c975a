#include "shell/game.h"

#include "closing/closing.h"
#include "dive/dive.h"
#include "display/display.h"
#include "shell/sound.h"
#include "story/scene.h"

Game::Game(Host& h, Pictures pictures)
    : host(h), pics(std::move(pictures)), text(h.Text()), off(text) {}

void Game::Start() {
    SizeWindowToHost();
    NewGame(*this);
}

int Game::RunningTimer() const {
    for (int t = Timer1; t <= Timer5; ++t) {
        if (period_[t] != 0) return t;
    }
    return 0;
}

void Game::Tick() {
    const int running = RunningTimer();
    if (ended_ || running == 0) return;
    ++ticks;
    switch (running) {
    case Timer1:
        StepDive(*this);
        CheckHits(*this);
        DrawDive(*this);
        PlayOuch(*this);
        break;
    case Timer2: StepScene(*this); break;
    case Timer3: StepCastRoll(*this); break;
    case Timer4: OpeningTick(*this); break;
    case Timer5: GameOverTick(*this); break;
    }
}

void Game::KeyDown(int keyCode) {
    if (ended_) return;
    GameState& s = state;
    // 1. The input latch takes a press only in the window after a release.
    if (s.KeyState >= 4 && s.KeyState <= 9) {
        if (keyCode == kKeySpace) s.KeyState = 1;
        if (keyCode == kKeyReturn) s.KeyState = 2;
    }
    // 2. Return restarts from the game-over screen.
    if (Runs(Timer5) && keyCode == kKeyReturn) NewGame(*this);
    // 3. Escape asks whether to quit; after No the other rules still apply.
    if (keyCode == kKeyEscape && AskQuitQuestion()) return;
    // 4 and 5. Any key skips the intro and the first opening.
    if (s.SceneTick <= 260 && Runs(Timer2)) s.SceneTick = 259;
    if (s.OpeningTick < 120 && Runs(Timer4)) s.OpeningTick = 119;
}

void Game::KeyUp() {
    if (ended_) return;
    state.KeyState = 9;
}

void Game::MouseDown() {
    if (ended_) return;
    GameState& s = state;
    if (s.SceneTick <= 260 && Runs(Timer2)) s.SceneTick = 259;
    if (s.OpeningTick < 120 && Runs(Timer4)) s.OpeningTick = 119;
}

void Game::Resize() {
    if (ended_) return;
    SizeWindowToHost();
}

void Game::CloseRequested() {
    if (ended_) return;
    AskQuitQuestion();
}

bool Game::AskQuitQuestion() {
    ++questions;
    if (!host.AskQuit()) return false;
    host.Play("\\Z_stop.wav", PlayMode::Once);
    EndProgram();
    return true;
}

void Game::SizeWindowToHost() {
    const WindowMetrics m = host.Window();
    window.Resize(m.clientWidth, m.clientHeight, kBlack);
    damage_ = Rect{0, 0, window.Width(), window.Height()};
}

Rect Game::TakeDamage() {
    const Rect taken = damage_;
    damage_ = Rect{};
    return taken;
}

void Game::Present() {
    const WindowMetrics m = host.Window();
    // Centred across the client area: measured from the outer width, as it
    // once was, the picture only fits a frame exactly 10 pixels wide and
    // loses its left columns under thinner frames or none.
    const int x = RoundPixel(m.clientWidth / 2.0 - 325);
    const int y = RoundPixel(m.outerHeight / 2.0 - 240);
    Damage(Blit(window, x, y, off.pic, Rect{0, 0, 650, 450}, RasterOp::Copy));
}

void Game::CopyToWindow(const Picture& src, int x, int y) {
    Damage(Blit(window, x, y, src, Rect{0, 0, src.Width(), src.Height()}, RasterOp::Copy));
}

void Game::WriteOnWindow(int x, int y, const std::string& utf8) {
    Damage(text.Draw(window, x, y, Face::Gothic, PointsToPixels(kWindowFontPoints), utf8,
                     kWindowTextColour));
}
