/*
 * Turns one host input into what its listener understands, in two independent ways. TellGame acts
 * at once by calling the game's flow functions, while LoopInputOf touches no game and only fills
 * in a value for the loop. Both use the same key and pad tables, so a button stands for the same
 * game key on either path.
 */
#include "platform/sdl/events.h"

#include <optional>

#include "flow/flow.h"
#include "platform/sdl/pad.h"
#include "platform/sdl/sdl_keys.h"
#include "shell/game.h"

bool TellGame(const Input& in, Game& g) {
    switch (in.kind) {
    case Input::Signal:
        if (in.endsAtOnce) g.EndProgram();
        else flow::CloseRequested(g);
        return true;
    case Input::KeyDown:
    case Input::KeyUp:
        // The held-back press must go first to keep the order of the keys. It may itself end the
        // game, and then the key that followed is dropped.
        if (in.heldBack != SDLK_UNKNOWN) {
            flow::KeyDown(g, GameKeyCode(in.heldBack));
            if (g.Ended()) return true;
        }
        // Auto-repeated presses pass through like first ones, since in.repeat is not looked at
        // here. A release does not say which key it was.
        if (in.kind == Input::KeyDown) flow::KeyDown(g, GameKeyCode(in.key));
        else flow::KeyUp(g);
        return true;
    case Input::PadDown:
    case Input::PadUp: {
        const std::optional<int> key = PadKeyCode(in.button);
        if (!key) return false;
        if (in.kind == Input::PadDown) flow::KeyDown(g, *key);
        else flow::KeyUp(g);
        return true;
    }
    case Input::MouseDown: flow::MouseDown(g); return true;  // any button, anywhere
    case Input::Close: flow::CloseRequested(g); return true;
    case Input::Resized: flow::Resize(g); return true;
    case Input::Stick:
    case Input::MouseUp:
    case Input::Exposed:
    case Input::Pause:
    case Input::LookedAway:
    case Input::Turbo:
    case Input::Slow: return false;
    }
    // Reached only if kind holds none of the listed values, as each case above returns.
    return false;
}

namespace {

// Keys and pad buttons apart, for the release of a press that resumed.
constexpr int kPadIds = 1 << 30;

// Space or Return as the game knows them, for 連射; 0 for any other key.
int Mashed(int gameKey) { return helps::Turbo::Mashes(gameKey) ? gameKey : 0; }

}  // namespace

LoopInput LoopInputOf(const Input& in) {
    LoopInput out;
    switch (in.kind) {
    case Input::Signal:
        // Ctrl+C asks, and again while asked is as Yes.
        if (in.endsAtOnce) out.kind = LoopInput::End;
        else out.kind = LoopInput::Ask, out.answersYes = true;
        break;
    case Input::KeyDown:
        out.kind = GameKeyCode(in.key) == kKeyEscape ? LoopInput::Ask : LoopInput::Press;
        out.id = in.key;
        out.gameKey = Mashed(GameKeyCode(in.key));
        out.repeat = in.repeat;
        out.keyed = true;
        out.key = DialogKeyOf(in.key);
        break;
    case Input::KeyUp:
        // An Alt pressed and released alone: a press of its own.
        if (in.heldBack != SDLK_UNKNOWN) out.kind = LoopInput::Press;
        else out.kind = LoopInput::Release, out.id = in.key, out.gameKey = Mashed(GameKeyCode(in.key));
        break;
    case Input::PadDown:
        // A button without a game key gives an empty optional, which never equals Escape, so it
        // still counts as a press.
        out.kind = PadKeyCode(in.button) == kKeyEscape ? LoopInput::Ask : LoopInput::Press;
        out.id = kPadIds + in.button;
        out.gameKey = Mashed(PadKeyCode(in.button).value_or(0));
        if (const std::optional<DialogKey> key = PadDialogKey(in.button)) out.keyed = true, out.key = *key;
        break;
    case Input::PadUp:
        out.kind = LoopInput::Release;
        // The same sum as for the press, so the two match: button 3 gives 1073741827 both times.
        out.id = kPadIds + in.button;
        out.gameKey = Mashed(PadKeyCode(in.button).value_or(0));
        break;
    case Input::Stick:
        out.keyed = true;
        out.key = in.move;
        break;
    case Input::MouseDown:
    case Input::MouseUp:
        // A mouse release leaves kind at its default. Other buttons than the left press too, but
        // carry no position.
        if (in.kind == Input::MouseDown) out.kind = LoopInput::Press;
        if (in.button == SDL_BUTTON_LEFT) {
            out.mouse = in.kind == Input::MouseDown ? LoopInput::Mouse::Down : LoopInput::Mouse::Up;
            out.x = in.x;
            out.y = in.y;
        }
        break;
    case Input::Close: out.kind = LoopInput::Ask; break;
    case Input::Resized: out.kind = LoopInput::Resized; break;
    case Input::Exposed: out.kind = LoopInput::Redraw; break;
    case Input::Pause: out.kind = LoopInput::Pause; break;
    case Input::LookedAway: out.kind = LoopInput::LookedAway; break;
    case Input::Turbo: out.kind = LoopInput::Turbo; break;
    case Input::Slow: out.kind = LoopInput::Slow; break;
    }
    return out;
}
