#include <algorithm>

#include "shell/game.h"
#include "story/message_frame.h"
#include "story/scene.h"
#include "story/scene_paint.h"
#include "story/swell.h"
#include "story/timeline.h"

namespace {

// What a scene tick's drawing needs beyond the state: the row played, if
// any, and the swell drawn for it.
struct SceneBeat {
    const SceneRow* row;
    int swell;
};

// Up to this tick the boat and the sea are drawn; after it the scene is at home.
constexpr int kLastSeaTick = 1031;

constexpr int kFirstDialogueY = 326;
constexpr double kInsetMaxX = 558;

void ApplyMove(GameState& s, const Move& m) {
    double& v = m.axis == Move::X ? s.ObjX[m.slot] : s.ObjY[m.slot];
    v = m.how == Move::Add ? v + m.value : m.value;
}

// Placed from the frame of the subject; x is kept inside the picture, y is not.
void DrawSceneInset(const GameState& s, Canvas c, int slot) {
    const double x = std::clamp(s.ObjX[slot] - 30, 0.0, kInsetMaxX);
    CopyInset(c, x, s.ObjY[slot] - 30);
}

// What one scene tick changes: the counter, the swell (the tick's one
// random draw), the row's moves and, while at sea, the waves.
SceneBeat ActScene(Game& g) {
    GameState& s = g.state;
    s.SceneTick += 1;
    const int swell = SwellFrom(g.random.Next());
    const SceneRow* row = FindSceneRow(s.SceneTick);
    if (row) {
        for (const Move& m : row->moves) ApplyMove(s, m);
    }
    if (s.SceneTick <= kLastSeaTick) MoveWaves(s);
    return SceneBeat{row, swell};
}

void DrawScene(const GameState& s, const SceneBeat& beat, Canvas c) {
    DialogueLines lines{};
    int focus = kNoInset;

    c.off.Clear();
    if (const SceneRow* row = beat.row) {
        if (row->backdrop) {
            // The house shows from this very frame, under the sea still drawn over it.
            c.off.SetBackPicture(c.pics.en.picture);
            c.off.Clear();
        }
        for (const Paint& p : row->paints) PaintStep(s, c, p, beat.swell);
        for (int n = 0; n < 4; ++n) lines[n] = row->lines[n];
        focus = row->focus;
    }

    DrawMessageFrame(c);
    WriteDialogue(c, lines, kFirstDialogueY);
    if (s.SceneTick <= kLastSeaTick) DrawSeaLayers(s, c, beat.swell);
    if (focus != kNoInset) DrawSceneInset(s, c, focus);
    c.screen.Present();
}

}  // namespace

void StepScene(Game& g) {
    const SceneBeat beat = ActScene(g);
    DrawScene(g.state, beat, g.canvas());
}

const SceneRow* FindSceneRow(int sceneTick) {
    for (const auto* timeline : {&IntroTimeline(), &FailureTimeline(), &EndingTimeline()}) {
        for (const SceneRow& row : *timeline) {
            if (row.first <= sceneTick && sceneTick <= row.last) return &row;
        }
    }
    return nullptr;
}
