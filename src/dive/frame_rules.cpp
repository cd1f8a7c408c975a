// What a dive frame changes in the game, just before and just after it is drawn.
#include "dive/dive.h"
#include "dive/slots.h"
#include "shell/game_state.h"

namespace {

// The transient poses show for one frame, then fall back into the swim cycle.
int PoseAfterFrame(int pose) {
    switch (pose) {
    case 5: return 3;  // hurt: the next frame kicks
    case 6: return 2;  // exhausted, caught or out of air
    case 7: return 2;  // sinking onto the chest
    default: return pose;
    }
}

}  // namespace

void StartDiveFrame(GameState& s) { s.AnimPhase = s.AnimPhase == 1 ? 0 : 1; }

void FinishDiveFrame(GameState& s) {
    s.DiverPose = PoseAfterFrame(s.DiverPose);
    if (const std::optional<double> x = HeldSharkX(s)) s.ObjX[kSlotShark] = *x;
    TakeHintDown(s);
    // The tasty bubble counts only the frames that show it.
    if (s.Stamina > 0 && s.TastyTicks > 0) s.TastyTicks -= 1;
}

void TakeHintDown(GameState& s) {
    if (s.HintNo != kControlsHint) s.HintNo = 0;
}

std::optional<double> HeldSharkX(const GameState& s) {
    if (s.HintNo == kSharkHint && s.Distance > 200 && s.Distance <= 210) {
        return 2.0 * (200 - s.Distance);
    }
    return std::nullopt;
}
