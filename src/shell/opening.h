#pragma once

#include "shell/canvas.h"

class Game;
struct GameState;

// The opening picture's stage: the title in the middle of the window for
// 120 ticks, or one tick once a key or click has skipped it.
constexpr int kOpeningTicks = 120;

// Client area of 650 x 480, the frame keeping its own size, centred on the
// screen; then the window shows. Only at the program's start.
void SizeAndCentreWindow(Game& g);
// One opening tick: OpeningTick counts on.
void StepOpening(GameState& s);
// The title picture, straight onto the window.
void DrawOpeningPicture(Canvas c);
