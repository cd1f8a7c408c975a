#include "shell/game.h"

#include <utility>

#include "closing/closing.h"
#include "dive/dive.h"
#include "display/display.h"
#include "shell/sound.h"
#include "story/scene.h"

namespace {

bool Contains(Rect outer, Rect inner) {
    return inner.Empty() || (inner.x >= outer.x && inner.y >= outer.y &&
                             inner.x + inner.w <= outer.x + outer.w &&
                             inner.y + inner.h <= outer.y + outer.h);
}

}  // namespace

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
    window_.Resize(m.clientWidth, m.clientHeight, kBlack);
    framePending_ = false;  // the black covers it
    damage_ = Client();
}

Rect Game::TakeDamage() {
    const Rect taken = damage_;
    damage_ = Rect{};
    return taken;
}

const Picture& Game::Shown() {
    SettleFrame();
    return window_;
}

WindowView Game::View() const {
    if (!framePending_) return WindowView(window_);
    return WindowView(window_, frame_, Intersect(framePlace_, Client()), framePlace_.x, framePlace_.y);
}

Rect Game::PlaceFrame() {
    const WindowMetrics m = host.Window();
    // Centred across the client area: measured from the outer width, as it
    // once was, the picture only fits a frame exactly 10 pixels wide and
    // loses its left columns under thinner frames or none.
    const int x = RoundPixel(m.clientWidth / 2.0 - 325);
    const int y = RoundPixel(m.outerHeight / 2.0 - 240);
    const Rect place{x, y, 650, 450};
    // A frame handed over at the same place is covered whole by the new one.
    if (place != framePlace_) SettleFrame();
    return place;
}

void Game::SettleFrame() {
    if (!framePending_) return;
    framePending_ = false;
    Blit(window_, framePlace_.x, framePlace_.y, frame_, Rect{0, 0, 650, 450}, RasterOp::Copy);
}

void Game::Present() {
    const Rect place = PlaceFrame();
    framePending_ = false;
    Damage(Blit(window_, place.x, place.y, off.pic, Rect{0, 0, 650, 450}, RasterOp::Copy));
}

void Game::PresentAndClear() {
    const Rect place = PlaceFrame();
    if (frame_.Width() != off.pic.Width() || frame_.Height() != off.pic.Height()) {
        frame_ = Picture(off.pic.Width(), off.pic.Height());
    }
    std::swap(off.pic, frame_);
    framePending_ = true;
    framePlace_ = place;
    Damage(Intersect(place, Client()));
    off.Clear();
}

void Game::CopyToWindow(const Picture& src, int x, int y) {
    SettleFrame();
    Damage(Blit(window_, x, y, src, Rect{0, 0, src.Width(), src.Height()}, RasterOp::Copy));
}

void Game::WriteOnWindow(int x, int y, const std::string& utf8) {
    if (utf8.empty()) return;
    const TextBitmap& line = text.Get(Face::Gothic, PointsToPixels(kWindowFontPoints), utf8);
    if (framePending_) {
        // Over a frame still to come in, the text goes on the frame: blended
        // over the same pixels it comes out the same. The window needs it
        // too only where it reaches past the frame.
        BlendCoverage(frame_, x - framePlace_.x, y - framePlace_.y, line, kWindowTextColour);
        const Rect shown = Intersect(Rect{x, y, line.width, line.height}, Client());
        if (Contains(Intersect(framePlace_, Client()), shown)) {
            Damage(shown);
            return;
        }
    }
    Damage(BlendCoverage(window_, x, y, line, kWindowTextColour));
}
