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
    case Input::Exposed: return false;
    }
    return false;
}
