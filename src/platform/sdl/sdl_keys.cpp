#include "platform/sdl/sdl_keys.h"

#include "shell/game.h"

int GameKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_SPACE: return kKeySpace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return kKeyReturn;
    case SDLK_ESCAPE: return kKeyEscape;
    default: break;
    }
    // Only the keys above carry these values in SDL, but keep the promise.
    if (key == kKeySpace || key == kKeyReturn || key == kKeyEscape) return 0;
    return static_cast<int>(key);
}

DialogKey DialogKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return DialogKey::Return;
    case SDLK_ESCAPE: return DialogKey::Escape;
    case SDLK_LEFT: return DialogKey::Left;
    case SDLK_RIGHT: return DialogKey::Right;
    case SDLK_TAB: return DialogKey::Tab;
    case SDLK_y: return DialogKey::Y;
    case SDLK_n: return DialogKey::N;
    default: return DialogKey::Other;
    }
}
