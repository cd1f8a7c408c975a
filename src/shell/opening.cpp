/*
 * Sizes the window once at the start, then counts ticks while the title is copied straight to the
 * window, bypassing off.
 */
#include "shell/opening.h"

#include "shell/game.h"

// The title picture sits in the middle of the window by its own offsets.
void DrawOpeningPicture(Canvas c) {
    const WindowMetrics m = c.screen.Metrics();
    // Half the outer width less half the picture's 320: an outer width of 656 gives x 168.
    const int x = RoundPixel(m.outerWidth / 2.0 - 160);
    const int y = RoundPixel(m.outerHeight / 2.0 - 120);
    c.screen.CopyToWindow(c.pics.OPEN_P.picture, x, y);
}

void SizeAndCentreWindow(Game& g) {
    const WindowMetrics m = g.host.Window();
    // Outer less client size is what the frame takes: 656 around 650 adds 6.
    const int outerWidth = 650 + (m.outerWidth - m.clientWidth);
    const int outerHeight = 480 + (m.outerHeight - m.clientHeight);
    g.host.PlaceWindow(outerWidth, outerHeight, RoundPixel((m.screenWidth - outerWidth) / 2.0),
                       RoundPixel((m.screenHeight - outerHeight) / 2.0));
    // Must follow PlaceWindow, which changes the window's size.
    g.screen.SizeToHost();
}

void StepOpening(GameState& s) { s.OpeningTick += 1; }
