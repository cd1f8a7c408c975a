#pragma once

class Random;
struct GameState;

// The two halves of StepDive, run in this order within one call.
void MoveDiver(GameState& s);                   // distance, wave angle, latch, speeds, depth, chest, strips
void MoveObjects(GameState& s, Random& random); // every slot's own rule, then the hint choice

// Where the diver's sprite rests: its top edge on the sea bed.
constexpr double kSeaBedY = 242;
