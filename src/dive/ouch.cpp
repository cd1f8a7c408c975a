#include "dive/dive.h"
#include "shell/game.h"
#include "shell/sound.h"

// The frame that shows the ouch bubble is on the window when the sound
// starts. An exhausted diver, or one at the chest, stays silent and keeps
// the sound due.
void PlayOuch(Game& g) {
    GameState& s = g.state;
    if (s.OuchPending == 1 && s.TreasureState != 1 && s.TreasureState != 2 && s.Stamina > 0) {
        g.host.Play(kOuchSound, PlayMode::Once);
        s.OuchPending = 0;
    }
}
