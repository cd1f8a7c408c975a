/*
 * Plays the story scenes one tick at a time: StepScene advances the scene tick, finds its row and
 * applies the moves to the slot coordinates, then DrawScene paints that same row from the moved
 * positions. The SceneBeat handed from one to the other carries the row and the swell, so the
 * row's paints and the sea layers rock by the same random draw. PlaceSceneStart has to set
 * positions and tick before a scene's first step.
 */
#include <algorithm>

#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/message_frame.h"
#include "story/scene.h"
#include "story/scene_paint.h"
#include "story/swell.h"
#include "story/timeline.h"

namespace {

// Up to this tick the boat and the sea are drawn; from it on the house
// stands behind the scene, the sea's last frame drawn over it.
constexpr int kLastSeaTick = 1031;

constexpr int kFirstDialogueY = 326;
constexpr double kInsetMaxX = 558;

void ApplyMove(GameState& s, const Move& m) {
    double& v = m.axis == Move::X ? s.ObjX[m.slot] : s.ObjY[m.slot];
    v = m.how == Move::Add ? v + m.value : m.value;
}

// Placed from the frame of the subject; x is kept inside the picture, y is not.
void DrawSceneInset(const GameState& s, Canvas c, int slot) {
    // A slot at x 20 gives -10 and is held at 0; one at 600 gives 570 and is held at 558.
    const double x = std::clamp(s.ObjX[slot] - 30, 0.0, kInsetMaxX);
    CopyInset(c, x, s.ObjY[slot] - 30);
}

}  // namespace

SceneBeat StepScene(GameState& s, Random& random) {
    s.SceneTick += 1;
    // Drawn even on a tick no row holds, as the sea layers need a swell too.
    const int swell = SwellFrom(random.Next());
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

    const bool home = s.SceneTick >= kLastSeaTick;
    c.off.SetBackPicture(home ? c.pics.en.picture : c.pics.no);
    c.off.Clear();
    if (const SceneRow* row = beat.row) {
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

void PlaceSceneStart(GameState& s, const SceneStart& start) {
    s.ObjX[kCaptain] = start.captain.x;
    s.ObjY[kCaptain] = start.captain.y;
    s.ObjX[kSidekick] = start.sidekick.x;
    s.ObjY[kSidekick] = start.sidekick.y;
    s.ObjX[kBoat] = start.boatX;
    // Without a catch, slot 14 keeps the position it had.
    if (start.hooks) {
        s.ObjX[kCatch] = start.hooked.x;
        s.ObjY[kCatch] = start.hooked.y;
    }
    // StepScene counts up before it looks for a row, so a start tick of 261 plays 262 first.
    s.SceneTick = start.sceneTick;
}

const SceneRow* FindSceneRow(int sceneTick) {
    // The list holds pointers, so no timeline is copied and the returned row stays valid after the
    // call.
    for (const auto* timeline : {&IntroTimeline(), &FailureTimeline(), &EndingTimeline()}) {
        for (const SceneRow& row : *timeline) {
            if (row.first <= sceneTick && sceneTick <= row.last) return &row;
        }
    }
    return nullptr;
}
