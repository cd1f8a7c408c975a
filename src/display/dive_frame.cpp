#include <algorithm>
#include <array>

#include "display/display.h"
#include "dive/slots.h"
#include "shell/game_state.h"

namespace {

constexpr int kDiverColumn = 100;  // the diver never leaves this x; the world scrolls past
constexpr int kSeaBedRow = 242;    // where the chest and the kelp's base stand
constexpr Colour kBombRim = Rgb(128, 128, 0);

// Which chr cell each diver pose shows. Poses 5 to 7 show for one frame
// each before dive/ lets them fall back into the swim cycle.
constexpr std::array<int, 8> kPoseCells{
    -1,  // 0: not a pose
    0,  // 1 stretched, arms forward
    1,  // 2 arms drawn back
    2,  // 3 kicking
    1,  // 4 arms drawn back
    4,  // 5 hurt: jolted upright
    3,  // 6 exhausted, caught or out of air: lying limp
    5,  // 7 sinking onto the chest: standing, facing us
};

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

void DrawDiver(const GameState& s, Canvas c) {
    if (s.DiverPose < 1 || s.DiverPose >= static_cast<int>(kPoseCells.size())) return;
    c.off.MaskedDrawCell(c.pics.chr, kPoseCells[s.DiverPose], kDiverColumn, RoundPixel(s.DiverY));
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
