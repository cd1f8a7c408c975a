#pragma once

class Game;

// The cast roll counts SceneTick from 1; its last tick ends the program.
constexpr int kCastRollLastTick = 720;

void GameOverTick(Game& g);   // the still game-over screen
void StepCastRoll(Game& g);   // one tick of the cast roll
