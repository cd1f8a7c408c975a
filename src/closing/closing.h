#pragma once

#include "shell/canvas.h"

struct Date;
struct GameState;

// The cast roll counts SceneTick from 1; its last tick ends the program.
constexpr int kCastRollLastTick = 720;

// The still game-over screen, the same on every tick.
void DrawGameOver(Canvas c);

// The cast roll's start: SceneTick from 0 and the pictures' anchor placed.
void PlaceCastRollAnchor(GameState& s);
// One tick of the cast roll: SceneTick counts on.
void StepCastRoll(GameState& s);
// The roll's frame for SceneTick; the thanks show `today`.
void DrawCastRoll(const GameState& s, const Date& today, Canvas c);
