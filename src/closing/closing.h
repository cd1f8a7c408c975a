#pragma once

#include "shell/canvas.h"

class Game;
struct Date;
struct GameState;

// The cast roll counts SceneTick from 1; its last tick ends the program.
constexpr int kCastRollLastTick = 720;

// The still game-over screen, the same on every tick.
void DrawGameOver(Canvas c);

// One tick of the cast roll: SceneTick counts on, then the frame is drawn.
void StepCastRoll(Game& g);
// The roll's frame for SceneTick; the thanks show `today`.
void DrawCastRoll(const GameState& s, const Date& today, Canvas c);
