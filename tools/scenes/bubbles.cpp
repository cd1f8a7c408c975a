// The diver's three speech bubbles. The tail points at the diver: 痛て sits
// above left of him (tail bottom right), 苦しい below left (tail top right),
// 美味い above right (tail bottom left).
#include "art/draw.h"
#include "scenes/scenes.h"
#include "shell/text.h"

Picture SpeechBubble(TextRasterizer& fonts, Bubble which) {
    const char* text = which == Bubble::Ouch ? "痛て" : which == Bubble::Breathless ? "苦しい" : "美味い";
    const Colour ink = which == Bubble::Ouch ? Rgb(224, 0, 0)
                     : which == Bubble::Breathless ? Rgb(0, 40, 224) : Rgb(0, 150, 40);
    const bool tailUp = which == Bubble::Breathless;
    const bool tailLeft = which == Bubble::Tasty;

    Picture cell(64, 32, kClear);
    const double cy = tailUp ? 19.0 : 12.5;
    // The tail first, so the body's outline closes over its root.
    const double rootX = tailLeft ? 14 : 50, tipX = tailLeft ? 1 : 62;
    const double rootY = tailUp ? 12 : 20, tipY = tailUp ? 0 : 31;
    FillPolygon(cell, {{rootX - 5, rootY}, {rootX + 5, rootY}, {tipX + 0.5, tipY + 0.5}}, kWhite);
    FillEllipse(cell, 32, cy, 29.5, 11.5, kWhite);
    Outline(cell, kBlack);
    // A touch of shade on the lower right of the body, light from the top left.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const double dx = (x + 0.5 - 32) / 29.5, dy = (y + 0.5 - cy) / 11.5;
            const double r = dx * dx + dy * dy;
            if (cell.At(x, y) == kWhite && r > 0.72 && r <= 1.0 && dx + dy > 0.6)
                cell.Set(x, y, Rgb(200, 210, 225));
        }
    const auto [w, h] = LetterSize(fonts, true, 15, text);
    Letter(cell, fonts, true, 15, 32 - w / 2, static_cast<int>(cy) - h / 2, text, ink, 96);
    return MaskedSheet({cell}, 64, 32);
}
