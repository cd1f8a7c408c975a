#pragma once
#include <array>

// Every variable of a game's rules. Procedures read and write these fields
// directly; the rest of a running game (its stage, random source, pictures
// and window) is on Game. All fields read 0 before the first new game.
struct GameState {
    int DiverX = 0;         // left edge of the diver's sprite; 100 all game long
    double DiverY = 0;      // top edge of the diver's sprite: 0 surface .. 242 sea bed
    double DiverSpeedX = 0; // forward speed, pixels per tick; the world scrolls by it
    double DiverSpeedY = 0; // vertical speed, positive rises
    int Stamina = 0;        // 0..254, first status bar
    int Oxygen = 0;         // 0..254, second status bar
    int Distance = 0;       // metres, one per 32 pixels scrolled
    std::array<double, 21> ObjX{};  // world object slots (see dive/slots.h)
    std::array<double, 21> ObjY{};
    // One counter for the three story scenes, each a timeline of its own
    // range: the intro plays 1 to 260, the failure scene 262 to 410, the
    // ending 502 to 1180 (story/scene.h). The dive and the game-over screen
    // leave it as their scene left it; the cast roll counts it again, 1 to 720.
    int SceneTick = 0;
    int OpeningTick = 0;    // opening ticks; never reset, so later openings last one tick
    int TreasureState = 0;  // 0 searching, 1 chest reached the diver, 2 diver on the chest
    std::array<double, 4> StripX{};  // x of the three background strips; index 0 unused
    int DiverPose = 0;      // 1..4 swim cycle, 5 hurt, 6 exhausted, 7 sinking onto the chest
    int AnimPhase = 0;      // two-frame animation of the creatures
    int ShipApproach = 0;   // how far the rescue boat has come in; 320 ends the dive
    int HintNo = 0;         // hint message due, 0 none
    int KeyState = 0;       // input latch: 0 idle, 1 forward push, 2 rising push, 9..3 countdown
    int OuchPending = 0;    // 1: the ouch bubble shows and the hurt sound is due
    int TastyTicks = 0;     // frames left for the tasty bubble
    // The dive's wave and its fraction of a metre: a new game keeps both.
    double WaveAngle = 0;   // radians, +0.1 a dive tick; steers the jellyfish
    double ScrollCarry = 0; // pixels scrolled towards the next metre
};

// A new game's start values of every scalar and of the background strips;
// the world objects are placed by dive/ and the intro's actors by story/.
void ResetForNewGame(GameState& s);
