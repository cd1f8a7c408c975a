#pragma once
#include <SDL_keycode.h>

#include "platform/sdl/quit_dialog.h"

// The key code the game sees: 32 Space, 13 Return (either Enter key),
// 27 Escape, and for every other key a code that is none of these three.
int GameKeyCode(SDL_Keycode key);

// What a key means to the quit question.
DialogKey DialogKeyOf(SDL_Keycode key);
