/*
 * Runs the quit question as a box drawn into the frame, with keys and mouse sharing one focused
 * button. Layout sets the corner that the button and message rectangles are measured from, so it
 * must run before drawing or hit tests and again when the client size changes. Press and MouseUp
 * give None until the user has decided.
 */
#include "platform/dialog/quit_dialog.h"

#include <algorithm>

namespace {

constexpr int kButtonGap = 10;
constexpr int kButtonBottom = 12;  // from the box's lower edge
constexpr int kMessageTop = 32;    // below the title bar

DialogAnswer AnswerOf(DialogButton b) {
    return b == DialogButton::Yes ? DialogAnswer::Yes : DialogAnswer::No;
}

DialogButton Other(DialogButton b) {
    return b == DialogButton::Yes ? DialogButton::No : DialogButton::Yes;
}

// Width and height become the last column and row inside the rectangle, hence the -1.
void Frame(Picture& pic, Rect r, Colour c) { DrawBox(pic, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, c); }

// A line of text centred in a rectangle, by its rendered width and line skip.
void Centred(Picture& pic, TextCache& text, Rect r, const std::string& line, Colour c) {
    const TextBitmap& b = text.Get(Face::Gothic, QuitDialog::kFontPixels, line);
    const int skip = text.LineSkip(Face::Gothic, QuitDialog::kFontPixels);
    text.Draw(pic, r.x + (r.w - b.width) / 2, r.y + (r.h - skip) / 2, Face::Gothic,
              QuitDialog::kFontPixels, line, c);
}

}  // namespace

void QuitDialog::Layout(int clientWidth, int clientHeight) {
    // A client area smaller than the box would give a negative corner; 0 keeps the top left of the
    // box in view.
    x_ = std::max(0, (clientWidth - kWidth) / 2);
    y_ = std::max(0, (clientHeight - kHeight) / 2);
}

Rect QuitDialog::ButtonRect(DialogButton b) const {
    // The two buttons and their gap are centred as one block, with Yes on the left, matching the
    // Left and Right keys.
    const int left = x_ + (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
    const int x = b == DialogButton::Yes ? left : left + kButtonWidth + kButtonGap;
    return Rect{x, y_ + kHeight - kButtonBottom - kButtonHeight, kButtonWidth, kButtonHeight};
}

Rect QuitDialog::MessageRect() const {
    return Rect{x_ + 8, y_ + kMessageTop, kWidth - 16, kFontPixels + 8};
}

DialogAnswer QuitDialog::Press(DialogKey key, bool repeat) {
    switch (key) {
    case DialogKey::Left: focus_ = DialogButton::Yes; break;
    case DialogKey::Right: focus_ = DialogButton::No; break;
    case DialogKey::Tab: focus_ = Other(focus_); break;
    // Auto-repeat may move the focus but gives no answer, so a key still held from before the
    // question cannot settle it.
    case DialogKey::Return: return repeat ? DialogAnswer::None : AnswerOf(focus_);
    case DialogKey::Y: return repeat ? DialogAnswer::None : DialogAnswer::Yes;
    case DialogKey::N:
    case DialogKey::Escape: return repeat ? DialogAnswer::None : DialogAnswer::No;
    case DialogKey::Other: break;
    }
    return DialogAnswer::None;
}

bool QuitDialog::Hit(DialogButton b, int x, int y) const {
    const Rect r = ButtonRect(b);
    // The right and lower edges are exclusive: a button at x 100 that is 80 wide takes 100 to 179.
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

void QuitDialog::MouseDown(int x, int y) {
    // A press outside both buttons disarms any earlier one and leaves the focus where it was.
    pressing_ = false;
    for (DialogButton b : {DialogButton::Yes, DialogButton::No}) {
        if (Hit(b, x, y)) {
            pressing_ = true;
            pressed_ = focus_ = b;
        }
    }
}

DialogAnswer QuitDialog::MouseUp(int x, int y) {
    const bool was = pressing_;
    pressing_ = false;
    // The release must land on the button that was pressed: sliding from Yes to No before letting
    // go answers nothing.
    if (was && Hit(pressed_, x, y)) return AnswerOf(pressed_);
    return DialogAnswer::None;
}

void QuitDialog::Draw(Picture& frame, TextCache& text) const {
    const Rect box = Box();
    frame.FillRect(box, kFace);
    Frame(frame, box, kEdge);

    // Inset by one pixel at the left, top and right, so the bar does not paint over the rim.
    const Rect bar{box.x + 1, box.y + 1, box.w - 2, kTitleHeight};
    frame.FillRect(bar, kTitleBar);
    const int skip = text.LineSkip(Face::Gothic, kFontPixels);
    text.Draw(frame, bar.x + 6, bar.y + (bar.h - skip) / 2, Face::Gothic, kFontPixels, kTitle,
              kTitleText);

    Centred(frame, text, MessageRect(), kMessage, kText);

    for (DialogButton b : {DialogButton::Yes, DialogButton::No}) {
        const Rect r = ButtonRect(b);
        Frame(frame, r, kEdge);
        if (b == focus_) {
            // The focused button: a heavier rim and a focus rectangle inside.
            Frame(frame, Rect{r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kBlack);
            // Inset by 3, which leaves a one-pixel ring of the face between this and the black rim
            // at 1.
            Frame(frame, Rect{r.x + 3, r.y + 3, r.w - 6, r.h - 6}, kEdge);
        }
        Centred(frame, text, r, b == DialogButton::Yes ? kYesLabel : kNoLabel, kText);
    }
}
