#include "dive/dive.h"

#include "dive/dive_steps.h"
#include "shell/game.h"

void StepDive(Game& g) {
    MoveDiver(g);
    MoveObjects(g);
}
