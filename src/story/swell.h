#pragma once
#include <cmath>

#include "shell/picture.h"

// The swell rocks the boat, the waves and everyone standing on deck. One
// draw r in [0, 1) per scene tick gives -4 to 3, each with probability 1/8;
// 4 only when r is exactly 0.
inline int SwellFrom(double r) { return static_cast<int>(std::floor(4 - 8 * r)); }

// Where a sprite riding the swell is drawn: half the swell added, exact
// halves going to the even neighbour (230 gives 228 .. 232).
inline int RockingY(double objY, int swell) { return RoundPixel(objY + swell / 2.0); }
