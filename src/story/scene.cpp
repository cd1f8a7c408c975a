/*
 * Moves the story's tick counter on by one per call.
 */
#include "story/scene.h"

#include "shell/game.h"

void StepScene(Game& g) { g.state.SceneTick += 1; }
