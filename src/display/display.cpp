#include "display/display.h"

#include "shell/game.h"
#include "story/message_frame.h"

void DrawDive(Game& g) {
    GameState& s = g.state;
    s.AnimPhase = s.AnimPhase == 1 ? 0 : 1;  // the frame is drawn with the new phase
    DrawScenery(g);
    DrawStatus(g);
    DrawWorld(g);
    // The message frame covers the foot of the sea bed and everything below y 300.
    DrawMessageFrame(g);
    DrawHint(g);
    DrawHintInset(g);
    DrawOxygenWarning(g);
    DrawBubbles(g);
    g.PresentAndClear();
}
