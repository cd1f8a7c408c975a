#include "platform/loop/pause_card.h"

#include <algorithm>

namespace pause_card {

const char* const kTitle = "一時停止";
const char* const kPressKey = "キーを押すと再開";
const char* const kTap = "タップで再開";

namespace {

constexpr int kPixels = 24;  // 18 points, the play picture's own size

// Three eighths of each channel: the frame stays readable behind the words.
Colour Dim(Colour c) { return (c >> 2 & 0x3F3F3F) + (c >> 3 & 0x1F1F1F); }

}  // namespace

Picture Draw(const Picture& shown, int scale, bool touch, TextCache& text) {
    const int s = std::max(1, scale);
    Picture card(shown.Width() * s, shown.Height() * s);
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) card.FillRect(Rect{x * s, y * s, s, s}, Dim(shown.At(x, y)));
    }
    const int px = kPixels * s;
    const int skip = text.LineSkip(Face::Mincho, px);
    auto centred = [&](const char* line, int y) {
        const TextBitmap& b = text.Get(Face::Mincho, px, line);
        BlendCoverage(card, (card.Width() - b.width) / 2, y, b, kWhite);
    };
    const int top = (card.Height() - 3 * skip) / 2;
    // A darker band behind the words, whatever the frame has there.
    const Rect band{0, top - skip / 2, card.Width(), 4 * skip};
    for (int y = std::max(0, band.y); y < std::min(card.Height(), band.y + band.h); ++y) {
        for (int x = 0; x < card.Width(); ++x) card.Set(x, y, card.At(x, y) >> 1 & 0x7F7F7F);
    }
    centred(kTitle, top);
    centred(touch ? kTap : kPressKey, top + 2 * skip);
    return card;
}

}  // namespace pause_card
