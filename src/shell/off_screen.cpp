/*
 * Clearing and printing share one text position: a clear sends it back to (0, 0) and each print
 * moves it down a line, so text must be placed after clearing.
 */
#include "shell/off_screen.h"

void OffScreen::SetBackColour(Colour c) {
    back_ = c;
    Clear();
}

void OffScreen::Clear() {
    pic.Fill(back_);
    // Only a pointer is held, so the picture must outlive its use as background.
    if (backPicture_) CopyAll(*backPicture_, 0, 0);
    MoveTo(0, 0);
}

int OffScreen::LineHeight() const { return text_.LineSkip(Face::Mincho, PointsToPixels(points_)); }

void OffScreen::Print(const std::string& utf8) {
    text_.Draw(pic, textX_, textY_, Face::Mincho, PointsToPixels(points_), utf8, textColour_);
    MoveTo(0, textY_ + LineHeight());
}

void OffScreen::MaskedDraw(const Sheet& sheet, Rect part, int x, int y) {
    Rect mask = part;
    // The mask lies maskRow pixels below its image: with maskRow 32, a part at y 0 takes its mask
    // from y 32.
    mask.y += sheet.layout->maskRow;
    MaskedBlit(pic, x, y, sheet.picture, part, mask);
}
