#include "display/display.h"

#include "shell/game.h"

void DrawDive(Game&) {}
