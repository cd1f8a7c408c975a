#include "dive/dive_steps.h"
#include "dive/slots.h"
#include "shell/game.h"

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
void ApplyLatch(GameState& s) {
    switch (s.KeyState) {
    case 1:  // forward push
        if (s.DiverSpeedX < kPushLimitX) s.DiverSpeedX += kPush;
        IdleSink(s);
        AdvanceSwimCycle(s);
        break;
    case 2:  // rising push
        if (s.DiverSpeedY < kPushLimitY) s.DiverSpeedY += kPush;
        ForwardDrag(s);
        AdvanceSwimCycle(s);
        break;
    case 0:  // idle
        ForwardDrag(s);
        IdleSink(s);
        if (s.Oxygen == 0) s.DiverPose = 6;
        break;
    default:  // just released: both speeds coast
        break;
    }
    // The window after a release closes one tick at a time; 1, 2 and 3 become idle.
    if (s.KeyState >= 4 && s.KeyState <= 9) s.KeyState -= 1;
    else s.KeyState = 0;
}

}  // namespace

void MoveDiver(Game& g) {
    GameState& s = g.state;

    // Uses last tick's speed, so the metre count trails the scroll by a tick.
    g.ScrollCarry += s.DiverSpeedX;
    if (g.ScrollCarry >= kMetre) {
        s.Distance += 1;
        g.ScrollCarry -= kMetre;
    }

    g.WaveAngle += kWaveStep;
    if (g.WaveAngle > kWaveWrap) g.WaveAngle = 0;

    ApplyLatch(s);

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
