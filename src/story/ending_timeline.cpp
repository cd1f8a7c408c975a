/*
 * Holds a scene as one table: rows cover inclusive ranges of the tick counter and give what moves,
 * what is painted, what is said and which slot has the focus. The scene player adds one to the
 * counter, takes the row holding the new value, applies its moves and then draws its paints in
 * list order, so later entries cover earlier ones. Moves repeat on each tick of a row and
 * positions carry over into the next, so changing a range or a step shifts what follows, until
 * tick 1031 sets the captain, the sidekick and the catch to fixed places.
 */
#include "story/timeline.h"

namespace {

// The two on deck, both facing ahead.
constexpr Paint kCaptainOnDeck = Rocking(kCaptain, &Pictures::cap, 0);
constexpr Paint kSidekickAhead = Rocking(kSidekick, &Pictures::man, 0);
// Offset 32 picks the second 32-pixel cell of the sheet, for the talk with the captain at ticks
// 621 to 680.
constexpr Paint kSidekickBack = Rocking(kSidekick, &Pictures::man, 32);
// The line ends at a fixed y of 300, whatever the catch's slot holds, so this suits the rows that
// draw no catch.
constexpr Paint kBowRod = RodAndLine(Rod::BowTo300);
// Here the line ends 32 pixels below the catch's y, so it shortens as a row lifts the catch: at y
// 300 it ends at 332, at y 240 at 272.
constexpr Paint kReeling = RodAndLine(Rod::BowToCatch);

// At home the chest stands between them; nobody rocks any more.
const std::vector<Paint> kAtHome{kChest, Still(kCaptain, &Pictures::cap, 0),
                                 Still(kSidekick, &Pictures::man, 32)};
// The submarine comes after the actors and so passes in front of them.
const std::vector<Paint> kSubmarineHooked{kReeling, kCaptainOnDeck, kSidekickAhead, kSubmarine};
// The chest takes over the submarine's slot and must start from y 300 again. Ticks 721 to 750
// raise the slot by 30 times 2 to 240, and ticks 781 to 810 lower it by the same 60, so those two
// rows have to cancel out.
const std::vector<Paint> kChestHooked{kReeling, kChest, kCaptainOnDeck, kSidekickAhead};

}  // namespace

// After a won dive the captain jumps aboard, the submarine and then the
// chest are fished up, and the chest is opened at home. Tick 1180 hands
// over to the cast roll.
const std::vector<SceneRow>& EndingTimeline() {
    // Built once, on the first call, from the paint lists above; those are filled at start-up, so
    // a global initialiser in another file must not call this. The ranges meet without gap or
    // overlap, since a tick in a gap would have no row to play. The captain's leap depends on the
    // row lengths: from x 0, y 300, ten ticks of -10 take him up to 200 and ten of +3 down to 230,
    // the sidekick's height, while x gains 40, 50, 40, 80 and 80 to stop at 290, just short of the
    // sidekick at 310.
    static const std::vector<SceneRow> rows{
        // Written from 501; the dive leaves SceneTick at 501, so 502 is played first.
        {.first = 501, .last = 550,
         .paints = {kBowRod, kSidekickAhead},
         .lines = {"田吾作", "（歌）", "「鴎の学校は～、東経１２０°南緯３５°",
                   "　太平洋側海岸西灯台より北口徒歩５分～」"},
         .focus = kSidekick},
        {.first = 551, .last = 560,
         .moves = {AddX(kCaptain, 4), AddY(kCaptain, -10)},
         .paints = {kBowRod, Still(kCaptain, &Pictures::chr, 128), kSidekickAhead},
         .lines = {"ポーク", "「犬の～お巡りさん！」", "", ""},
         .focus = kCaptain},
        {.first = 561, .last = 570,
         .moves = {AddX(kCaptain, 5)},
         .paints = {kBowRod, Still(kCaptain, &Pictures::chr, 64), kSidekickAhead},
         .lines = {"ポーク", "「吠～えてばかりで！」", "", ""},
         .focus = kCaptain},
        {.first = 571, .last = 580,
         .moves = {AddX(kCaptain, 4), AddY(kCaptain, 3)},
         .paints = {kBowRod, Still(kCaptain, &Pictures::chr, 96), kSidekickAhead},
         .lines = {"ポーク", "「金返せ！」", "", ""},
         .focus = kCaptain},
        {.first = 581, .last = 600,
         .moves = {AddX(kCaptain, 4)},
         .paints = {kBowRod, Rocking(kCaptain, &Pictures::chr, 32), kSidekickAhead},
         .lines = {"ポーク", "「おーい、田吾作～。」", "", ""},
         .focus = kCaptain},
        {.first = 601, .last = 620,
         .moves = {AddX(kCaptain, 4)},
         .paints = {kBowRod, kCaptainOnDeck, kSidekickAhead},
         .lines = {"ポーク", "「おーい、田吾作～。」", "", ""},
         .focus = kCaptain},
        {.first = 621, .last = 650,
         .paints = {kBowRod, kCaptainOnDeck, kSidekickBack},
         .lines = {"田吾作", "「親びんどうでした？」", "", ""},
         .focus = kSidekick},
        {.first = 651, .last = 680,
         .paints = {kBowRod, kCaptainOnDeck, kSidekickBack},
         .lines = {"ポーク", "「お宝は、この下にある。", "　釣り上げてくれ。」", ""},
         .focus = kCaptain},
        {.first = 681, .last = 720,
         .paints = {kBowRod, kCaptainOnDeck, kSidekickAhead},
         .lines = {"田吾作", "「ほいさー。」", "", ""},
         .focus = kSidekick},
        {.first = 721, .last = 750,
         .moves = {AddY(kCatch, -2)},
         .paints = kSubmarineHooked,
         .lines = {"田吾作", "「おっ！当たりが来ました。」", "", ""},
         .focus = kCatch},
        {.first = 751, .last = 780,
         .paints = kSubmarineHooked,
         .lines = {"ポーク＆田吾作", "「．．．．．．」", "", ""},
         .focus = kCatch},
        {.first = 781, .last = 810,
         .moves = {AddY(kCatch, 2)},
         .paints = kSubmarineHooked,
         .lines = {"田吾作", "「今のは見なかったことに。", "　しときやしょう。」", ""},
         .focus = kCatch},
        {.first = 811, .last = 850,
         .paints = {kBowRod, kCaptainOnDeck, kSidekickAhead},
         .lines = {"田吾作", "（歌）", "「わ～たし～の、心に～、真っ赤～な～、",
                   "　情熱が～、熱ちー！！！」"},
         .focus = kSidekick},
        {.first = 851, .last = 880,
         .moves = {AddY(kCatch, -2)},
         .paints = kChestHooked,
         .lines = {"田吾作", "「おっ！今度はほんもんですぜ。」", "", ""},
         .focus = kCatch},
        {.first = 881, .last = 910,
         .paints = kChestHooked,
         .lines = {"田吾作", "「やりました。親びん。」", "", ""},
         .focus = kSidekick},
        {.first = 911, .last = 940,
         .paints = kChestHooked,
         .lines = {"ポーク", "「一度、本部に返るとするか。」", "", ""},
         .focus = kCaptain},
        // Everything sails off to the right, the rod in the sidekick's hands.
        {.first = 941, .last = 1030,
         .moves = {AddX(kCatch, 6), AddX(kCaptain, 6), AddX(kSidekick, 6), AddX(kBoat, 6)},
         .paints = {RodAndLine(Rod::WithSidekick), kChest, kCaptainOnDeck, kSidekickAhead},
         .lines = {"ポーク＆田吾作", "（歌）", "「おいらは～、海賊～、その実態は～、",
                   "　田舎の～、第一次産業者～。」"},
         .focus = kCaptain},
        // Home: the house replaces the sky for the rest of the scene (the scene player's rule).
        {.first = 1031, .last = 1031,
         .moves = {SetX(kCatch, 456), SetY(kCatch, 184), SetX(kCaptain, 424), SetY(kCaptain, 184),
                   SetX(kSidekick, 520), SetY(kSidekick, 184)}},
        {.first = 1032, .last = 1060,
         .paints = kAtHome,
         .lines = {"田吾作", "「親びん、親びん。", "　早く開けましょうや。」", ""},
         .focus = kSidekick},
        {.first = 1061, .last = 1090,
         .paints = kAtHome,
         .lines = {"ポーク", "「ん？そうか。", "　じゃあそっち持ってくれや。」", ""},
         .focus = kCaptain},
        {.first = 1091, .last = 1120,
         .paints = {kChestOnSwell, Still(kCaptain, &Pictures::cap, 0),
                    Still(kSidekick, &Pictures::man, 32)},
         .lines = {"ポーク＆田吾作", "「むおりゃー。」", "", ""},
         .focus = kCatch},
        {.first = 1121, .last = 1150,
         .paints = {kOpenChest, Still(kCaptain, &Pictures::cap, 0),
                    Still(kSidekick, &Pictures::man, 32)},
         .lines = {"？", "「にゃはハ波歯葉刃羽派破。」", "", ""},
         .focus = kCatch},
        {.first = 1151, .last = 1180,
         .paints = kAtHome,
         .lines = {"ポーク", "「明日から、人参の栽培でも", "　始めるとするか。（涙）」", ""},
         .focus = kCaptain},
    };
    return rows;
}
