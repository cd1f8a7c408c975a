#include <algorithm>

#include "shell/game.h"
#include "story/message_frame.h"
#include "story/scene.h"
#include "story/scene_paint.h"
#include "story/swell.h"
#include "story/timeline.h"

namespace {

// Up to this tick the boat and the sea are drawn; after it the scene is at home.
constexpr int kLastSeaTick = 1031;

constexpr int kFirstDialogueY = 326;
constexpr double kInsetMaxX = 558;

void ApplyMove(GameState& s, const Move& m) {
    double& v = m.axis == Move::X ? s.ObjX[m.slot] : s.ObjY[m.slot];
    v = m.how == Move::Add ? v + m.value : m.value;
}

// Placed from the frame of the subject; x is kept inside the picture, y is not.
void DrawSceneInset(Game& g, int slot) {
    const GameState& s = g.state;
    const double x = std::clamp(s.ObjX[slot] - 30, 0.0, kInsetMaxX);
    CopyInset(g, x, s.ObjY[slot] - 30);
}

}  // namespace

void StepScene(Game& g) {
    GameState& s = g.state;
    DialogueLines lines{};
    int focus = kNoInset;

    s.SceneTick += 1;
    g.off.Clear();
    const int swell = SwellFrom(g.random.Next());

    if (const SceneRow* row = FindSceneRow(s.SceneTick)) {
        for (const Move& m : row->moves) ApplyMove(s, m);
        if (row->backdrop) {
            // The house shows from this very frame, under the sea still drawn over it.
            g.off.SetBackPicture(g.pics.en.picture);
            g.off.Clear();
        }
        for (const Paint& p : row->paints) PaintStep(g, p, swell);
        for (int n = 0; n < 4; ++n) lines[n] = row->lines[n];
        focus = row->focus;
    }

    DrawMessageFrame(g);
    WriteDialogue(g, lines, kFirstDialogueY);
    if (s.SceneTick <= kLastSeaTick) DrawSeaLayers(g, swell);
    if (focus != kNoInset) DrawSceneInset(g, focus);
    g.Present();
}

const SceneRow* FindSceneRow(int sceneTick) {
    for (const auto* timeline : {&IntroTimeline(), &FailureTimeline(), &EndingTimeline()}) {
        for (const SceneRow& row : *timeline) {
            if (row.first <= sceneTick && sceneTick <= row.last) return &row;
        }
    }
    return nullptr;
}
