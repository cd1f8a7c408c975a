#include "shell/message_frame.h"

#include <string>

#include "shell/canvas.h"

void DrawMessageFrame(Canvas c) { c.off.CopyAll(c.pics.waku.picture, 0, kMessageFrameY); }

void WriteDialogue(Canvas c, const DialogueLines& lines, int firstY) {
    for (int n = 0; n < 4; ++n) {
        if (lines[n].empty()) continue;
        c.off.PrintAt(160, firstY + 24 * n, std::string(lines[n]));
    }
}

void CopyInset(Canvas c, double x, double y) {
    // Source and window may overlap when the subject is low; Copy reads
    // the whole source first.
    c.off.Copy(c.off.pic, Rect{RoundPixel(x), RoundPixel(y), kInsetWidth, kInsetHeight},
               kPictureWindowX, kPictureWindowY);
}
