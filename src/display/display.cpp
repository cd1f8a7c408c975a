#include "display/display.h"

#include "dive/dive.h"
#include "shell/message_frame.h"

void DrawDive(const GameState& s, const std::vector<Ring>& rings, Canvas c) {
    DrawRings(rings, c);
    DrawScenery(s, c);
    DrawStatus(s, c);
    DrawWorld(s, c);
    // The message frame covers the foot of the sea bed and everything below y 300.
    DrawMessageFrame(c);
    DrawHint(s, c);
    DrawHintInset(s, c);
    DrawOxygenWarning(s, c);
    DrawBubbles(s, c);
    c.screen.PresentAndClear();
}

void DrawRings(const std::vector<Ring>& rings, Canvas c) {
    for (const Ring& r : rings) c.off.Circle(r.x, r.y, r.radius, r.outline);
}
