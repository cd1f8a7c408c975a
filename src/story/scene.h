#pragma once

class Game;

// One tick of whichever story scene SceneTick points into.
void StepScene(Game& g);
