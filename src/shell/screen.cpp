#include "shell/screen.h"

#include <utility>

namespace {

bool Contains(Rect outer, Rect inner) {
    return inner.Empty() || (inner.x >= outer.x && inner.y >= outer.y &&
                             inner.x + inner.w <= outer.x + outer.w &&
                             inner.y + inner.h <= outer.y + outer.h);
}

}  // namespace

void Screen::SizeToHost() {
    const WindowMetrics m = host_.Window();
    window_.Resize(m.clientWidth, m.clientHeight, kBlack);
    framePending_ = false;  // the black covers it
    damage_ = Client();
}

Rect Screen::TakeDamage() {
    const Rect taken = damage_;
    damage_ = Rect{};
    return taken;
}

const Picture& Screen::Shown() {
    SettleFrame();
    return window_;
}

WindowView Screen::View() const {
    if (!framePending_) return WindowView(window_);
    return WindowView(window_, frame_, Intersect(framePlace_, Client()), framePlace_.x, framePlace_.y);
}

Rect Screen::PlaceFrame() {
    const WindowMetrics m = host_.Window();
    // Centred across the client area: measured from the outer width, the
    // picture would fit only a frame exactly 10 pixels wide and lose its
    // left columns under thinner frames or none.
    const int x = RoundPixel(m.clientWidth / 2.0 - 325);
    const int y = RoundPixel(m.outerHeight / 2.0 - 240);
    const Rect place{x, y, 650, 450};
    // A frame handed over at the same place is covered whole by the new one.
    if (place != framePlace_) SettleFrame();
    return place;
}

void Screen::SettleFrame() {
    if (!framePending_) return;
    framePending_ = false;
    Blit(window_, framePlace_.x, framePlace_.y, frame_, Rect{0, 0, 650, 450}, RasterOp::Copy);
}

void Screen::Present() {
    const Rect place = PlaceFrame();
    framePending_ = false;
    Damage(Blit(window_, place.x, place.y, off_.pic, Rect{0, 0, 650, 450}, RasterOp::Copy));
}

void Screen::PresentAndClear() {
    const Rect place = PlaceFrame();
    if (frame_.Width() != off_.pic.Width() || frame_.Height() != off_.pic.Height()) {
        frame_ = Picture(off_.pic.Width(), off_.pic.Height());
    }
    std::swap(off_.pic, frame_);
    framePending_ = true;
    framePlace_ = place;
    Damage(Intersect(place, Client()));
    off_.Clear();
}

void Screen::CopyToWindow(const Picture& src, int x, int y) {
    SettleFrame();
    Damage(Blit(window_, x, y, src, Rect{0, 0, src.Width(), src.Height()}, RasterOp::Copy));
}

void Screen::WriteOnWindow(int x, int y, const std::string& utf8) {
    if (utf8.empty()) return;
    const TextBitmap& line = text_.Get(Face::Gothic, PointsToPixels(kWindowFontPoints), utf8);
    if (framePending_) {
        // Over a frame still to come in, the text goes on the frame: blended
        // over the same pixels it comes out the same. The window needs it
        // too only where it reaches past the frame.
        BlendCoverage(frame_, x - framePlace_.x, y - framePlace_.y, line, kWindowTextColour);
        const Rect shown = Intersect(Rect{x, y, line.width, line.height}, Client());
        if (Contains(Intersect(framePlace_, Client()), shown)) {
            Damage(shown);
            return;
        }
    }
    Damage(BlendCoverage(window_, x, y, line, kWindowTextColour));
}
