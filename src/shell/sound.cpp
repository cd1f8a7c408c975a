/*
 * Plays a pending hurt sound once; while any other condition fails, the request stays pending.
 */
#include "shell/sound.h"

#include "shell/game.h"

void PlayOuch(Game& g) {
    GameState& s = g.state;
    if (s.OuchPending == 1 && s.TreasureState != 1 && s.TreasureState != 2 && s.Stamina > 0) {
        g.host.Play("\\Z_ite.wav", PlayMode::Once);
        s.OuchPending = 0;
    }
}
