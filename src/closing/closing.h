#pragma once

class Game;

void GameOverTick(Game& g);   // the still game-over screen
void StepCastRoll(Game& g);   // one tick of the cast roll
