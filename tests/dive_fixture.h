#pragma once
// A dive started straight from the runner, with the sea cleared so each
// test places only the objects it is about.
#include "dive/dive.h"
#include "dive/slots.h"
#include "support.h"

namespace dive_test {

// Every object far to the right, 100 pixels apart and out of each other's
// reach; nothing there moves unless the diver swims.
inline void ClearSea(GameState& s) {
    for (int k = 1; k < kSlotCount; ++k) {
        s.ObjX[k] = 1000 + 100 * k;
        s.ObjY[k] = 0;
    }
    s.ObjX[kSlotChest] = 650;
}

// What the intro's last tick leaves for the dive: Timer1 running, the
// diver plunging from y 100.
inline void StartDive(test::Run& run) {
    run.Do("timer 1\nset DiverSpeedX 0\nset DiverSpeedY -10\n");
    ClearSea(run.state());
}

// StepDive alone, on the game's own random numbers.
inline void Step(test::Run& run) { StepDive(run.state(), run.game().random); }

// CheckHits alone; the rings it sets off are let go.
inline void Check(test::Run& run) {
    std::vector<Ring> rings;
    CheckHits(run.state(), rings);
}

}  // namespace dive_test
