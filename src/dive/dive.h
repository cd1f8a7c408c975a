#pragma once
#include <optional>
#include <vector>

#include "shell/picture.h"

class Random;
struct GameState;

// An explosion ring a contact set off: a circle outlined in `outline` and
// filled with off's fill colour, red. The frame of the tick paints it first.
struct Ring {
    int x, y, radius;
    Colour outline;
};

// --- one dive tick, in this order: the steps before the frame ---

// Diver motion, scrolling, objects, hint choice.
void StepDive(GameState& s, Random& random);
// Contacts, oxygen, stamina, rescue, treasure; the rings they set off go to `rings`.
void CheckHits(GameState& s, std::vector<Ring>& rings);
// The creatures' two-frame animation turns over: the frame shows the new phase.
void StartDiveFrame(GameState& s);

// --- after the frame ---

// A transient pose falls back into the swim cycle, the shark's hint holds
// the shark at the left edge, the hint is taken down (TakeHintDown), and
// the tasty bubble counts down a frame.
void FinishDiveFrame(GameState& s);
// The hint due this frame is over: every hint but the controls must be set
// again by the next tick's StepDive to stay up.
void TakeHintDown(GameState& s);

// How the tick leaves the dive: lost when the rescue boat has come all the
// way in (320), won when the diver stands on the chest. No game meets both
// in one tick; a script that sets both gets the ending.
enum class DiveEnd { GoesOn, Lost, Won };
DiveEnd EndOfDive(const GameState& s);

// True when the hurt sound is due now, with the frame that shows the ouch
// bubble on the window; it is then no longer pending. An exhausted diver,
// or one at the chest, stays silent and keeps the sound due.
bool TakeOuch(GameState& s);

// Where the shark's hint holds the shark while it begins (201 to 210 m),
// if it does this frame.
std::optional<double> HeldSharkX(const GameState& s);

// The hints the rules know by number (display/ has their texts).
constexpr int kControlsHint = 1;  // stays up until the bombs' hint
constexpr int kSharkHint = 8;

// --- a new game's world ---

// The bombs scattered (ScatterBombs), then the y of the submarine, shark,
// fish, octopus, jellyfish and kelp; thirty draws in all.
void PlaceWorld(GameState& s, Random& random);
// Places bombs 1 to 12 right of the picture, x then y for each: 24 draws.
void ScatterBombs(GameState& s, Random& random);
