#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog/quit_dialog.h"
#include "support.h"

namespace {

using K = DialogKey;

TEST(QuitDialog, KeysAnswerOrMoveTheFocus) {
    struct Case {
        std::vector<K> keys;
        DialogAnswer answer;  // of the last key; the ones before answer nothing
    };
    const Case cases[] = {
        {{K::Return}, DialogAnswer::Yes},  // Yes is the default
        {{K::Y}, DialogAnswer::Yes},
        {{K::N}, DialogAnswer::No},
        {{K::Escape}, DialogAnswer::No},
        {{K::Tab, K::Return}, DialogAnswer::No},
        {{K::Tab, K::Tab, K::Return}, DialogAnswer::Yes},
        {{K::Right, K::Return}, DialogAnswer::No},
        {{K::Right, K::Right, K::Return}, DialogAnswer::No},
        {{K::Right, K::Left, K::Return}, DialogAnswer::Yes},
        {{K::Right, K::Y}, DialogAnswer::Yes},
        {{K::Left, K::Escape}, DialogAnswer::No},
        {{K::Other, K::Return}, DialogAnswer::Yes},
    };
    for (const Case& c : cases) {
        QuitDialog d;
        d.Layout(650, 480);
        for (std::size_t i = 0; i + 1 < c.keys.size(); ++i) {
            ASSERT_EQ(d.Press(c.keys[i]), DialogAnswer::None);
        }
        EXPECT_EQ(d.Press(c.keys.back()), c.answer) << "case of " << c.keys.size() << " keys";
    }
}

TEST(QuitDialog, RepeatsOfAHeldKeyNeverAnswer) {
    QuitDialog d;
    for (K k : {K::Return, K::Y, K::N, K::Escape}) EXPECT_EQ(d.Press(k, true), DialogAnswer::None);
    EXPECT_EQ(d.Press(K::Tab, true), DialogAnswer::None);
    EXPECT_EQ(d.Focus(), DialogButton::No);  // but they still move the focus
}

TEST(QuitDialog, AClickAnswersTheButtonPressedAndReleasedOn) {
    QuitDialog d;
    d.Layout(650, 480);
    const Rect yes = d.ButtonRect(DialogButton::Yes), no = d.ButtonRect(DialogButton::No);
    const int noX = no.x + no.w / 2, noY = no.y + no.h / 2;

    d.MouseDown(noX, noY);
    EXPECT_EQ(d.Focus(), DialogButton::No);
    EXPECT_EQ(d.MouseUp(no.x, no.y), DialogAnswer::No);

    d.MouseDown(yes.x + 1, yes.y + 1);  // dragged off: nothing
    EXPECT_EQ(d.MouseUp(noX, noY), DialogAnswer::None);
    d.MouseDown(yes.x - 3, yes.y);  // pressed beside the button: nothing
    EXPECT_EQ(d.MouseUp(yes.x + 1, yes.y + 1), DialogAnswer::None);
    EXPECT_EQ(d.MouseUp(yes.x + 1, yes.y + 1), DialogAnswer::None);  // no press at all

    d.MouseDown(yes.x + yes.w - 1, yes.y + yes.h - 1);
    EXPECT_EQ(d.MouseUp(yes.x, yes.y), DialogAnswer::Yes);
}

TEST(QuitDialog, LaidOutInTheMiddleAndKeptOnTheWindow) {
    QuitDialog d;
    d.Layout(650, 480);
    EXPECT_EQ(d.Box().x, (650 - QuitDialog::kWidth) / 2);
    EXPECT_EQ(d.Box().y, (480 - QuitDialog::kHeight) / 2);
    for (DialogButton b : {DialogButton::Yes, DialogButton::No}) {
        const Rect r = d.ButtonRect(b), box = d.Box();
        EXPECT_TRUE(r.x > box.x && r.y > box.y && r.x + r.w < box.x + box.w &&
                    r.y + r.h < box.y + box.h);
    }
    EXPECT_LT(d.ButtonRect(DialogButton::Yes).x, d.ButtonRect(DialogButton::No).x);
    d.Layout(100, 40);  // a window smaller than the box
    EXPECT_EQ(d.Box().x, 0);
    EXPECT_EQ(d.Box().y, 0);
}

// Pixels of ink on a ground: anything but the ground colour.
int Ink(const Picture& pic, Rect r, Colour ground) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += pic.At(x, y) != ground;
    return n;
}

TEST(QuitDialog, DrawsTheQuestionOverTheFrame) {
    TextCache text(test::Fonts());
    QuitDialog d;
    d.Layout(650, 480);
    const Picture behind(650, 480, Rgb(0, 90, 200));
    Picture frame = behind;
    d.Draw(frame, text);

    // Outside the box the frame is as it was.
    Picture outside = frame;
    outside.FillRect(d.Box(), Rgb(0, 90, 200));
    EXPECT_EQ(outside, behind);

    // The message, both labels and the title are really written.
    EXPECT_GT(Ink(frame, d.MessageRect(), QuitDialog::kFace), 40);
    for (DialogButton b : {DialogButton::Yes, DialogButton::No}) {
        const Rect r = d.ButtonRect(b);
        EXPECT_GT(Ink(frame, Rect{r.x + 4, r.y + 4, r.w - 8, r.h - 8}, QuitDialog::kFace), 15);
    }
    const Rect bar{d.Box().x + 1, d.Box().y + 1, d.Box().w - 2, QuitDialog::kTitleHeight};
    EXPECT_GT(Ink(frame, bar, QuitDialog::kTitleBar), 20);

    // The focus rim shows on Yes, and moves to No with Tab.
    auto rimOf = [&](const Picture& pic, DialogButton b) {
        const Rect r = d.ButtonRect(b);
        return pic.At(r.x + r.w / 2, r.y + 1);
    };
    EXPECT_EQ(rimOf(frame, DialogButton::Yes), kBlack);
    EXPECT_EQ(rimOf(frame, DialogButton::No), QuitDialog::kFace);
    d.Press(DialogKey::Tab);
    d.Draw(frame, text);
    EXPECT_EQ(rimOf(frame, DialogButton::Yes), QuitDialog::kFace);
    EXPECT_EQ(rimOf(frame, DialogButton::No), kBlack);

    // A window smaller than the box is drawn clipped.
    Picture tiny(80, 30);
    d.Layout(80, 30);
    d.Draw(tiny, text);
    EXPECT_EQ(tiny.At(0, 0), QuitDialog::kEdge);
}

}  // namespace
