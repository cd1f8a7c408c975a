#pragma once

class Game;

// The two halves of StepDive, run in this order within one call.
void MoveDiver(Game& g);    // distance, wave angle, latch, speeds, depth, chest, strips
void MoveObjects(Game& g);  // every slot's own rule, then the hint choice

// Where the diver's sprite rests: its top edge on the sea bed.
constexpr double kSeaBedY = 242;
