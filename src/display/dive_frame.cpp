#include <algorithm>
#include <array>

#include "display/display.h"
#include "dive/slots.h"
#include "shell/game_state.h"

namespace {

constexpr int kDiverColumn = 100;  // the diver never leaves this x; the world scrolls past
constexpr int kSeaBedRow = 242;    // where the chest and the kelp's base stand
constexpr Colour kBombRim = Rgb(128, 128, 0);

// Which chr cell each diver pose shows, and the pose it leaves behind.
// The transient poses 5 to 7 show for one frame, then fall back into the swim cycle.
struct PoseRow {
    int cell;
    int after;  // 0: unchanged
};
constexpr std::array<PoseRow, 8> kPoses{{
    {-1, 0},  // 0: not a pose
    {0, 0},   // 1 stretched, arms forward
    {1, 0},   // 2 arms drawn back
    {2, 0},   // 3 kicking
    {1, 0},   // 4 arms drawn back
    {4, 3},   // 5 hurt: jolted upright
    {3, 2},   // 6 exhausted, caught or out of air: lying limp
    {5, 2},   // 7 sinking onto the chest: standing, facing us
}};

// The two-frame creatures, drawn in this order after the submarine.
struct CreatureRow {
    int slot;
    int sheet;  // index into kaisan
};
constexpr std::array<CreatureRow, 5> kCreatures{{
    {kSlotShark, 4},
    {kSlotFish, 0},
    {kSlotOctopus, 1},
    {kSlotCrab, 2},
    {kSlotJellyfish, 3},
}};

bool KnownPose(int pose) { return pose >= 1 && pose < static_cast<int>(kPoses.size()); }

void DrawDiver(const GameState& s, Canvas c) {
    if (!KnownPose(s.DiverPose)) return;
    c.off.MaskedDrawCell(c.pics.chr, kPoses[s.DiverPose].cell, kDiverColumn, RoundPixel(s.DiverY));
}

// The base stands on the sea bed; ObjY counts the middle cells above it.
void DrawKelp(const GameState& s, Canvas c) {
    const int x = RoundPixel(s.ObjX[kSlotKelp]);
    const double middles = s.ObjY[kSlotKelp];
    c.off.MaskedDrawCell(c.pics.waka, 0, x, kSeaBedRow);
    // Middle cells above the picture's top show nothing; count no further.
    const double shown = std::min(middles, double(kSeaBedRow / 32 + 1));
    for (int k = 1; k <= shown; ++k) c.off.MaskedDrawCell(c.pics.waka, 1, x, kSeaBedRow - 32 * k);
    c.off.MaskedDrawCell(c.pics.waka, 2, x, RoundPixel(kSeaBedRow - 32 * (middles + 1)));
}

void DrawSprite(const GameState& s, Canvas c, const Sheet& sheet, int cell, int slotNo) {
    c.off.MaskedDrawCell(sheet, cell, RoundPixel(s.ObjX[slotNo]), RoundPixel(s.ObjY[slotNo]));
}

}  // namespace

void StartDiveFrame(GameState& s) { s.AnimPhase = s.AnimPhase == 1 ? 0 : 1; }

void FinishDiveFrame(GameState& s) {
    if (KnownPose(s.DiverPose) && kPoses[s.DiverPose].after != 0) {
        s.DiverPose = kPoses[s.DiverPose].after;
    }
    if (const std::optional<double> x = HeldSharkX(s)) s.ObjX[kSlotShark] = *x;
    TakeHintDown(s);
    // The tasty bubble counts only the frames that show it.
    if (s.Stamina > 0 && s.TastyTicks > 0) s.TastyTicks -= 1;
}

void DrawScenery(const GameState& s, Canvas c) {
    for (int i = 1; i <= 3; ++i) {
        const int x = RoundPixel(s.StripX[i]);
        c.off.CopyAll(c.pics.map.picture, x, 273);
        c.off.Copy(c.pics.nami.picture, Rect{0, 64, 320, 32}, x, 0);
    }
    // Only the hull reaches into the picture, sliding in over the surface.
    if (s.ShipApproach >= 1) {
        c.off.MaskedDrawCell(c.pics.hune, 0, s.ShipApproach - 256, -96);
    }
}

void DrawWorld(const GameState& s, Canvas c) {
    const int phase = s.AnimPhase;
    c.off.CopyAll(c.pics.get.picture, RoundPixel(s.ObjX[kSlotChest]), kSeaBedRow);
    DrawDiver(s, c);
    DrawKelp(s, c);
    for (int i = kSlotFirstBomb; i <= kSlotLastBomb; ++i) {
        c.off.Circle(RoundPixel(s.ObjX[i]), RoundPixel(s.ObjY[i]), 8, kBombRim);
    }
    DrawSprite(s, c, c.pics.kaisan[6], phase, kSlotTorpedo);
    DrawSprite(s, c, c.pics.kaisan[5], 0, kSlotSubmarine);
    for (const CreatureRow& row : kCreatures) {
        DrawSprite(s, c, c.pics.kaisan[row.sheet], phase, row.slot);
    }
}

// None of the bubbles shows once the diver has no strength left.
void DrawBubbles(const GameState& s, Canvas c) {
    if (s.Stamina <= 0) return;
    const double y = s.DiverY;
    if (s.OuchPending == 1) {
        c.off.MaskedDrawCell(c.pics.ite, 0, s.DiverX - 64, RoundPixel(y - 24));
    }
    if (s.Oxygen <= 0) {
        c.off.MaskedDrawCell(c.pics.kuru, 0, s.DiverX - 64, RoundPixel(y + 24));
    }
    if (s.TastyTicks > 0) {
        c.off.MaskedDrawCell(c.pics.umai, 0, s.DiverX + 32, RoundPixel(y - 24));
    }
}
