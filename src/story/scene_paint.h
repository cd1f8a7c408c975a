#pragma once
// Drawing steps of the scene rows and the sea layers, on off.
#include "shell/canvas.h"
#include "story/timeline.h"

struct GameState;

// One drawing step of a row, for this tick's swell.
void PaintStep(const GameState& s, Canvas c, const Paint& paint, int swell);

// The waves run 6 pixels to the left, wrapping round after three strips.
void MoveWaves(GameState& s);
// The boat, the sea band and the waves, drawn over the actors.
void DrawSeaLayers(const GameState& s, Canvas c, int swell);
