#include <array>

#include "display/display.h"
#include "dive/dive.h"
#include "dive/slots.h"
#include "shell/game_state.h"
#include "shell/message_frame.h"

namespace {

// Whose surroundings the picture window shows for a hint.
enum class Subject { None, Diver, Slot };

struct HintRow {
    const char* lines[3];  // what 田吾作 says, below his name
    Subject subject;
    int slot;
    double dx, dy;  // from the subject's corner (a bomb's centre) to the inset's source
    bool fixedRow;  // dy is the source row itself: things standing on the sea bed
};

constexpr const char* kSpeaker = "田吾作";

constexpr std::array<HintRow, 12> kHints{{
    {{"", "", ""}, Subject::Diver, 0, -30, -30, false},
    {{"「スペース連打＝前進、リターン連打＝浮上", "　海面にでると酸素を回復。",
      "　ひたすら前進してくだせい。」"},
     Subject::None, 0, 0, 0, false},
    {{"「爆弾です。", "　気ぃつけてください。」", ""}, Subject::Slot, kSlotFirstBomb, -46, -46, false},
    {{"「体力が減ったら、魚でも食べて", "　景気つけましょう。」", ""},
     Subject::Slot, kSlotFish, -30, -30, false},
    {{"「鮹に捕まらないように", "　捕まったら離れましょう。」", ""},
     Subject::Slot, kSlotOctopus, -30, -30, false},
    {{"「蟹に挟まれると、痛ぇべ。」", "", ""}, Subject::Slot, kSlotCrab, -30, -30, false},
    {{"「クラゲですかい、痺れまんなあ。", "　田舎を思い出してしまいやした。」", ""},
     Subject::Slot, kSlotJellyfish, -30, -30, false},
    {{"「昆布に絡まれんように。", "　今年は豊作でぃ。」", ""},
     Subject::Slot, kSlotKelp, -30, 192, true},
    {{"「親びん！鮫です！", "　逃げてください。」", ""},
     Subject::Slot, kSlotShark, -8, -16, false},
    {{"「あ！潜水艦ですぜ。", "　近寄ると海の底に落とされ", "　ますぞ。」"},
     Subject::Slot, kSlotSubmarine, 264, -8, false},
    {{"「にょにぃ！魚雷だー！", "　当たると吹き上げよん。」", ""},
     Subject::Slot, kSlotTorpedo, -30, -38, false},
    {{"「おやびん！！！", "　お宝ですぜ！」", ""}, Subject::Slot, kSlotChest, -16, 192, true},
}};

constexpr int kFirstHintLineY = 328;  // two pixels below the scenes' lines

const HintRow* RowFor(int hintNo) {
    if (hintNo < 0 || hintNo >= static_cast<int>(kHints.size())) return nullptr;
    return &kHints[hintNo];
}

}  // namespace

void DrawHint(const GameState& s, Canvas c) {
    DialogueLines lines{};
    const HintRow* row = RowFor(s.HintNo);
    if (row && s.HintNo >= 1) lines = {kSpeaker, row->lines[0], row->lines[1], row->lines[2]};
    WriteDialogue(c, lines, kFirstHintLineY);
}

void DrawHintInset(const GameState& s, Canvas c) {
    // The controls hint keeps the frame's own picture and stays up until the bombs' hint.
    if (s.HintNo == kControlsHint) return;
    double x = 0, y = 0;
    if (const HintRow* row = RowFor(s.HintNo)) {
        const bool diver = row->subject == Subject::Diver;
        double baseX = diver ? s.DiverX : s.ObjX[row->slot];
        const double baseY = diver ? s.DiverY : s.ObjY[row->slot];
        // While the shark's hint begins the inset looks where the shark is
        // held; drawn already, the shark shows there from the next frame on.
        if (const std::optional<double> held = HeldSharkX(s)) baseX = *held;
        x = baseX + row->dx;
        y = row->fixedRow ? row->dy : baseY + row->dy;
    }
    if (y <= 0) y = 0;
    if (x <= 0) x = 0;
    if (x >= 558) x = 558;
    CopyInset(c, x, y);
}
