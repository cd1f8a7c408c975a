#pragma once
#include <optional>
#include <string>
#include <vector>

#include "shell/canvas.h"
#include "shell/picture.h"

class Game;
struct GameState;
struct Ring;

// One dive frame, in three steps: the animation turns over
// (StartDiveFrame), the frame is composed and shown (DrawDive), and what it
// leaves behind settles (FinishDiveFrame). off is clear again afterwards.
void DiveFrame(Game& g);

// --- what a dive frame changes in the game, before and after its drawing ---

// The creatures' two-frame animation turns over: the frame is drawn with the new phase.
void StartDiveFrame(GameState& s);
// After the frame: a transient pose falls back into the swim cycle, the
// shark's hint holds the shark at the left edge, the hint is taken down
// (all but the controls), and the tasty bubble counts down a frame.
void FinishDiveFrame(GameState& s);

// The hint due this frame is over: every hint but the controls must be set
// again by the next tick's StepDive to stay up.
void TakeHintDown(GameState& s);

// --- drawing: the state read-only ---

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

// Where the shark's hint holds the shark while it begins (201 to 210 m),
// if it does this frame.
std::optional<double> HeldSharkX(const GameState& s);

// The bars' colours for a stamina or oxygen value.
Colour StaminaColour(int stamina);
Colour OxygenColour(int oxygen);
// "距離", five half-width spaces, the metres, "ｍ".
std::string DistanceText(int metres);
