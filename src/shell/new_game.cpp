#include <cmath>

#include "dive/slots.h"
#include "shell/game.h"

void ScatterBombs(Game& g) {
    GameState& s = g.state;
    for (int slot = kSlotFirstBomb; slot <= kSlotLastBomb; ++slot) {
        s.ObjX[slot] = std::floor(650 + g.random.Next() * 1300);
        s.ObjY[slot] = std::floor(g.random.Next() * 273);
    }
}

void NewGame(Game& g) {
    StartOpening(g);

    GameState& s = g.state;
    s.DiverX = 100;
    s.DiverY = 100;
    s.DiverSpeedX = 0;
    s.DiverSpeedY = 0;
    s.Stamina = 254;
    s.Oxygen = 254;
    s.Distance = 0;
    s.SceneTick = 0;
    s.TreasureState = 0;

    s.AnimPhase = 0;
    s.ShipApproach = 0;
    s.HintNo = 0;
    s.KeyState = 0;
    s.OuchPending = 0;
    s.TastyTicks = 0;

    for (int i = 0; i <= 2; ++i) s.StripX[i + 1] = 320 * i;

    s.DiverPose = 1;

    // The world's start layout. Thirty draws, in this order: x then y of
    // every bomb, then the y of the submarine, shark, fish, octopus,
    // jellyfish and kelp.
    ScatterBombs(g);
    auto r = [&g] { return g.random.Next(); };
    s.ObjX[13] = 750;  s.ObjY[13] = 150;
    s.ObjX[14] = 650;  s.ObjY[14] = std::floor(r() * 50);
    s.ObjX[15] = -64;  s.ObjY[15] = std::floor(100 + r() * 142);
    s.ObjX[16] = 650;  s.ObjY[16] = std::floor(100 + r() * 142);
    s.ObjX[17] = 650;  s.ObjY[17] = std::floor(r() * 50);
    s.ObjX[18] = 650;  s.ObjY[18] = 253;
    s.ObjX[19] = 650;  s.ObjY[19] = std::floor(r() * 242);
    s.ObjX[20] = 650;  s.ObjY[20] = std::floor(r() * 6);
    s.ObjX[0] = 650;
    // Slots 1 to 3 carry the intro's actors: captain, sidekick and boat.
    s.ObjX[1] = -226;  s.ObjY[1] = 230;
    s.ObjX[2] = -32;   s.ObjY[2] = 230;
    s.ObjX[3] = -256;

    // The window was shown by StartOpening; the intro draws on cyan.
    g.off.SetBackColour(kCyan);
}
