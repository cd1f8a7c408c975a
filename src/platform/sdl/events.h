#pragma once
#include <SDL_events.h>
#include <SDL_keycode.h>

#include "platform/dialog/quit_dialog.h"
#include "platform/loop/game_loop.h"

class Game;

// One thing an SDL event says to whoever listens now, the game or the quit
// question, once the host has done its own part with it: fullscreen
// toggled by its keys, the window rescaled and repainted, pads opened and
// closed as they come and go, signals told apart. Many events say nothing.
struct Input {
    enum Kind {
        Signal,     // endsAtOnce: SIGTERM or SIGHUP; else SIGINT, which asks
        KeyDown,    // key, repeat, heldBack
        KeyUp,      // key, heldBack
        PadDown,    // button, a game controller's
        PadUp,      // button
        Stick,      // move: the left stick pushed over to one side
        MouseDown,  // button, x and y in game pixels
        MouseUp,    // button, x, y
        Close,      // the window's close button
        Resized,    // the client area changed size
        Exposed,    // uncovered: shown again already, nothing to tell
        Pause,      // P or the pad's Back: pause, or resume a paused game
        LookedAway, // the window lost the focus or was minimised or hidden
        Turbo,      // T or the pad's right shoulder: 連射 on or off
        Slow,       // S or the pad's left shoulder: ゆっくり on or off
    };
    Kind kind;
    bool endsAtOnce = false;
    SDL_Keycode key = SDLK_UNKNOWN;
    bool repeat = false;
    // An Alt press held back until it was clear it began no Alt+Return; for
    // the game it comes just before this key. The question has no use for it.
    SDL_Keycode heldBack = SDLK_UNKNOWN;
    Uint8 button = 0;
    DialogKey move = DialogKey::Other;
    int x = 0, y = 0;
};

// What the game makes of an input; false when the game was not told of it.
bool TellGame(const Input& in, Game& g);

// What an input says to the one loop (platform/loop/game_loop.h): the
// game's presses and releases, the quit question's ways, the host's pause,
// and what the question makes of keys, pads, the stick and the mouse.
LoopInput LoopInputOf(const Input& in);
