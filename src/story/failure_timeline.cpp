#include "story/timeline.h"

// After a lost dive the sidekick, fishing from the stern, reels in the
// exhausted captain. Tick 410 hands over to the game-over screen.
const std::vector<SceneRow>& FailureTimeline() {
    static const std::vector<SceneRow> rows{
        // Written from 261; the dive leaves SceneTick at 261, so 262 is played first.
        {.first = 261, .last = 310,
         .paints = {RodAndLine(Rod::Bite), Still(kCaptain, &Pictures::chr, 96),
                    Rocking(kSidekick, &Pictures::man, 32)},
         .lines = {"田吾作", "「お！引いてるべ。」", "", ""},
         .focus = kSidekick},
        {.first = 311, .last = 360,
         .moves = {AddY(kCaptain, -1.5)},
         .paints = {RodAndLine(Rod::Reel), Still(kCaptain, &Pictures::chr, 128),
                    Rocking(kSidekick, &Pictures::man, 32)},
         .lines = {"田吾作", "「糸ー、巻き巻き。」", "", ""},
         .focus = kCaptain},
        {.first = 361, .last = 410,
         .paints = {RodAndLine(Rod::Hang), Still(kCaptain, &Pictures::chr, 128),
                    Rocking(kSidekick, &Pictures::man, 32)},
         .lines = {"田吾作", "「あれ？おやびん、魚ごっこですかい？」", "", ""},
         .focus = kSidekick},
    };
    return rows;
}
