#pragma once
#include "shell/canvas.h"
#include "shell/sound.h"

class Random;
struct GameState;
struct SceneRow;

// The three scenes' ranges of SceneTick (shell/game_state.h). Each tick adds
// 1 and then plays the row holding the new value, so whoever starts a scene
// leaves the counter one below its first tick.
constexpr int kIntroLastTick = 260;      // the intro plays 1 to 260
constexpr int kFailureStartTick = 261;   // the failure scene plays 262 to 410
constexpr int kFailureLastTick = 410;
constexpr int kEndingStartTick = 501;    // the ending plays 502 to 1180
constexpr int kEndingLastTick = 1180;

// What a scene tick's drawing needs beyond the state: the row played, if
// any, and the swell drawn for it.
struct SceneBeat {
    const SceneRow* row;
    int swell;
};

// One tick of whichever story scene SceneTick points into: the counter, the
// swell (the tick's one random draw), the row's moves and, while at sea, the waves.
SceneBeat StepScene(GameState& s, Random& random);
// That tick's frame, presented. The scenes draw on sky, and on the house
// from the ending's homecoming on.
void DrawScene(const GameState& s, const SceneBeat& beat, Canvas c);

// Where a new game puts the intro's actors, off the left edge: the captain
// and the sidekick in slots 1 and 2, the boat's x in slot 3.
void PlaceIntroActors(GameState& s);

// How a dive's end sets up the scene after it: where its actors stand,
// whether the line has something on it, and what plays under it.
struct SceneStart {
    struct Place {
        double x, y;
    };
    Place captain;
    Place sidekick;
    double boatX;
    bool hooks;  // the ending fishes something up: the submarine first
    Place hooked;
    int sceneTick;  // the scene player adds 1 before its first frame
    const char* music;
};
constexpr SceneStart kFailureStart{{36, 300}, {110, 230}, 100, false, {0, 0}, kFailureStartTick,
                                   kFailureMusic};
constexpr SceneStart kEndingStart{{0, 300}, {310, 230}, 100, true, {360, 300}, kEndingStartTick,
                                  kEndingMusic};

// Places the scene's actors and sets SceneTick; the catch's slot keeps what
// the dive left unless the scene hooks something.
void PlaceSceneStart(GameState& s, const SceneStart& start);
