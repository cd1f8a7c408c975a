#pragma once
#include <string>

#include "shell/picture.h"
#include "shell/text.h"

// The quit question, drawn inside the game window with the game's own font
// (a system message box cannot be trusted to draw Japanese). Pure logic,
// shared by every host: the host feeds it keys and clicks and shows what
// Draw makes.

enum class DialogKey { Return, Escape, Left, Right, Tab, Y, N, Other };
enum class DialogButton { Yes, No };
enum class DialogAnswer { None, Yes, No };

class QuitDialog {
public:
    static constexpr const char* kTitle = "終了";
    static constexpr const char* kMessage = "終了しますか。";
    static constexpr const char* kYesLabel = "はい";
    static constexpr const char* kNoLabel = "いいえ";
    static constexpr int kWidth = 232;
    static constexpr int kHeight = 112;
    static constexpr int kTitleHeight = 20;
    static constexpr int kButtonWidth = 75;
    static constexpr int kButtonHeight = 23;
    static constexpr int kFontPixels = 12;  // 9 points, the window's own size

    static constexpr Colour kFace = Rgb(212, 208, 200);
    static constexpr Colour kEdge = Rgb(64, 64, 64);
    static constexpr Colour kTitleBar = Rgb(10, 36, 106);
    static constexpr Colour kTitleText = kWhite;
    static constexpr Colour kText = kBlack;

    // Centres the box in a client area of this size (the top-left corner
    // stays inside when the window is smaller than the box).
    void Layout(int clientWidth, int clientHeight);

    // A key press. Return answers the focused button (Yes unless moved),
    // Y answers Yes, N and Escape answer No, Left/Right/Tab move the focus.
    // A held key's repeats only move the focus: a key still held from
    // before the question must not answer it.
    DialogAnswer Press(DialogKey key, bool repeat = false);

    // A click answers a button when it is pressed and released on it.
    void MouseDown(int x, int y);
    DialogAnswer MouseUp(int x, int y);

    DialogButton Focus() const { return focus_; }
    Rect Box() const { return Rect{x_, y_, kWidth, kHeight}; }
    Rect ButtonRect(DialogButton b) const;
    Rect MessageRect() const;

    // Draws the box over `frame` (what the window shows behind it).
    void Draw(Picture& frame, TextCache& text) const;

private:
    int x_ = 0, y_ = 0;
    DialogButton focus_ = DialogButton::Yes;
    bool pressing_ = false;
    DialogButton pressed_ = DialogButton::Yes;

    bool Hit(DialogButton b, int x, int y) const;
};
