#pragma once
#include <array>

#include "shell/picture.h"

// The window as the player sees it, read where its pixels lie: the window
// picture and, over it, the last frame handed over until the window takes
// it in. A host shows it piece by piece and needs no copy of its own.
class WindowView {
public:
    explicit WindowView(const Picture& window) : window_(&window) {}
    // `frame`'s pixel (x, y) shows at window pixel (x + frameX, y + frameY)
    // within `frameArea`, which lies inside the window.
    WindowView(const Picture& window, const Picture& frame, Rect frameArea, int frameX, int frameY)
        : window_(&window), frame_(&frame), frameArea_(frameArea), frameX_(frameX), frameY_(frameY) {}

    int Width() const { return window_->Width(); }
    int Height() const { return window_->Height(); }
    bool Empty() const { return window_->Empty(); }

    // A rectangle of the window that lies in one picture: window pixel
    // (x, y) of `area` is pixel (x - dx, y - dy) of `from`.
    struct Piece {
        const Picture* from = nullptr;
        int dx = 0, dy = 0;
        Rect area;
    };
    struct Pieces {
        std::array<Piece, 5> piece;
        int count = 0;
        const Piece* begin() const { return piece.data(); }
        const Piece* end() const { return piece.data() + count; }
    };
    // `part`, clipped to the window, as at most five pieces that tile it.
    Pieces Split(Rect part) const;

private:
    const Picture* window_;
    const Picture* frame_ = nullptr;
    Rect frameArea_;
    int frameX_ = 0, frameY_ = 0;
};
