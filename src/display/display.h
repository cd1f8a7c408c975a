#pragma once
#include <string>
#include <vector>

#include "shell/canvas.h"
#include "shell/picture.h"

struct GameState;
struct Ring;

// Drawing only: every function here reads the state and changes nothing
// in the game (dive/ has the rules a frame sets off).

// Composes one dive frame over this tick's explosion rings and presents it.
void DrawDive(const GameState& s, const std::vector<Ring>& rings, Canvas c);

// The layers DrawDive is made of, in the order it calls them:
// The explosion rings, beneath everything.
void DrawRings(const std::vector<Ring>& rings, Canvas c);
// The sea bed and surface strips, the rescue boat coming in.
void DrawScenery(const GameState& s, Canvas c);
// Stamina, oxygen and distance in the top right.
void DrawStatus(const GameState& s, Canvas c);
// The chest, the diver, the kelp, the bombs and every creature.
void DrawWorld(const GameState& s, Canvas c);
// The sidekick's hint text in the message frame's panel.
void DrawHint(const GameState& s, Canvas c);
// The close-up of the hint's subject in the frame's picture window.
void DrawHintInset(const GameState& s, Canvas c);
// "酸欠" over the picture window while the tank is empty.
void DrawOxygenWarning(const GameState& s, Canvas c);
// The ouch, out-of-breath and tasty bubbles beside the diver.
void DrawBubbles(const GameState& s, Canvas c);

// "［ＥＳＣ］キーで終了。" written on the window itself, after the frame (and
// any hand-over) so that no frame covers it; the window keeps nothing, so
// every dive tick writes it.
void WriteQuitReminder(Canvas c);

// The bars' colours for a stamina or oxygen value.
Colour StaminaColour(int stamina);
Colour OxygenColour(int oxygen);
// "距離", five half-width spaces, the metres, "ｍ".
std::string DistanceText(int metres);
