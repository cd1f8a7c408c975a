#pragma once

class Game;

// The last call of a dive tick: plays the hurt sound if one is due.
void PlayOuch(Game& g);
