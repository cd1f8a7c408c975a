/*
 * One number, KeyState, links key events to dive ticks: a release sets it to 9, the ticks count it
 * down, and a press overwrites it while the window is open.
 */
#include "dive/latch.h"

#include "shell/game.h"

namespace {

constexpr int kIdle = 0, kForward = 1, kRise = 2;
constexpr int kReleased = 9;    // a release opens the window...
constexpr int kWindowEnd = 4;   // ...which takes a press down to here

bool WindowOpen(int key) { return key >= kWindowEnd && key <= kReleased; }

}  // namespace

void LatchKeyDown(GameState& s, int keyCode) {
    if (!WindowOpen(s.KeyState)) return;
    if (keyCode == kKeySpace) s.KeyState = kForward;
    if (keyCode == kKeyReturn) s.KeyState = kRise;
}

void LatchKeyUp(GameState& s) { s.KeyState = kReleased; }

Push TakePush(GameState& s) {
    // A release with no press coasts for seven ticks, held 9 down to 3: at 3 the window is shut
    // but the switch still coasts.
    const int held = s.KeyState;
    // 1, 2 and 3 become idle.
    s.KeyState = WindowOpen(held) ? held - 1 : kIdle;
    switch (held) {
    case kIdle: return Push::Idle;
    case kForward: return Push::Forward;
    case kRise: return Push::Rise;
    default: return Push::Coast;
    }
}
