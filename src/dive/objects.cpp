#include <cmath>

#include "dive/dive_steps.h"
#include "dive/slots.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

// Distances (metres) from which each kind starts to move.
constexpr int kBombsFrom = 20;
constexpr int kFishFrom = 50;
constexpr int kOctopusFrom = 80;
constexpr int kCrabFrom = 110;
constexpr int kJellyfishFrom = 140;
constexpr int kKelpFrom = 170;
constexpr int kSharkFrom = 200;
constexpr int kSubmarineFrom = 230;
constexpr int kTorpedoFrom = 260;
constexpr int kKelpLastFrom = 490;  // kelp that leaves after this stays gone
constexpr int kChestHeldAt = 500;   // the chest waits at the right edge up to here

constexpr double kRightEdge = 650;
constexpr double kOffLeft = -32;    // a 32-pixel sprite has left the picture

// One pixel a tick towards the diver's depth, settling just below it.
void Home(GameState& s, int slot, bool needsStamina) {
    const bool awake = !needsStamina || s.Stamina != 0;
    if (awake && s.ObjY[slot] > s.DiverY) s.ObjY[slot] -= 1;
    if (awake && s.ObjY[slot] <= s.DiverY) s.ObjY[slot] += 1;
}

void MoveBombs(GameState& s, Random& random) {
    for (int i = kSlotFirstBomb; i <= kSlotLastBomb; ++i) {
        if (s.Distance >= kBombsFrom) s.ObjX[i] -= s.DiverSpeedX;
        if (s.ObjX[i] <= 0) {  // the centre has reached the left edge
            s.ObjX[i] = kRightEdge;
            s.ObjY[i] = std::floor(1 + random.Next() * 273);
        }
    }
}

void MoveTorpedo(GameState& s) {
    const int k = kSlotTorpedo;
    if (s.Distance >= kTorpedoFrom) s.ObjX[k] = s.ObjX[k] - s.DiverSpeedX - 8;
    if (s.ObjX[k] <= kOffLeft) {
        s.ObjX[k] = kRightEdge;
        s.ObjY[k] = 150;
    }
    Home(s, k, true);
}

void MoveSubmarine(GameState& s, Random& random) {
    const int k = kSlotSubmarine;
    if (s.Distance >= kSubmarineFrom) s.ObjX[k] = s.ObjX[k] - 2 - s.DiverSpeedX;
    if (s.ObjX[k] <= -612) {  // the whole hull is 100 pixels past the left edge
        s.ObjX[k] = 600;      // comes back with its bow already in sight
        s.ObjY[k] = std::floor(random.Next() * 50);
    }
}

// The shark never re-enters: it lurks left of the picture and chases from behind.
void MoveShark(GameState& s) {
    const int k = kSlotShark;
    Home(s, k, true);
    if (s.ObjX[k] <= -128) s.ObjX[k] = -128;
    if (s.Distance >= kSharkFrom && s.ObjX[k] + 32 <= s.DiverX) {
        s.ObjX[k] = s.ObjX[k] + 6 - s.DiverSpeedX;
    } else {
        s.ObjX[k] -= s.DiverSpeedX;
    }
}

void MoveFish(GameState& s, Random& random) {
    const int k = kSlotFish;
    if (s.Distance >= kFishFrom) s.ObjX[k] = s.ObjX[k] - s.DiverSpeedX - 2;
    if (s.ObjX[k] <= kOffLeft) {
        s.ObjX[k] = kRightEdge;
        s.ObjY[k] = std::floor(150 + random.Next() * 92);
    }
}

// The octopus drifts after the diver at a third of his speed and keeps
// homing in even on an exhausted diver.
void MoveOctopus(GameState& s, Random& random) {
    const int k = kSlotOctopus;
    if (s.Distance >= kOctopusFrom) s.ObjX[k] = s.ObjX[k] - s.DiverSpeedX / 1.5;
    if (s.ObjY[k] <= 16) s.ObjY[k] = 16;
    Home(s, k, false);
    if (s.ObjX[k] <= kOffLeft) {
        s.ObjX[k] = kRightEdge;
        s.ObjY[k] = std::floor(50 + random.Next() * 50);
    }
}

// The crab walks the sea bed towards the diver's x at 6 pixels a tick.
void MoveCrab(GameState& s) {
    const int k = kSlotCrab;
    if (s.ObjX[k] > s.DiverX && s.Distance >= kCrabFrom) {
        s.ObjX[k] = s.ObjX[k] - s.DiverSpeedX - 6;
    }
    if (s.ObjX[k] <= s.DiverX) s.ObjX[k] = s.ObjX[k] - s.DiverSpeedX + 6;
    if (s.ObjX[k] <= kOffLeft) {
        s.ObjX[k] = kRightEdge;
        s.ObjY[k] = 252;
    }
}

// The jellyfish circles on the wave angle; before its distance it only bobs.
void MoveJellyfish(GameState& s, Random& random) {
    const int k = kSlotJellyfish;
    if (s.Distance >= kJellyfishFrom) {
        s.ObjX[k] = s.ObjX[k] - s.DiverSpeedX + 4 * std::cos(s.WaveAngle);
    }
    s.ObjY[k] = s.ObjY[k] + 4 * std::sin(s.WaveAngle);
    if (s.ObjY[k] >= kSeaBedY) s.ObjY[k] = kSeaBedY;
    if (s.ObjY[k] <= 16) s.ObjY[k] = 16;
    if (s.ObjX[k] <= kOffLeft) {
        s.ObjX[k] = kRightEdge;
        s.ObjY[k] = std::floor(random.Next() * 242);
    }
}

void MoveKelp(GameState& s, Random& random) {
    const int k = kSlotKelp;
    if (s.Distance >= kKelpFrom) s.ObjX[k] -= s.DiverSpeedX;
    if (s.ObjX[k] <= kOffLeft) {
        if (s.Distance >= kKelpLastFrom) {
            s.ObjX[k] = kOffLeft;
        } else {
            s.ObjX[k] = kRightEdge;
            s.ObjY[k] = std::floor(random.Next() * 6);  // middle cells of the new stalk
        }
    }
}

void MoveChest(GameState& s) {
    if (s.Distance > kChestHeldAt) s.ObjX[kSlotChest] -= s.DiverSpeedX;
}

// Each hint band starts a metre after its object starts to move.
struct HintBand {
    int from, to;  // metres, inclusive
    int hint;
};
constexpr HintBand kHintBands[] = {
    {0, 20, 1},      // the controls
    {21, 50, 2},     // bombs
    {51, 80, 3},     // the food fish
    {81, 110, 4},    // the octopus
    {111, 140, 5},   // the crab
    {141, 170, 6},   // the jellyfish
    {171, 200, 7},   // the kelp
    {201, 230, 8},   // the shark
    {231, 260, 9},   // the submarine
    {261, 290, 10},  // the torpedo
    {501, 520, 11},  // the treasure
};

void ChooseHint(GameState& s) {
    // At exactly 500 m the chest is put at the right edge, ready to scroll in.
    if (s.Distance == kChestHeldAt) {
        s.ObjX[kSlotChest] = kRightEdge;
        return;
    }
    for (const HintBand& band : kHintBands) {
        if (s.Distance >= band.from && s.Distance <= band.to) {
            s.HintNo = band.hint;
            return;
        }
    }
}

}  // namespace

void MoveObjects(GameState& s, Random& random) {
    MoveBombs(s, random);
    MoveTorpedo(s);
    MoveSubmarine(s, random);
    MoveShark(s);
    MoveFish(s, random);
    MoveOctopus(s, random);
    MoveCrab(s);
    MoveJellyfish(s, random);
    MoveKelp(s, random);
    MoveChest(s);
    ChooseHint(s);
}
