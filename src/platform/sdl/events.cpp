/*
 * Passes host inputs on to the game's flow, or decides what becomes of them during a pause.
 * WhenPaused changes nothing itself: it returns a verdict, and Tell marks the inputs that should
 * still reach the game. Both functions translate pad buttons through PadKeyCode, so Start counts
 * as Escape in either.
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
        // The held Alt goes first to keep the presses in order. It may end the game, and then the
        // key that follows must not be delivered.
        if (in.heldBack != SDLK_UNKNOWN) {
            flow::KeyDown(g, GameKeyCode(in.heldBack));
            if (g.Ended()) return true;
        }
        if (in.kind == Input::KeyDown) flow::KeyDown(g, GameKeyCode(in.key));
        else flow::KeyUp(g);
        return true;
    case Input::PadDown:
    case Input::PadUp: {
        const std::optional<int> key = PadKeyCode(in.button);
        // A button without a key code counts as not told, on its press and its release alike.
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
    case Input::LookedAway: return false;
    }
    return false;
}

WhilePaused WhenPaused(const Input& in) {
    switch (in.kind) {
    case Input::KeyDown:
        if (in.repeat) return WhilePaused::Nothing;  // a key held from before
        return GameKeyCode(in.key) == kKeyEscape ? WhilePaused::Tell : WhilePaused::Resume;
    // An Alt pressed and released alone: a press of its own.
    case Input::KeyUp: return in.heldBack != SDLK_UNKNOWN ? WhilePaused::Resume : WhilePaused::Tell;
    // A button without a key code compares unequal to Escape, so it resumes the game too.
    case Input::PadDown: return PadKeyCode(in.button) == kKeyEscape ? WhilePaused::Tell : WhilePaused::Resume;
    case Input::MouseDown:
    case Input::Pause: return WhilePaused::Resume;
    case Input::Signal:
    case Input::Close:
    case Input::PadUp:
    case Input::Resized: return WhilePaused::Tell;
    case Input::Exposed: return WhilePaused::Redraw;
    case Input::Stick:
    case Input::MouseUp:
    case Input::LookedAway: return WhilePaused::Nothing;
    }
    return WhilePaused::Nothing;
}
