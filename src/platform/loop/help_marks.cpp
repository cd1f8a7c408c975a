#include "platform/loop/help_marks.h"

#include <vector>

namespace help_marks {

const char* const kTurbo = "連射";
const char* const kSlow = "ゆっくり";

namespace {

constexpr int kPixels = 24;  // 18 points, as the pause card at its smallest
// Small enough for the 30 rows under the play picture at the window's
// smallest, where it covers nothing of the game's.
constexpr int kPad = 2, kGap = 12, kInset = 4;
constexpr Colour kBox = Rgb(16, 24, 48), kEdge = Rgb(200, 200, 200);

}  // namespace

Marks Draw(bool turbo, bool slow, int clientWidth, int clientHeight, TextCache& text) {
    std::vector<const TextBitmap*> lines;
    if (turbo) lines.push_back(&text.Get(Face::Mincho, kPixels, kTurbo));
    if (slow) lines.push_back(&text.Get(Face::Mincho, kPixels, kSlow));
    if (lines.empty()) return Marks{};
    int width = 2 * kPad + kGap * (static_cast<int>(lines.size()) - 1);
    for (const TextBitmap* b : lines) width += b->width;
    const int height = text.LineSkip(Face::Mincho, kPixels) + 2 * kPad;
    Marks m{Picture(width, height, kEdge), Rect{clientWidth - width - kInset, clientHeight - height - 1, width, height}};
    m.picture.FillRect(Rect{1, 1, width - 2, height - 2}, kBox);
    int x = kPad;
    for (const TextBitmap* b : lines) {
        BlendCoverage(m.picture, x, kPad, *b, kWhite);
        x += b->width + kGap;
    }
    return m;
}

}  // namespace help_marks
