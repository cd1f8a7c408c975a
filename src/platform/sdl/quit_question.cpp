// The quit question in the SDL window: QuitDialog's box drawn over what the
// window shows, answered by keys, clicks and pads through the host's one
// event dispatch. The game waits meanwhile; no tick runs.
#include <SDL.h>

#include "flow/flow.h"
#include "platform/dialog/quit_dialog.h"
#include "platform/sdl/events.h"
#include "platform/sdl/pad.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_keys.h"

bool SdlHost::AskQuit() {
    if (!game_) return false;
    Game& g = *game_;
    waited_ = true;
    QuitDialog dialog;
    bool resized = false;
    // The box over what the window showed, or over black once it was
    // resized; only the box is new unless the window changed.
    auto draw = [&](Rect changed) {
        const WindowMetrics m = Window();
        dialog.Layout(m.clientWidth, m.clientHeight);
        const Picture& shown = g.Shown();
        Picture frame = shown.Width() == m.clientWidth && shown.Height() == m.clientHeight
                            ? shown
                            : Picture(m.clientWidth, m.clientHeight);
        dialog.Draw(frame, g.text);
        presenter_->Show(frame, Union(changed, dialog.Box()));
    };
    draw(g.TakeDamage());
    DialogAnswer answer = DialogAnswer::None;
    while (answer == DialogAnswer::None) {
        Input in;
        // SDL looks for newly plugged pads only as it wakes: wake now and then.
        if (!NextInput(in, Pads::kLookMs)) continue;
        const DialogButton focus = dialog.Focus();
        bool redraw = false;
        switch (in.kind) {
        // Ctrl+C again while asked, or a signal that ends the game: as Yes.
        case Input::Signal: return true;
        case Input::KeyDown: answer = dialog.Press(DialogKeyOf(in.key), in.repeat); break;
        case Input::PadDown:
            if (const std::optional<DialogKey> key = PadDialogKey(in.button)) answer = dialog.Press(*key);
            break;
        case Input::Stick: answer = dialog.Press(in.move); break;
        case Input::MouseDown:
            if (in.button == SDL_BUTTON_LEFT) dialog.MouseDown(in.x, in.y);
            break;
        case Input::MouseUp:
            if (in.button == SDL_BUTTON_LEFT) answer = dialog.MouseUp(in.x, in.y);
            break;
        case Input::Resized: resized = redraw = true; break;
        case Input::Exposed: redraw = true; break;
        // A close request while asking keeps the question open.
        case Input::Close:
        case Input::KeyUp:
        case Input::PadUp:
        // Nor does the question pause: it stops the ticks already.
        case Input::Pause:
        case Input::LookedAway: break;
        }
        if (answer == DialogAnswer::None && (redraw || dialog.Focus() != focus)) draw(Rect{});
    }
    if (resized) flow::Resize(g);
    presenter_->Show(g.Shown(), Union(dialog.Box(), g.TakeDamage()));
    return answer == DialogAnswer::Yes;
}
