#include "shell/game_state.h"
#include "story/scene.h"
#include "story/timeline.h"

void PlaceIntroActors(GameState& s) {
    s.ObjX[kCaptain] = -226;  s.ObjY[kCaptain] = 230;
    s.ObjX[kSidekick] = -32;  s.ObjY[kSidekick] = 230;
    s.ObjX[kBoat] = -256;
}

// The boat sails in, the captain changes into his gear and leaps; the
// sidekick is left on deck. Tick 260 hands over to the dive.
const std::vector<SceneRow>& IntroTimeline() {
    static const std::vector<SceneRow> rows{
        {.first = 1, .last = 51,
         .moves = {AddX(kCaptain, 7.12), AddX(kSidekick, 2.84), AddX(kBoat, 7.12)},
         .paints = {Rocking(kCaptain, &Pictures::cap, 0), Rocking(kSidekick, &Pictures::man, 32)},
         .lines = {"ポーク＆田吾作", "「海胆は高いなー、美味しいなー。」", "", ""},
         .focus = kSidekick},
        // Written from 51, but tick 51 still belongs to the row above.
        {.first = 51, .last = 100,
         .paints = {Rocking(kCaptain, &Pictures::cap, 32), Rocking(kSidekick, &Pictures::man, 0)},
         .lines = {"田吾作", "「お宝の場所に着きやした。」", "", ""},
         .focus = kSidekick},
        {.first = 101, .last = 140,
         .moves = {AddX(kCaptain, 2)},
         .paints = {Rocking(kCaptain, &Pictures::cap, 0), Rocking(kSidekick, &Pictures::man, 0)},
         .lines = {"ポーク", "「それじゃあ、一仕事してくるか。」", "", ""},
         .focus = kCaptain},
        {.first = 141, .last = 180,
         .moves = {AddX(kCaptain, 2.5), AddX(kSidekick, 4)},
         .paints = {Rocking(kCaptain, &Pictures::chr, 0), Rocking(kSidekick, &Pictures::man, 0)},
         .lines = {"田吾作", "「親びん、行ってらっしゃい。」", "", ""},
         .focus = kSidekick},
        // The leap: in the air the captain no longer rides the swell.
        {.first = 181, .last = 190,
         .moves = {AddX(kCaptain, 4), AddY(kCaptain, -6)},
         .paints = {Still(kCaptain, &Pictures::chr, 128), Rocking(kSidekick, &Pictures::man, 0)},
         .lines = {"ポーク", "「チャー」", "", ""},
         .focus = kCaptain},
        {.first = 191, .last = 200,
         .moves = {AddX(kCaptain, 5)},
         .paints = {Still(kCaptain, &Pictures::chr, 64), Rocking(kSidekick, &Pictures::man, 0)},
         .lines = {"ポーク", "「シュー」", "", ""},
         .focus = kCaptain},
        {.first = 201, .last = 210,
         .moves = {AddX(kCaptain, 4), AddY(kCaptain, 9)},
         .paints = {Still(kCaptain, &Pictures::chr, 96), Rocking(kSidekick, &Pictures::man, 0)},
         .lines = {"ポーク", "「麺！」", "", ""},
         .focus = kCaptain},
        // The captain is under water now and not drawn.
        {.first = 211, .last = 260,
         .moves = {AddX(kSidekick, 1)},
         .paints = {Rocking(kSidekick, &Pictures::man, 0)},
         .lines = {"田吾作", "「．．．．．酸素ボンベ忘れてる．．．．．", "ついでに、寒い．．．．．」", ""},
         .focus = kSidekick},
    };
    return rows;
}
