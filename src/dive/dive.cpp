#include "dive/dive.h"

#include "shell/game.h"

void StepDive(Game&) {}
void CheckHits(Game&) {}
