/*
 * Sets up a new game's world beyond the picture's edges, taking random draws in a fixed order:
 * moving a line hands its draw to another object.
 */
#include <cmath>

#include "dive/dive.h"
#include "dive/slots.h"
#include "shell/game_state.h"
#include "shell/random.h"

void ScatterBombs(GameState& s, Random& random) {
    for (int slot = kSlotFirstBomb; slot <= kSlotLastBomb; ++slot) {
        s.ObjX[slot] = std::floor(650 + random.Next() * 1300);
        s.ObjY[slot] = std::floor(random.Next() * 273);
    }
}

void PlaceWorld(GameState& s, Random& random) {
    ScatterBombs(s, random);
    auto r = [&random] { return random.Next(); };
    s.ObjX[13] = 750;  s.ObjY[13] = 150;
    s.ObjX[14] = 650;  s.ObjY[14] = std::floor(r() * 50);
    // The shark is 64 pixels wide, so -64 hides it just left of the picture, the side it chases
    // from.
    s.ObjX[15] = -64;  s.ObjY[15] = std::floor(100 + r() * 142);
    s.ObjX[16] = 650;  s.ObjY[16] = std::floor(100 + r() * 142);
    s.ObjX[17] = 650;  s.ObjY[17] = std::floor(r() * 50);
    s.ObjX[18] = 650;  s.ObjY[18] = 253;
    s.ObjX[19] = 650;  s.ObjY[19] = std::floor(r() * 242);
    s.ObjX[20] = 650;  s.ObjY[20] = std::floor(r() * 6);
    s.ObjX[0] = 650;
}
