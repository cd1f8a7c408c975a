#pragma once

class Game;

// Composes and presents one dive frame, then checks for the end of the dive.
void DrawDive(Game& g);
