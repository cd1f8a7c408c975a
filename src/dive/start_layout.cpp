/*
 * Sets where the world's objects begin, beside the picture and out of sight. Bombs are scattered
 * again when the dive begins; the rest keep these places until it moves them.
 */
#include <cmath>

#include "dive/dive.h"
#include "dive/slots.h"
#include "shell/game_state.h"
#include "shell/random.h"

void ScatterBombs(GameState& s, Random& random) {
    for (int slot = kSlotFirstBomb; slot <= kSlotLastBomb; ++slot) {
        // A draw of 0.5 gives x 1300 and y 136.
        s.ObjX[slot] = std::floor(650 + random.Next() * 1300);
        s.ObjY[slot] = std::floor(random.Next() * 273);
    }
}

void PlaceWorld(GameState& s, Random& random) {
    ScatterBombs(s, random);
    auto r = [&random] { return random.Next(); };
    s.ObjX[kSlotTorpedo] = 750; s.ObjY[kSlotTorpedo] = 150;
    s.ObjX[kSlotSubmarine] = 650; s.ObjY[kSlotSubmarine] = std::floor(r() * 50);
    // The shark is 64 pixels wide, so at -64 it ends exactly at the left edge.
    s.ObjX[kSlotShark] = -64; s.ObjY[kSlotShark] = std::floor(100 + r() * 142);
    s.ObjX[kSlotFish] = 650; s.ObjY[kSlotFish] = std::floor(100 + r() * 142);
    s.ObjX[kSlotOctopus] = 650; s.ObjY[kSlotOctopus] = std::floor(r() * 50);
    s.ObjX[kSlotCrab] = 650; s.ObjY[kSlotCrab] = 253;
    s.ObjX[kSlotJellyfish] = 650; s.ObjY[kSlotJellyfish] = std::floor(r() * 242);
    s.ObjX[kSlotKelp] = 650; s.ObjY[kSlotKelp] = std::floor(r() * 6);
    s.ObjX[kSlotChest] = 650;
}
