/*
 * Runs the diver's half of a tick before the objects' half, so the world scrolls by the speed just
 * settled, and judges from the state alone how the tick ends.
 */
#include "dive/dive.h"

#include "dive/dive_steps.h"
#include "shell/game_state.h"

void StepDive(GameState& s, Random& random) {
    MoveDiver(s);
    MoveObjects(s, random);
}

DiveEnd EndOfDive(const GameState& s) {
    if (s.TreasureState == 2) return DiveEnd::Won;
    if (s.ShipApproach >= 320) return DiveEnd::Lost;
    return DiveEnd::GoesOn;
}

bool TakeOuch(GameState& s) {
    if (s.OuchPending != 1 || s.TreasureState == 1 || s.TreasureState == 2 || s.Stamina <= 0) {
        return false;
    }
    s.OuchPending = 0;
    return true;
}
