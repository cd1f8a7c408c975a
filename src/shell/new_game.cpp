/*
 * Puts the run's fields back to their starting values; fields not assigned here, such as
 * OpeningTick, keep what they hold.
 */
#include "shell/game_state.h"

void ResetForNewGame(GameState& s) {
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

    // Entries 1 to 3 become 0, 320 and 640; entry 0 is left alone.
    for (int i = 0; i <= 2; ++i) s.StripX[i + 1] = 320 * i;

    s.DiverPose = 1;
}
