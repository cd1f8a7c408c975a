#pragma once

class Game;
struct GameState;

// The three scenes' ranges of SceneTick (shell/game_state.h). Each tick adds
// 1 and then plays the row holding the new value, so whoever starts a scene
// leaves the counter one below its first tick.
constexpr int kIntroLastTick = 260;      // the intro plays 1 to 260
constexpr int kFailureStartTick = 261;   // the failure scene plays 262 to 410
constexpr int kFailureLastTick = 410;
constexpr int kEndingStartTick = 501;    // the ending plays 502 to 1180
constexpr int kEndingLastTick = 1180;

// One tick of whichever story scene SceneTick points into.
void StepScene(Game& g);

// Where a new game puts the intro's actors, off the left edge: the captain
// and the sidekick in slots 1 and 2, the boat's x in slot 3.
void PlaceIntroActors(GameState& s);
