#include "flow/flow.h"

#include "closing/closing.h"
#include "display/display.h"
#include "dive/dive.h"
#include "dive/slots.h"
#include "shell/game.h"
#include "shell/opening.h"
#include "shell/sound.h"
#include "story/scene.h"
#include "story/timeline.h"

// The stages and what leads from one to the next:
//
//   program start -> new game -> opening -> intro -> dive -+-> failure scene -> game-over
//                       ^                                  |                        |
//                       +------------- Return -------------|------------------------+
//                                                          +-> ending scene -> cast roll -> end
//
// Escape or closing the window asks whether to quit; Yes ends the program
// from any stage. Each stage is entered through one function below, which
// leaves `off` as the stage draws on it and plays the stage's sound.

namespace flow {
namespace {

// How `off` looks in the stage entered: its background (which also clears
// it), its text colour and, where the stage sets one, its font size.
struct Look {
    Colour back;
    Colour text;
    double points = 0;  // 0: as the stage before left it
};

void Enter(Game& g, Stage next, const Look& look) {
    g.off.SetBackColour(look.back);
    g.off.SetTextColour(look.text);
    if (look.points != 0) g.off.SetFontSize(look.points);
    g.SetStage(next);
}

// The stop sound, not waited for, and the program is over.
void EndTheProgram(Game& g) {
    g.host.Play(kStopSound, PlayMode::Once);
    g.EndProgram();
}

// --- the stages, each entered here ---

void EnterOpening(Game& g) {
    g.SetStage(Stage::Opening);
    DrawOpeningPicture(g.canvas());
    g.host.Play(kTitleSound, PlayMode::Once);
}

// A fresh state, the world's start layout and the intro's actors, behind
// the title. Its random draws all come after the opening has begun.
void NewGame(Game& g) {
    EnterOpening(g);
    ResetForNewGame(g.state);
    PlaceWorld(g);
    PlaceIntroActors(g.state);
    // The intro draws on sky.
    g.off.SetBackColour(kCyan);
}

// The intro plays on what the new game left in off.
void EnterIntro(Game& g) {
    g.SetStage(Stage::Story);
    g.host.Play(kIntroSound, PlayMode::Once);
}

// The diver takes over: the intro's actors give their slots back to the bombs.
void EnterDive(Game& g) {
    GameState& s = g.state;
    ScatterBombs(g);
    s.ObjX[kSlotFirstBomb] = 662;  // bomb 1 scrolls in first
    s.DiverSpeedX = 0;
    s.DiverSpeedY = -10;           // the diver starts by sinking
    Enter(g, Stage::Dive, {kBlue, kWhite, 13.5});
}

struct Place {
    double x, y;
};

// How a dive ends: where the next scene's actors stand and what plays under it.
struct DiveEnd {
    Place captain;
    Place sidekick;
    double boatX;
    bool hooks;  // the ending fishes something up: the submarine first
    Place hooked;
    int sceneTick;  // the scene player adds 1 before its first frame
    const char* music;
};

constexpr DiveEnd kRescue{{36, 300}, {110, 230}, 100, false, {0, 0}, kFailureStartTick,
                          kFailureMusic};
constexpr DiveEnd kTreasure{{0, 300}, {310, 230}, 100, true, {360, 300}, kEndingStartTick,
                            kEndingMusic};

// The failure scene or the ending, after the dive's last frame has been shown.
void EnterSceneAfterDive(Game& g, const DiveEnd& end) {
    GameState& s = g.state;
    g.off.Clear();
    s.ObjX[kCaptain] = end.captain.x;
    s.ObjY[kCaptain] = end.captain.y;
    s.ObjX[kSidekick] = end.sidekick.x;
    s.ObjY[kSidekick] = end.sidekick.y;
    s.ObjX[kBoat] = end.boatX;
    if (end.hooks) {
        s.ObjX[kCatch] = end.hooked.x;
        s.ObjY[kCatch] = end.hooked.y;
    }
    s.SceneTick = end.sceneTick;
    // The scenes draw on sky, in white at the frame's own size.
    Enter(g, Stage::Story, {kCyan, kWhite, 18});
    // The stop sound holds everything until it ends, the last dive frame
    // standing; that wait is the whole pause before the music.
    g.host.Play(kStopSound, PlayMode::Wait);
    g.host.Play(end.music, PlayMode::Loop);
}

// The failure scene's music plays on; the text size stays the scenes' 18.
void EnterGameOver(Game& g) { Enter(g, Stage::GameOver, {kBlack, kWhite}); }

void EnterCastRoll(Game& g) {
    GameState& s = g.state;
    g.off.SetBackPicture(g.pics.no);  // the house goes
    s.SceneTick = 0;
    s.ObjX[kCaptain] = 298;  // the cast roll's picture anchor
    s.ObjY[kCaptain] = 200;
    Enter(g, Stage::CastRoll, {kBlack, kWhite, 18});
    g.host.Play(kCastRollMusic, PlayMode::Loop);
}

// Yes ends the program at once; after No the game goes on as it was.
bool AskQuitQuestion(Game& g) {
    ++g.questions;
    if (!g.host.AskQuit()) return false;
    EndTheProgram(g);
    return true;
}

// --- each stage's tick ---

void OpeningTick(Game& g) {
    StepOpening(g.state);
    DrawOpeningPicture(g.canvas());
    if (g.state.OpeningTick >= kOpeningTicks) EnterIntro(g);
}

void StoryTick(Game& g) {
    StepScene(g);
    const int tick = g.state.SceneTick;
    if (tick == kIntroLastTick) EnterDive(g);
    if (tick == kFailureLastTick) EnterGameOver(g);
    if (tick == kEndingLastTick) EnterCastRoll(g);
}

void DiveTick(Game& g) {
    StepDive(g);
    CheckHits(g);
    DiveFrame(g);
    // Rescue first, treasure second; no frame meets both.
    if (g.state.ShipApproach >= 320) EnterSceneAfterDive(g, kRescue);
    if (g.state.TreasureState == 2) EnterSceneAfterDive(g, kTreasure);
    WriteQuitReminder(g.canvas());
    PlayOuch(g);
}

void CastRollTick(Game& g) {
    StepCastRoll(g);
    if (g.state.SceneTick == kCastRollLastTick) EndTheProgram(g);
}

// Any key or click during the intro jumps to its last tick, and during
// the first opening to its last; neither skips anything else.
void Skip(Game& g) {
    GameState& s = g.state;
    if (s.SceneTick <= kIntroLastTick && g.stage() == Stage::Story) s.SceneTick = kIntroLastTick - 1;
    if (s.OpeningTick < kOpeningTicks && g.stage() == Stage::Opening) {
        s.OpeningTick = kOpeningTicks - 1;
    }
}

}  // namespace

void Start(Game& g) {
    g.screen.SizeToHost();
    SizeAndCentreWindow(g);
    NewGame(g);
}

void Tick(Game& g) {
    if (g.Ended() || g.stage() == Stage::None) return;
    ++g.ticks;
    switch (g.stage()) {
    case Stage::None: break;
    case Stage::Dive: DiveTick(g); break;
    case Stage::Story: StoryTick(g); break;
    case Stage::CastRoll: CastRollTick(g); break;
    case Stage::Opening: OpeningTick(g); break;
    case Stage::GameOver: DrawGameOver(g.canvas()); break;
    }
}

void KeyDown(Game& g, int keyCode) {
    if (g.Ended()) return;
    GameState& s = g.state;
    // The input latch takes a press only in the window after a release.
    if (s.KeyState >= 4 && s.KeyState <= 9) {
        if (keyCode == kKeySpace) s.KeyState = 1;
        if (keyCode == kKeyReturn) s.KeyState = 2;
    }
    if (g.stage() == Stage::GameOver && keyCode == kKeyReturn) NewGame(g);
    // After No the skips still apply, Escape's own included.
    if (keyCode == kKeyEscape && AskQuitQuestion(g)) return;
    Skip(g);
}

void KeyUp(Game& g) {
    if (g.Ended()) return;
    g.state.KeyState = 9;
}

void MouseDown(Game& g) {
    if (g.Ended()) return;
    Skip(g);
}

void Resize(Game& g) {
    if (g.Ended()) return;
    g.screen.SizeToHost();
}

void CloseRequested(Game& g) {
    if (g.Ended()) return;
    AskQuitQuestion(g);
}

void RunTimer(Game& g, int timer) { g.SetStage(static_cast<Stage>(timer)); }

}  // namespace flow
