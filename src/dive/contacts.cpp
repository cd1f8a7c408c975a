#include <cmath>

#include "dive/dive.h"
#include "dive/dive_steps.h"
#include "dive/slots.h"
#include "shell/game_state.h"

namespace {

// Explosion rings, handed to the frame that follows, which paints them first.
constexpr Colour kBombRingColour = Rgb(0, 255, 255);     // palette colour 11, light cyan
constexpr Colour kTorpedoRingColour = Rgb(128, 0, 128);  // palette colour 5, magenta
constexpr int kBombRingRadius = 32;
constexpr int kTorpedoRingRadius = 64;

constexpr int kFull = 254;  // top of the stamina and oxygen bars
constexpr int kShipStep = 8;
constexpr double kSurfaceReach = 4;  // DiverY at or above which the diver is at the surface

struct Point {
    double x, y;
};

// The square reach test: touching at exactly the reach counts.
bool Within(Point a, Point b, double reachX, double reachY) {
    return std::fabs(a.x - b.x) <= reachX && std::fabs(a.y - b.y) <= reachY;
}
bool Within(Point a, Point b, double reach) { return Within(a, b, reach, reach); }

Point DiverCentre(const GameState& s) { return {s.DiverX + 16.0, s.DiverY + 16}; }
Point DiverHead(const GameState& s) { return {s.DiverX + 24.0, s.DiverY + 10}; }
Point DiverLegs(const GameState& s) { return {s.DiverX + 8.0, s.DiverY + 24}; }
Point At(const GameState& s, int slot, double dx, double dy) {
    return {s.ObjX[slot] + dx, s.ObjY[slot] + dy};
}
Point TorpedoPoint(const GameState& s) { return At(s, kSlotTorpedo, 16, 8); }
Point SharkHead(const GameState& s) { return At(s, kSlotShark, 48, 16); }
Point SpriteCentre(const GameState& s, int slot) { return At(s, slot, 16, 16); }

void Ouch(GameState& s) { s.OuchPending = 1; }

using Rings = std::vector<Ring>;

void BombRing(const GameState& s, Rings& rings, int slot) {
    rings.push_back(
        {RoundPixel(s.ObjX[slot]), RoundPixel(s.ObjY[slot]), kBombRingRadius, kBombRingColour});
}

// Centred on the torpedo's top-left corner, not its middle.
void TorpedoRing(const GameState& s, Rings& rings) {
    rings.push_back({RoundPixel(s.ObjX[kSlotTorpedo]), RoundPixel(s.ObjY[kSlotTorpedo]),
                       kTorpedoRingRadius, kTorpedoRingColour});
}

// After a blast the torpedo comes back from beyond the right edge at the diver's depth.
void PutTorpedoBack(GameState& s) {
    s.ObjX[kSlotTorpedo] = 750;
    s.ObjY[kSlotTorpedo] = s.DiverY;
}

void Bombs(GameState& s, Rings& rings) {
    for (int i = kSlotFirstBomb; i <= kSlotLastBomb; ++i) {
        const Point bomb = At(s, i, 0, 0);
        if (Within(bomb, DiverHead(s), 8) || Within(bomb, DiverLegs(s), 16, 8)) {
            s.DiverSpeedX = 0;
            s.DiverSpeedY = 0;
            s.DiverPose = 5;
            s.Stamina -= 10;
            BombRing(s, rings, i);
            s.ObjX[i] = kRemovedX;
            Ouch(s);
        }
        if (Within(At(s, i, 0, 0), TorpedoPoint(s), 16)) {
            TorpedoRing(s, rings);
            s.ObjX[i] = kRemovedX;
            PutTorpedoBack(s);
        }
    }
}

// What the torpedo can run into besides the bombs, in the order they are tested.
struct TorpedoTarget {
    bool (*hits)(const GameState&);
    void (*blast)(GameState&);  // the target's own fate, before the torpedo is put back
};

bool TorpedoInSubmarine(const GameState& s) {
    const double tx = s.ObjX[kSlotTorpedo], ty = s.ObjY[kSlotTorpedo];
    const double sx = s.ObjX[kSlotSubmarine], sy = s.ObjY[kSlotSubmarine];
    return sx - 32 <= tx && tx <= sx + 490 && sy + 8 <= ty && ty <= sy + 64;
}

template <int kSlot>
bool TorpedoMeetsCreature(const GameState& s) {
    // The crab too is tested at its sprite's centre here.
    return Within(SpriteCentre(s, kSlot), TorpedoPoint(s), 16);
}
template <int kSlot>
void Remove(GameState& s) {
    s.ObjX[kSlot] = kRemovedX;
}

const TorpedoTarget kTorpedoTargets[] = {
    {TorpedoInSubmarine, [](GameState&) {}},  // the hull shrugs it off
    {[](const GameState& s) { return Within(SharkHead(s), TorpedoPoint(s), 16); },
     [](GameState& s) { s.ObjX[kSlotShark] -= 32; }},  // knocked back
    {TorpedoMeetsCreature<kSlotFish>, Remove<kSlotFish>},
    {TorpedoMeetsCreature<kSlotOctopus>, Remove<kSlotOctopus>},
    {TorpedoMeetsCreature<kSlotCrab>, Remove<kSlotCrab>},
    {TorpedoMeetsCreature<kSlotJellyfish>, Remove<kSlotJellyfish>},
};

void TorpedoBlasts(GameState& s, Rings& rings) {
    for (const TorpedoTarget& t : kTorpedoTargets) {
        if (!t.hits(s)) continue;
        TorpedoRing(s, rings);
        t.blast(s);
        PutTorpedoBack(s);
    }
}

// What the diver can touch, in the order they are tested, and what each does.
struct DiverContact {
    bool (*touches)(const GameState&);
    void (*effect)(GameState&, Rings&);
};

bool TouchesSubmarine(const GameState& s) {
    const double sx = s.ObjX[kSlotSubmarine], sy = s.ObjY[kSlotSubmarine];
    return sx - 32 <= s.DiverX && s.DiverX <= sx + 482 && sy <= s.DiverY && s.DiverY <= sy + 64;
}

bool TouchesKelp(const GameState& s) {
    const double centreY = s.DiverY + 16;
    const double stalkTop = 242 - 32 * (s.ObjY[kSlotKelp] + 1);
    return std::fabs((s.ObjX[kSlotKelp] + 16) - (s.DiverX + 16)) <= 16 && centreY <= 272 &&
           centreY >= stalkTop;
}

const DiverContact kDiverContacts[] = {
    {[](const GameState& s) { return Within(TorpedoPoint(s), DiverCentre(s), 16); },
     [](GameState& s, Rings& rings) {  // the blast heals as much as a fish and throws the diver up
         s.Stamina += 10;
         TorpedoRing(s, rings);
         s.ObjX[kSlotTorpedo] = kRemovedX;
         s.DiverSpeedX = s.DiverSpeedX / 2;
         s.DiverSpeedY = 20;
         s.DiverPose = 5;
         Ouch(s);
     }},
    {TouchesSubmarine,
     [](GameState& s, Rings&) {  // thrown forward and down; hurts every tick inside the box
         s.DiverSpeedX = 10;
         s.DiverSpeedY = -20;
         s.Stamina -= 10;
         Ouch(s);
     }},
    {[](const GameState& s) { return Within(SharkHead(s), DiverCentre(s), 16); },
     [](GameState& s, Rings&) {  // the bite throws the diver out of reach
         s.Stamina -= 30;
         s.DiverSpeedX = 15;
         s.DiverPose = 5;
         Ouch(s);
     }},
    {[](const GameState& s) { return Within(SpriteCentre(s, kSlotFish), DiverCentre(s), 16); },
     [](GameState& s, Rings&) {  // eaten
         s.Stamina += 10;
         s.ObjX[kSlotFish] = kRemovedX;
         s.TastyTicks = 5;
     }},
    {[](const GameState& s) { return Within(SpriteCentre(s, kSlotOctopus), DiverCentre(s), 16); },
     [](GameState& s, Rings&) {  // clings to the diver's head and rides along
         s.DiverSpeedX = s.DiverSpeedX / 2;
         s.DiverSpeedY = s.DiverSpeedY / 2;
         s.ObjX[kSlotOctopus] += 0.2 * s.DiverSpeedX;
         s.ObjY[kSlotOctopus] = s.DiverY - 8;
         s.DiverPose = 6;
         s.Oxygen -= 1;
     }},
    {[](const GameState& s) { return Within(At(s, kSlotCrab, 16, 8), DiverCentre(s), 16); },
     [](GameState& s, Rings&) {  // the claws pinch every tick
         s.Stamina -= 1;
         s.DiverPose = 5;
         Ouch(s);
     }},
    {[](const GameState& s) {
         return Within(SpriteCentre(s, kSlotJellyfish), DiverCentre(s), 16);
     },
     [](GameState& s, Rings&) {  // the sting stops the diver dead
         s.DiverSpeedX = 0;
         s.DiverSpeedY = 0;
         s.Stamina -= 5;
         s.DiverPose = 5;
         Ouch(s);
     }},
    {TouchesKelp,
     [](GameState& s, Rings&) {  // tangled: both speeds quartered while inside the stalk
         s.DiverSpeedX = s.DiverSpeedX / 4;
         s.DiverSpeedY = s.DiverSpeedY / 4;
     }},
};

// Air, strength, the rescue boat and the last descent onto the chest.
void BodyRules(GameState& s) {
    if (s.Stamina != 0 && s.DiverY <= kSurfaceReach) {
        s.DiverSpeedY = -8;  // a breath, then pushed back under
        s.Oxygen = kFull;
    }
    if (s.Stamina >= kFull) s.Stamina = kFull;
    if (s.Oxygen >= kFull) s.Oxygen = kFull;

    if (s.Oxygen > 0) s.Oxygen -= 1;
    else s.Oxygen = 0;

    if (s.Stamina > 0 && s.Oxygen == 0) s.Stamina -= 3;
    if (s.Stamina <= 0) s.Stamina = 0;

    if (s.Stamina <= 0 && s.DiverY <= kSurfaceReach && s.TreasureState != 1) {
        s.ShipApproach += kShipStep;
    }

    if (s.TreasureState == 1) {
        if (s.DiverY < kSeaBedY) {
            s.DiverPose = 7;
            s.DiverSpeedY = -5;
            s.DiverSpeedX = 0;
        } else {
            s.TreasureState = 2;
        }
    }
}

}  // namespace

void CheckHits(GameState& s, std::vector<Ring>& rings) {
    Bombs(s, rings);
    TorpedoBlasts(s, rings);
    for (const DiverContact& c : kDiverContacts) {
        if (c.touches(s)) c.effect(s, rings);
    }
    BodyRules(s);
}
