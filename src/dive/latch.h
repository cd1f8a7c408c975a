#pragma once
// The input latch: a press of Space or Return counts only in the window
// after a release (KeyState 9 down to 4), and the push it leaves is used
// once, by the next dive tick. It takes presses in every stage.
struct GameState;

void LatchKeyDown(GameState& s, int keyCode);
void LatchKeyUp(GameState& s);

// What the latch holds for this tick.
enum class Push {
    Idle,     // nothing pressed: drag and sinking
    Forward,  // Space
    Rise,     // Return
    Coast,    // just released: both speeds coast
};
// The push of this tick; the window after a release closes by a tick, and
// a push, or a closed window, leaves the latch idle.
Push TakePush(GameState& s);
