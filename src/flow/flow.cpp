#include "flow/flow.h"

#include "closing/closing.h"
#include "display/display.h"
#include "dive/dive.h"
#include "dive/latch.h"
#include "dive/slots.h"
#include "shell/game.h"
#include "shell/opening.h"
#include "shell/sound.h"
#include "story/scene.h"

// The stages and what leads from one to the next:
//
//   program start -> new game -> opening -> intro -> dive -+-> failure scene -> game-over
//                       ^                                  |                        |
//                       +------------- Return -------------|------------------------+
//                                                          +-> ending scene -> cast roll -> end
//
// Escape or closing the window asks whether to quit; Yes ends the program
// from any stage. The question and the stop sting after a dive hold the
// running stage where it is until the host's event ends them. Each stage is entered through one function below, which
// leaves `off` as the stage draws on it and plays the stage's sound.

namespace flow {
namespace {

// How `off` looks in the stage entered: its background (which also clears
// it, with no picture behind), its text colour and its font size.
struct Look {
    Colour back;
    Colour text;
    double points;
};

constexpr Look kSky{kCyan, kWhite, 18};      // the story scenes: white at the frame's own size
constexpr Look kSea{kBlue, kWhite, 13.5};    // the dive
constexpr Look kNight{kBlack, kWhite, 18};   // the game-over screen and the cast roll

void Enter(Game& g, Stage next, const Look& look) {
    g.off.SetBackPicture(g.pics.no);
    g.off.SetBackColour(look.back);
    g.off.SetTextColour(look.text);
    g.off.SetFontSize(look.points);
    g.SetStage(next);
}

// The stop sound, not waited for, and the program is over.
void EndTheProgram(Game& g) {
    g.host.Play(kStopSound, PlayMode::Once);
    g.EndProgram();
}

// --- the stages, each entered here ---

// The title goes straight onto the window; off is not shown meanwhile and
// waits as the sky the intro begins on.
void EnterOpening(Game& g) {
    Enter(g, Stage::Opening, kSky);
    DrawOpeningPicture(g.canvas());
    g.host.Play(kTitleSound, PlayMode::Once);
}

// A fresh state, the world's start layout and the intro's actors, behind
// the title. Its random draws all come after the opening has begun.
void NewGame(Game& g) {
    EnterOpening(g);
    ResetForNewGame(g.state);
    PlaceWorld(g.state, g.random);
    PlaceIntroActors(g.state);
}

void EnterIntro(Game& g) {
    Enter(g, Stage::Story, kSky);
    g.host.Play(kIntroSound, PlayMode::Once);
}

// The diver takes over: the intro's actors give their slots back to the bombs.
void EnterDive(Game& g) {
    GameState& s = g.state;
    ScatterBombs(s, g.random);
    s.ObjX[kSlotFirstBomb] = 662;  // bomb 1 scrolls in first
    s.DiverSpeedX = 0;
    s.DiverSpeedY = -10;           // the diver starts by sinking
    Enter(g, Stage::Dive, kSea);
}

// The failure scene or the ending, after the dive's last frame has been shown.
void EnterSceneAfterDive(Game& g, const SceneStart& start) {
    PlaceSceneStart(g.state, start);
    Enter(g, Stage::Story, kSky);
    // The stop sound holds everything until it ends, the last dive frame
    // standing; that hold is the whole pause before the music.
    g.host.Play(kStopSound, PlayMode::Wait);
    g.HoldFor({.what = Hold::Sting, .music = start.music});
}

// The failure scene's music plays on.
void EnterGameOver(Game& g) { Enter(g, Stage::GameOver, kNight); }

// The house goes with the ending.
void EnterCastRoll(Game& g) {
    PlaceCastRollAnchor(g.state);
    Enter(g, Stage::CastRoll, kNight);
    g.host.Play(kCastRollMusic, PlayMode::Loop);
}

// The answer comes as flow::Answer; meanwhile nothing ticks.
void AskQuitQuestion(Game& g, bool byEscape) {
    ++g.questions;
    g.HoldFor({.what = Hold::Question, .skipAfterNo = byEscape});
}

// --- each stage's tick: act, draw, hand over ---

void OpeningTick(Game& g, bool shown) {
    StepOpening(g.state);
    if (shown) DrawOpeningPicture(g.canvas());
    if (g.state.OpeningTick >= kOpeningTicks) EnterIntro(g);
}

void StoryTick(Game& g, bool shown) {
    const SceneBeat beat = StepScene(g.state, g.random);
    if (shown) DrawScene(g.state, beat, g.canvas());
    const int tick = g.state.SceneTick;
    if (tick == kIntroLastTick) EnterDive(g);
    if (tick == kFailureLastTick) EnterGameOver(g);
    if (tick == kEndingLastTick) EnterCastRoll(g);
}

// On the window after the frame and its stop sound, if any: a frame of
// the scene would not cover it, and the hurt sound starts with the frame
// that shows its bubble.
void FinishDiveTick(Game& g, bool shown) {
    if (shown) WriteQuitReminder(g.canvas());
    if (TakeOuch(g.state)) g.host.Play(kOuchSound, PlayMode::Once);
}

void DiveTick(Game& g, bool shown) {
    GameState& s = g.state;
    std::vector<Ring> rings;  // set off by this tick's contacts, painted by its frame alone
    StepDive(s, g.random);
    CheckHits(s, rings);
    StartDiveFrame(s);
    // The dive's last frame stands through the stop sting: it is always drawn.
    if (shown || EndOfDive(s) != DiveEnd::GoesOn) DrawDive(s, rings, g.canvas());
    FinishDiveFrame(s);
    switch (EndOfDive(s)) {
    case DiveEnd::GoesOn: break;
    case DiveEnd::Lost: EnterSceneAfterDive(g, kFailureStart); break;
    case DiveEnd::Won: EnterSceneAfterDive(g, kEndingStart); break;
    }
    // The rest of the tick waits for the stop sting's end (StingEnded).
    if (g.hold() == Hold::Sting) return;
    FinishDiveTick(g, shown);
}

void GameOverTick(Game& g, bool shown) {
    if (shown) DrawGameOver(g.canvas());
}

void CastRollTick(Game& g, bool shown) {
    StepCastRoll(g.state);
    // Today is read every frame, so a roll across midnight shows the new day;
    // the last, all-black frame is shown before the end.
    if (shown || g.state.SceneTick == kCastRollLastTick) DrawCastRoll(g.state, g.host.Today(), g.canvas());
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

void Tick(Game& g, bool shown) {
    if (g.Ended() || g.stage() == Stage::None || g.hold() != Hold::None) return;
    ++g.ticks;
    switch (g.stage()) {
    case Stage::None: break;
    case Stage::Dive: DiveTick(g, shown); break;
    case Stage::Story: StoryTick(g, shown); break;
    case Stage::CastRoll: CastRollTick(g, shown); break;
    case Stage::Opening: OpeningTick(g, shown); break;
    case Stage::GameOver: GameOverTick(g, shown); break;
    }
}

// While a hold stands the host keeps the game's events for after it.
bool Listens(const Game& g) { return !g.Ended() && g.hold() == Hold::None; }

void KeyDown(Game& g, int keyCode) {
    if (!Listens(g)) return;
    LatchKeyDown(g.state, keyCode);
    if (g.stage() == Stage::GameOver && keyCode == kKeyReturn) NewGame(g);
    // After No the skips still apply, Escape's own included.
    if (keyCode == kKeyEscape) AskQuitQuestion(g, true);
    else Skip(g);
}

void KeyUp(Game& g) {
    if (!Listens(g)) return;
    LatchKeyUp(g.state);
}

void MouseDown(Game& g) {
    if (!Listens(g)) return;
    Skip(g);
}

// The window may change while the question is open: the screen follows.
void Resize(Game& g) {
    if (g.Ended()) return;
    g.screen.SizeToHost();
}

void CloseRequested(Game& g) {
    if (!Listens(g)) return;
    AskQuitQuestion(g, false);
}

void Answer(Game& g, bool yes) {
    if (g.Ended() || g.hold() != Hold::Question) return;
    const bool skip = g.held().skipAfterNo;
    g.Release();
    if (yes) EndTheProgram(g);
    else if (skip) Skip(g);
}

void StingEnded(Game& g) {
    if (g.Ended() || g.hold() != Hold::Sting) return;
    const char* music = g.held().music;
    g.Release();
    g.host.Play(music, PlayMode::Loop);
    FinishDiveTick(g, true);
}

void RunTimer(Game& g, int timer) { g.SetStage(static_cast<Stage>(timer)); }

}  // namespace flow
