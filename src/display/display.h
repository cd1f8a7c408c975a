#pragma once
#include <string>

#include "shell/picture.h"

class Game;

// Composes and presents one dive frame; off is clear again afterwards.
void DrawDive(Game& g);

// --- the layers DrawDive is made of, in the order it calls them ---

// The sea bed and surface strips, the rescue boat coming in.
void DrawScenery(Game& g);
// Stamina, oxygen and distance in the top right.
void DrawStatus(Game& g);
// The chest, the diver, the kelp, the bombs and every creature.
void DrawWorld(Game& g);
// The sidekick's hint text in the message frame's panel.
void DrawHint(Game& g);
// The close-up of the hint's subject in the frame's picture window.
void DrawHintInset(Game& g);
// "酸欠" over the picture window while the tank is empty.
void DrawOxygenWarning(Game& g);
// The ouch, out-of-breath and tasty bubbles beside the diver.
void DrawBubbles(Game& g);
// "［ＥＳＣ］キーで終了。" written on the window itself, after the frame (and
// any hand-over) so that no frame covers it; the window keeps nothing, so
// every dive tick writes it.
void WriteQuitReminder(Game& g);

// The bars' colours for a stamina or oxygen value.
Colour StaminaColour(int stamina);
Colour OxygenColour(int oxygen);
// "距離", five half-width spaces, the metres, "ｍ".
std::string DistanceText(int metres);
