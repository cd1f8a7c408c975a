#pragma once
// The quit question as the real window shows it, for the tests that drive
// the game under Xvfb (apart from window_support.h, which some tests use
// beside SDL's X11 headers, where the game's headers cannot go).
#include "platform/dialog/quit_dialog.h"
#include "support.h"
#include "window_support.h"

namespace wintest {

// The question box with its text exactly where it belongs, the given
// button focused: drawing it again over the game's 650 x 480 pixels
// changes nothing, and its message is not blank.
inline bool ShowsQuestion(const Picture& shot, DialogButton focus = DialogButton::Yes) {
    static TextCache text(test::Fonts());
    QuitDialog dialog;
    dialog.Layout(650, 480);
    if (focus == DialogButton::No) dialog.Press(DialogKey::Right);
    if (shot.Width() != 650 || shot.Height() != 480) return false;
    Picture redrawn = shot;
    dialog.Draw(redrawn, text);
    if (!(redrawn == shot)) return false;
    const Rect m = dialog.MessageRect();
    int ink = 0;
    for (int y = m.y; y < m.y + m.h; ++y)
        for (int x = m.x; x < m.x + m.w; ++x) ink += shot.At(x, y) != QuitDialog::kFace;
    return ink > 40;
}
inline bool ShowsQuestion(const GameWindow& w, DialogButton focus = DialogButton::Yes) {
    const std::optional<Picture> shot = w.Shot();
    return shot && ShowsQuestion(*shot, focus);
}

// What the window shows of the question, for waits and their failures:
// Asked(DialogButton::Yes) or Asked(DialogButton::No) when the question is up
// with that button focused, otherwise what the screenshot was.
inline std::string Asked(DialogButton focus) {
    return focus == DialogButton::Yes ? "the question, はい focused" : "the question, いいえ focused";
}
inline std::string Asked(const GameWindow& w) {
    const std::optional<Picture> shot = w.Shot();
    for (DialogButton focus : {DialogButton::Yes, DialogButton::No}) {
        if (shot && ShowsQuestion(*shot, focus)) return Asked(focus);
    }
    return "no question: " + Described(shot);
}

// Waits for the window to show the question, or with `shown` false for it to go.
inline ::testing::AssertionResult AwaitQuestion(const GameWindow& w, bool shown, double limitSeconds) {
    return WaitFor(shown ? "the question" : "the question to go", w.Shots(),
                   [&](const std::optional<Picture>& shot) { return (shot && ShowsQuestion(*shot)) == shown; },
                   limitSeconds);
}

}  // namespace wintest
