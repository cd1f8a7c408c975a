#pragma once
// Drawing steps of the scene rows and the sea layers, on off.
#include "story/timeline.h"

class Game;

// One drawing step of a row, for this tick's swell.
void PaintStep(Game& g, const Paint& paint, int swell);

// The boat, the sea band and the waves (which move 6 to the left first),
// drawn over the actors.
void DrawSeaLayers(Game& g, int swell);
