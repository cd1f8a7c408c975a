#include "dive/dive_steps.h"
#include "dive/latch.h"
#include "dive/slots.h"
#include "shell/game_state.h"

namespace {

constexpr double kMetre = 32;         // pixels scrolled per metre
constexpr double kWaveStep = 0.1;     // radians per tick
// Radians compared with 360 on purpose: the wrap comes once every 3600 ticks.
constexpr double kWaveWrap = 360;
constexpr double kStripWidth = 320;
constexpr int kStripCount = 3;

// A push only helps below these speeds, so mashing tops out just under 13 and 18.
constexpr double kPushLimitX = 10;
constexpr double kPushLimitY = 15;
constexpr double kPush = 3;
constexpr double kSinkStep = 0.5;     // idle sinking, per tick...
constexpr double kSinkLimit = -3;     // ...down to this vertical speed
constexpr double kDrag = 0.2;

constexpr double kExhaustedRise = 4;  // a diver without stamina floats up
constexpr int kChestReachMetres = 510;

void ForwardDrag(GameState& s) {
    if (s.DiverSpeedX > 0) s.DiverSpeedX -= kDrag;
    else s.DiverSpeedX = 0;
}

void IdleSink(GameState& s) {
    if (s.DiverSpeedY > kSinkLimit) s.DiverSpeedY -= kSinkStep;
}

void AdvanceSwimCycle(GameState& s) {
    s.DiverPose += 1;
    if (s.DiverPose == 5) s.DiverPose = 1;
}

// What the latch holds turns into speed; a pending push is used once.
void ApplyPush(GameState& s, Push push) {
    switch (push) {
    case Push::Forward:
        if (s.DiverSpeedX < kPushLimitX) s.DiverSpeedX += kPush;
        IdleSink(s);
        AdvanceSwimCycle(s);
        break;
    case Push::Rise:
        if (s.DiverSpeedY < kPushLimitY) s.DiverSpeedY += kPush;
        ForwardDrag(s);
        AdvanceSwimCycle(s);
        break;
    case Push::Idle:
        ForwardDrag(s);
        IdleSink(s);
        if (s.Oxygen == 0) s.DiverPose = 6;
        break;
    case Push::Coast:
        break;
    }
}

}  // namespace

void MoveDiver(GameState& s) {
    // Uses last tick's speed, so the metre count trails the scroll by a tick.
    s.ScrollCarry += s.DiverSpeedX;
    if (s.ScrollCarry >= kMetre) {
        s.Distance += 1;
        s.ScrollCarry -= kMetre;
    }

    s.WaveAngle += kWaveStep;
    if (s.WaveAngle > kWaveWrap) s.WaveAngle = 0;

    ApplyPush(s, TakePush(s));

    if (s.Stamina == 0 && s.TreasureState != 1) {
        s.DiverSpeedY = kExhaustedRise;
        s.DiverSpeedX = 0;
        s.DiverPose = 6;
    }

    s.DiverY -= s.DiverSpeedY;
    if (s.DiverY <= 0) {
        s.DiverY = 0;
        s.DiverSpeedY = -s.DiverSpeedY / 2;  // bounces off the surface, half as fast
    }
    if (s.DiverY >= kSeaBedY) {
        s.DiverY = kSeaBedY;
        s.DiverSpeedY = 0;
    }

    // Once reached, the chest stays pinned and the world stands still.
    if (s.DiverX >= s.ObjX[kSlotChest] && s.Distance > kChestReachMetres) {
        s.ObjX[kSlotChest] = s.DiverX;
        s.DiverSpeedX = 0;
        s.TreasureState = 1;
    }

    for (int i = 1; i <= kStripCount; ++i) {
        s.StripX[i] -= s.DiverSpeedX;
        if (s.StripX[i] <= -kStripWidth) s.StripX[i] += kStripCount * kStripWidth;
    }
}
