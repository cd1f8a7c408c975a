/*
 * Plays a credits roll as a pure function of a tick counter: each frame is composed afresh from
 * SceneTick, with no other progress kept. The tick picks at most one entry from a fixed table,
 * which supplies up to four rows of text and one picture placed relative to a borrowed object
 * slot. PlaceCastRollAnchor has to run first, because it resets the counter and writes the
 * position DrawCastRoll reads. After that, each step moves the counter on and the next draw shows
 * the result.
 */
#include <array>
#include <string>

#include "closing/closing.h"
#include "dive/slots.h"
#include "shell/date_text.h"
#include "shell/game_state.h"
#include "shell/host.h"

namespace {

using PickSheet = const Sheet& (*)(const Pictures&);

// The slot that holds the point every entry's picture is placed from: a
// bomb's, borrowed as the captain's is in the scenes.
constexpr int kAnchor = kSlotFirstBomb;

// What an entry shows beside its text, placed from the anchor.
struct CastPicture {
    enum How { None, Masked, Copied, Kelp };
    How how = None;
    // Null for None and Kelp, so DrawPicture may call it only in the Masked and Copied cases.
    PickSheet sheet = nullptr;
    int cell = 0;
    int dx = 0, dy = 0;  // offset from the anchor
};

// The defaults put the picture's corner right on the anchor; the submarine's dx of -210 moves it
// from x 298 to 88.
constexpr CastPicture Masked(PickSheet sheet, int cell, int dx = 0, int dy = 0) {
    return {CastPicture::Masked, sheet, cell, dx, dy};
}
constexpr CastPicture Copied(PickSheet sheet) { return {CastPicture::Copied, sheet}; }
constexpr CastPicture kKelp{CastPicture::Kelp};
constexpr CastPicture kNoPicture{};

// The table is built before any Pictures object is at hand, so an entry stores one of these
// functions and the sheet is looked up at draw time.
const Sheet& Cap(const Pictures& p) { return p.cap; }
const Sheet& Man(const Pictures& p) { return p.man; }
const Sheet& Hune(const Pictures& p) { return p.hune; }
const Sheet& Chr(const Pictures& p) { return p.chr; }
const Sheet& Get(const Pictures& p) { return p.get; }
const Sheet& Get2(const Pictures& p) { return p.get2; }
// The index is a template argument because a plain function pointer has no room to carry it.
template <int N>
const Sheet& Kaisan(const Pictures& p) { return p.kaisan[N]; }

// The thanks entry's last row: thirteen ideographic spaces, then the date.
const std::string kDateIndent = "　　　　　　　　　　　　　";

struct CastEntry {
    // Both ends are inclusive.
    int first, last;
    // Unused rows must be "" and not left out: a missing one would be a null pointer, which
    // DrawCastRoll would assign to a std::string.
    std::array<const char*, 4> rows;
    CastPicture picture;
    bool dated = false;  // row 3 shows today's date
};

// Ranges must not overlap, as the first match wins. From tick 69 on, one tick is left free between
// entries: 69 shows the captain's, 70 nothing, 71 the next. A changed range needs the same change
// in kDissolveTicks, which repeats these bounds by hand.
const std::array<CastEntry, 15> kEntries{{
    {1, 20, {"", "＊＊＊＊＊＊＊＊＊＊ＣＡＳＴ＊＊＊＊＊＊＊＊＊＊", "", ""}, kNoPicture},
    {21, 69,
     {"Name　畑茎　三田　(64)", "Data　畑茎家の三男で趣味は海賊と探検と釣り。",
      "　　　親の後を継いで、第一産業をやっているが",
      "　　　時々、失踪する。自分は「係長　ポーク」と信じている。"},
     Masked(Cap, 0)},
    {71, 119,
     {"Name　斜巳　田吾作　(32)", "Data　斜巳家の長男、最近は相続問題で悩んでいる。",
      "　　　第一次産業をやっているが、第三次産業もやってみたい",
      "　　　と、思っている。畑茎　三田とは昔から貸しがある。"},
     Masked(Man, 0)},
    {121, 169,
     {"Name　大漁丸　(漁船)", "Data　畑茎　三田が探検をするために盗んだ船。",
      "　　　しかし、捨ててあった為、法律には触れない。",
      "　　　旧式なのでエンジンストップがよく起きる。"},
     Masked(Hune, 0, -82, -40)},
    {171, 219,
     {"Name　赤鯛　(魚類)", "Data　太平洋に生息する魚。", "　　　丸焼きも美味しいが、生でも良い。",
      "　　　小料理店では　２３００円（消費税込み）。"},
     Masked(Kaisan<0>, 0)},
    {221, 269,
     {"Name　赤鮹　(軟体動物)", "Data　太平洋の比較的浅い所に生息する。",
      "　　　吸盤で吸いつくのが趣味。", "　　　とある地方では、鮹焼きの具として使われる。"},
     Masked(Kaisan<1>, 0)},
    {271, 319,
     {"Name　旅行蟹　(節足動物)", "Data　太平洋の海底に生息する。",
      "　　　体長１メートル・体重５０キロ。とある地方では",
      "　　　回転寿司の味噌汁としてメニューにでる。"},
     Masked(Kaisan<2>, 0)},
    {321, 369,
     {"Name　白海月　(無脊髄動物)", "Data　太平洋の海面に生息する。",
      "　　　刺されると痛く、痺れるような気がする。", "　　　食用ではない。毒は無い。"},
     Masked(Kaisan<3>, 0)},
    {371, 419,
     {"Name　昆布　(海草)", "Data　太平洋の海底に生息する。",
      "　　　大きいものでは数十メートルにもなる。",
      "　　　とある地方では、味噌汁の具にするという。"},
     kKelp},
    {421, 469,
     {"Name　人命鮫　(魚類)", "Data　太平洋の海に生息する。",
      "　　　肉食で獰猛。餌を見つけるとしつこく追ってくる。", "　　　鮫に見えない所が欠点である。"},
     Masked(Kaisan<4>, 0, -16)},
    {471, 519,
     {"Name　火力潜水艦　(偵察型)", "Data　どこかの国が愛用している乗り物。",
      "　　　最大時速５０ｋ／ｍ・乗員数５人。", "　　　本当に偵察用なのかが怪しい所である。"},
     Masked(Kaisan<5>, 0, -210)},
    {521, 569, {"Name　魚雷　(爆弾)", "Data　自然に優しい。", "", ""}, Masked(Kaisan<6>, 0)},
    {571, 619,
     {"Name　？？？？？　(？？？)", "Data　お宝に潜む変な動物。",
      "　　　これを見た者は、やる気を無くし、新陳代謝が起こる。", "　　　ある話では食用らしい。"},
     Copied(Get2)},
    {621, 669, {"", "＊＊＊＊＊＊＊＊＊＊＊以上＊＊＊＊＊＊＊＊＊＊＊", "", ""}, Copied(Get)},
    {671, 719, {"", "　　　　　　さんきゅう　ふぉあ　ぷれいんぐ", "", ""},
     Masked(Chr, 5), true},
}};

// The frame is veiled on the last tick of an entry and the first of the
// next; the header's end and entry 1's start make 20, 21 and 22.
constexpr std::array<int, 30> kDissolveTicks{20,  21,  22,  69,  71,  119, 121, 169, 171, 219,
                                             221, 269, 271, 319, 321, 369, 371, 419, 421, 469,
                                             471, 519, 521, 569, 571, 619, 621, 669, 671, 719};

// Null at tick 0, in the gaps such as 70 and 120, and from 720 on; the caller then draws no text
// or picture.
const CastEntry* FindEntry(int tick) {
    for (const CastEntry& e : kEntries) {
        if (e.first <= tick && tick <= e.last) return &e;
    }
    return nullptr;
}

bool Dissolves(int tick) {
    for (int t : kDissolveTicks) {
        if (t == tick) return true;
    }
    return false;
}

void DrawPicture(const GameState& s, Canvas c, const CastPicture& pic) {
    const int x = RoundPixel(s.ObjX[kAnchor]), y = RoundPixel(s.ObjY[kAnchor]);
    switch (pic.how) {
    case CastPicture::None:
        break;
    case CastPicture::Masked:
        c.off.MaskedDrawCell(pic.sheet(c.pics), pic.cell, x + pic.dx, y + pic.dy);
        break;
    case CastPicture::Copied:
        c.off.CopyAll(pic.sheet(c.pics).picture, x + pic.dx, y + pic.dy);
        break;
    // Ignores dx and dy: with the anchor at y 200 the cells land at 200, 232 and 264.
    case CastPicture::Kelp:  // top, middle, foot, one above the other
        c.off.MaskedDrawCell(c.pics.waka, 2, x, y);
        c.off.MaskedDrawCell(c.pics.waka, 1, x, y + 32);
        c.off.MaskedDrawCell(c.pics.waka, 0, x, y + 64);
        break;
    }
}

// Half the pixels go black, a checkerboard from ggg; the ten columns right
// of x 639 keep their brightness.
void Veil(Canvas c) {
    const Rect area{0, 0, 640, 450};
    MaskedBlit(c.off.pic, 0, 0, c.pics.ggg.picture, area, area);
}

}  // namespace

// Overwrites the first bomb's position. Tick 0 matches no entry, so the header appears only after
// the first step.
void PlaceCastRollAnchor(GameState& s) {
    s.SceneTick = 0;
    s.ObjX[kAnchor] = 298;
    s.ObjY[kAnchor] = 200;
}

void StepCastRoll(GameState& s) { s.SceneTick += 1; }

void DrawCastRoll(const GameState& s, const Date& today, Canvas c) {
    std::array<std::string, 4> rows;
    c.off.Clear();
    if (const CastEntry* e = FindEntry(s.SceneTick)) {
        for (int r = 0; r < 4; ++r) rows[r] = e->rows[r];
        // Replaces the entry's own row 3, which the table leaves empty.
        if (e->dated) rows[3] = kDateIndent + DateText(today);
        DrawPicture(s, c, e->picture);
    }
    for (int r = 0; r < 4; ++r) {
        // Rows keep their fixed heights, 30, 54, 78 and 102, even when one above is empty.
        if (!rows[r].empty()) c.off.PrintAt(30, 30 + 24 * r, rows[r]);
    }
    // Comes after picture and text so that both are veiled, and before Present so that the veil is
    // seen.
    if (Dissolves(s.SceneTick)) Veil(c);
    c.screen.Present();
}
