/*
 * Cuts a window rectangle into pieces that each read from a single picture, giving the frame
 * precedence over the window picture beneath it.
 */
#include "shell/window_view.h"

WindowView::Pieces WindowView::Split(Rect part) const {
    Pieces out;
    auto add = [&](const Picture* from, int dx, int dy, Rect area) {
        if (!area.Empty()) out.piece[out.count++] = Piece{from, dx, dy, area};
    };
    part = Intersect(part, Rect{0, 0, Width(), Height()});
    const Rect over = frame_ ? Intersect(part, frameArea_) : Rect{};
    if (over.Empty()) {
        add(window_, 0, 0, part);
        return out;
    }
    // Above the frame, beside it on either hand, the frame itself, below it.
    const int partRight = part.x + part.w, overRight = over.x + over.w;
    const int overBottom = over.y + over.h;
    // For part 100 x 100 at (0, 0) and over 50 x 40 at (20, 30): 100 x 30 above, 20 x 40 left, 30
    // x 40 right, 100 x 30 below.
    add(window_, 0, 0, Rect{part.x, part.y, part.w, over.y - part.y});
    add(window_, 0, 0, Rect{part.x, over.y, over.x - part.x, over.h});
    add(frame_, frameX_, frameY_, over);
    add(window_, 0, 0, Rect{overRight, over.y, partRight - overRight, over.h});
    add(window_, 0, 0, Rect{part.x, overBottom, part.w, part.y + part.h - overBottom});
    return out;
}
