#include "display/display.h"
#include "shell/game.h"
#include "story/timeline.h"

namespace {

struct Place {
    double x, y;
};

// Where the next scene's actors stand and what plays under it.
struct HandOver {
    Place captain;
    Place sidekick;
    double boatX;
    bool hooks;  // the ending fishes something up: the submarine first
    Place hooked;
    int sceneTick;  // the scene player adds 1 before its first frame
    const char* music;
};

constexpr HandOver kRescue{{36, 300}, {110, 230}, 100, false, {0, 0}, 261, "\\Z_OVER.wav"};
constexpr HandOver kTreasure{{0, 300}, {310, 230}, 100, true, {360, 300}, 501, "\\Z_open.wav"};

void HandOverTo(Game& g, const HandOver& h) {
    GameState& s = g.state;
    g.off.Clear();
    s.ObjX[kCaptain] = h.captain.x;
    s.ObjY[kCaptain] = h.captain.y;
    s.ObjX[kSidekick] = h.sidekick.x;
    s.ObjY[kSidekick] = h.sidekick.y;
    s.ObjX[kBoat] = h.boatX;
    if (h.hooks) {
        s.ObjX[kCatch] = h.hooked.x;
        s.ObjY[kCatch] = h.hooked.y;
    }
    s.SceneTick = h.sceneTick;
    // The scenes draw on sky, in white at the frame's own size.
    g.off.SetBackColour(kCyan);
    g.off.SetTextColour(kWhite);
    g.off.SetFontSize(18);
    g.StopTimer(Timer1);
    g.StartTimer(Timer2);
    // The stop sound holds everything until it ends, the last dive frame
    // standing; that wait is the whole pause before the music.
    g.host.Play("\\Z_stop.wav", PlayMode::Wait);
    g.host.Play(h.music, PlayMode::Loop);
}

}  // namespace

void CheckEndOfDive(Game& g) {
    if (g.state.ShipApproach >= 320) HandOverTo(g, kRescue);
    if (g.state.TreasureState == 2) HandOverTo(g, kTreasure);
}
