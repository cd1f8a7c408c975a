#pragma once

class Game;

// The dive's simulation, run first in every dive tick.
void StepDive(Game& g);   // diver motion, scrolling, objects, hint choice
void CheckHits(Game& g);  // contacts, oxygen, stamina, rescue, treasure
// The last call of a dive tick, after the frame: the hurt sound if one is due.
void PlayOuch(Game& g);

// A new game's world: the bombs scattered (ScatterBombs), then the y of the
// submarine, shark, fish, octopus, jellyfish and kelp; thirty draws in all.
void PlaceWorld(Game& g);
// Places bombs 1 to 12 right of the picture, x then y for each: 24 draws.
void ScatterBombs(Game& g);
