#include "story/message_frame.h"

#include <string>

#include "shell/game.h"

void DrawMessageFrame(Game& g) { g.off.CopyAll(g.pics.waku.picture, 0, kMessageFrameY); }

void WriteDialogue(Game& g, const DialogueLines& lines, int firstY) {
    for (int n = 0; n < 4; ++n) {
        if (lines[n].empty()) continue;
        g.off.PrintAt(160, firstY + 24 * n, std::string(lines[n]));
    }
}

void CopyInset(Game& g, double x, double y) {
    // Source and window may overlap when the subject is low; Copy reads
    // the whole source first.
    g.off.Copy(g.off.pic, Rect{RoundPixel(x), RoundPixel(y), kInsetWidth, kInsetHeight},
               kPictureWindowX, kPictureWindowY);
}
