/*
 * Tick handlers that take the whole game and change nothing.
 */
#include "closing/closing.h"

#include "shell/game.h"

void GameOverTick(Game&) {}
void StepCastRoll(Game&) {}
