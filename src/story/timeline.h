#pragma once
#include <array>
#include <vector>

#include "dive/slots.h"
#include "shell/pictures.h"

// The story scenes as data: every row of the intro, failure and ending
// timelines, played by StepScene one tick at a time.

// Slots the scenes borrow as actor positions (dive/slots.h says how they share them).
constexpr int kCaptain = kSlotFirstBomb;
constexpr int kSidekick = kSlotFirstBomb + 1;
constexpr int kBoat = kSlotFirstBomb + 2;  // only ObjX is used: the boat rides at 160 + swell
constexpr int kCatch = kSlotSubmarine;     // what hangs on the line in the ending
constexpr int kNoInset = -1;

// A change of one slot coordinate, once per tick of the row.
struct Move {
    enum Axis { X, Y };
    enum How { Add, Set };
    int slot;
    Axis axis;
    How how;
    double value;
};
constexpr Move AddX(int slot, double by) { return {slot, Move::X, Move::Add, by}; }
constexpr Move AddY(int slot, double by) { return {slot, Move::Y, Move::Add, by}; }
constexpr Move SetX(int slot, double to) { return {slot, Move::X, Move::Set, to}; }
constexpr Move SetY(int slot, double to) { return {slot, Move::Y, Move::Set, to}; }

// The fishing rod (red) and its line (white), by where they hang.
enum class Rod {
    Bite,          // failure: the stern rod's tip jerks with twice the swell, line to 300
    Reel,          // failure: the line's end rises 1.5 a tick from tick 311
    Hang,          // failure: the line ends at 235, under the dangling captain
    BowTo300,      // ending: the bow rod, its line into the water
    BowToCatch,    // ending: the bow rod, its line down to the top of the catch
    WithSidekick,  // ending: the rod sails off in the sidekick's hands, line to the catch
};

// One drawing step of a row.
struct Paint {
    enum What {
        Line,          // the rod and line
        Rocking,       // a sprite riding the swell on deck
        Still,         // a sprite in the air, in the water or at home
        Submarine,     // kaisan(5), masked, at slot 14
        Chest,         // get, copied, at slot 14
        ChestOnSwell,  // get, lifted by a third of the swell
        OpenChest,     // get2, copied, its lower half where the closed chest was
    };
    What what;
    int slot = 0;
    Sheet Pictures::*sheet = nullptr;
    int srcX = 0;  // source x of the 32 x 32 cell
    Rod rod = Rod::Bite;
};
constexpr Paint Rocking(int slot, Sheet Pictures::*sheet, int srcX) {
    return {Paint::Rocking, slot, sheet, srcX};
}
constexpr Paint Still(int slot, Sheet Pictures::*sheet, int srcX) {
    return {Paint::Still, slot, sheet, srcX};
}
constexpr Paint RodAndLine(Rod rod) { return {Paint::Line, 0, nullptr, 0, rod}; }
constexpr Paint kSubmarine{Paint::Submarine, kCatch};
constexpr Paint kChest{Paint::Chest, kCatch};
constexpr Paint kChestOnSwell{Paint::ChestOnSwell, kCatch};
constexpr Paint kOpenChest{Paint::OpenChest, kCatch};

// One row: on every tick from `first` to `last` its moves, then its paints
// in order, then its dialogue lines and inset.
struct SceneRow {
    int first, last;  // as written; the first row holding a tick wins
    std::vector<Move> moves{};
    std::vector<Paint> paints{};
    std::array<const char*, 4> lines{"", "", "", ""};  // speaker, then up to three lines
    int focus = kNoInset;                              // slot framed by the inset
};

const std::vector<SceneRow>& IntroTimeline();
const std::vector<SceneRow>& FailureTimeline();
const std::vector<SceneRow>& EndingTimeline();

// The row that plays this scene tick, or nullptr for a tick no row holds.
const SceneRow* FindSceneRow(int sceneTick);
