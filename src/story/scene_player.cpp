#include <algorithm>

#include "dive/slots.h"
#include "shell/game.h"
#include "story/message_frame.h"
#include "story/scene.h"
#include "story/scene_paint.h"
#include "story/swell.h"
#include "story/timeline.h"

namespace {

constexpr int kLastIntroTick = 260;
constexpr int kLastFailureTick = 410;
constexpr int kLastEndingTick = 1180;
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

// The diver takes over: the intro's actors give their slots back to the bombs.
void StartDive(Game& g) {
    GameState& s = g.state;
    ScatterBombs(g);
    s.ObjX[kSlotFirstBomb] = 662;  // bomb 1 scrolls in first
    s.DiverSpeedX = 0;
    s.DiverSpeedY = -10;
    g.off.SetBackColour(kBlue);
    g.off.SetTextColour(kWhite);
    g.off.SetFontSize(13.5);
    g.StopTimer(Timer2);
    g.StartTimer(Timer1);
}

void StartGameOver(Game& g) {
    for (Timer t : {Timer1, Timer2, Timer3, Timer4}) g.StopTimer(t);
    g.StartTimer(Timer5);
    g.off.SetBackColour(kBlack);
    g.off.SetTextColour(kWhite);
}

void StartCastRoll(Game& g) {
    GameState& s = g.state;
    g.off.SetBackPicture(g.pics.no);
    s.SceneTick = 0;
    s.ObjX[kCaptain] = 298;  // the cast roll's picture anchor
    s.ObjY[kCaptain] = 200;
    g.off.SetBackColour(kBlack);
    g.off.SetTextColour(kWhite);
    g.off.SetFontSize(18);
    g.StopTimer(Timer2);
    g.StartTimer(Timer3);
    g.host.Play("\\Z_endin.wav", PlayMode::Loop);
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

    if (s.SceneTick == kLastIntroTick) StartDive(g);
    if (s.SceneTick == kLastFailureTick) StartGameOver(g);
    if (s.SceneTick == kLastEndingTick) StartCastRoll(g);
}

const SceneRow* FindSceneRow(int sceneTick) {
    for (const auto* timeline : {&IntroTimeline(), &FailureTimeline(), &EndingTimeline()}) {
        for (const SceneRow& row : *timeline) {
            if (row.first <= sceneTick && sceneTick <= row.last) return &row;
        }
    }
    return nullptr;
}
