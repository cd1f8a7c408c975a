#pragma once

class Game;

// The dive's simulation, run first in every dive tick.
void StepDive(Game& g);   // diver motion, scrolling, objects, hint choice
void CheckHits(Game& g);  // contacts, oxygen, stamina, rescue, treasure
