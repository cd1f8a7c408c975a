#include "shell/game.h"

namespace {

// The title picture sits in the middle of the window by its own offsets.
void DrawOpeningPicture(Game& g) {
    const WindowMetrics m = g.host.Window();
    const int x = RoundPixel(m.outerWidth / 2.0 - 160);
    const int y = RoundPixel(m.outerHeight / 2.0 - 120);
    g.CopyToWindow(g.pics.OPEN_P.picture, x, y);
}

// Client area of 650 x 480, the frame keeping its own size, centred.
void SizeAndCentreWindow(Game& g) {
    const WindowMetrics m = g.host.Window();
    const int outerWidth = 650 + (m.outerWidth - m.clientWidth);
    const int outerHeight = 480 + (m.outerHeight - m.clientHeight);
    g.host.PlaceWindow(outerWidth, outerHeight, RoundPixel((m.screenWidth - outerWidth) / 2.0),
                       RoundPixel((m.screenHeight - outerHeight) / 2.0));
    g.SizeWindowToHost();
}

}  // namespace

void StartOpening(Game& g) {
    // Only the program's start finds the game-over timer stopped.
    if (!g.Runs(Timer5)) SizeAndCentreWindow(g);
    g.StopTimer(Timer5);
    g.StartTimer(Timer4);
    DrawOpeningPicture(g);
    g.host.Play("\\Z_open_s.wav", PlayMode::Once);
}

void OpeningTick(Game& g) {
    GameState& s = g.state;
    s.OpeningTick += 1;
    DrawOpeningPicture(g);
    if (s.OpeningTick >= 120) {
        g.StopTimer(Timer4);
        g.StartTimer(Timer2);
        g.host.Play("\\Z_OPEN.wav", PlayMode::Once);
    }
}
