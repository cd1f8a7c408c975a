/*
 * Sorts keyboard events between the host and the game. HostKeys::Route decides per event whether
 * the host keeps it, and remembers kept keys and one waiting Alt press between calls, so it has to
 * see presses and releases in the order they came. The two code mappings are stateless and share
 * one test for Return.
 */
#include "platform/sdl/sdl_keys.h"

#include <algorithm>

#include "shell/game.h"

bool IsReturnKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_RETURN2 || key == SDLK_KP_ENTER;
}

int GameKeyCode(SDL_Keycode key) {
    if (IsReturnKey(key)) return kKeyReturn;
    switch (key) {
    case SDLK_SPACE: return kKeySpace;
    case SDLK_ESCAPE: return kKeyEscape;
    default: break;
    }
    // Only the keys above carry these values in SDL, but keep the promise.
    if (key == kKeySpace || key == kKeyReturn || key == kKeyEscape) return 0;
    return static_cast<int>(key);
}

DialogKey DialogKeyOf(SDL_Keycode key) {
    if (IsReturnKey(key)) return DialogKey::Return;
    switch (key) {
    case SDLK_ESCAPE: return DialogKey::Escape;
    case SDLK_LEFT: return DialogKey::Left;
    case SDLK_RIGHT: return DialogKey::Right;
    case SDLK_TAB: return DialogKey::Tab;
    case SDLK_y: return DialogKey::Y;
    case SDLK_n: return DialogKey::N;
    default: return DialogKey::Other;
    }
}

// One entry per key, however often its press repeats, because Route erases a single entry on
// release; a leftover would swallow a later release.
void HostKeys::KeepRelease(SDL_Keycode key) {
    if (std::find(keptReleases_.begin(), keptReleases_.end(), key) == keptReleases_.end()) {
        keptReleases_.push_back(key);
    }
}

namespace {

bool IsAlt(SDL_Keycode key) { return key == SDLK_LALT || key == SDLK_RALT; }

}  // namespace

KeyRoute HostKeys::Route(const SDL_KeyboardEvent& e) {
    KeyRoute route;
    const SDL_Keycode key = e.keysym.sym;
    if (e.type == SDL_KEYUP) {
        const auto kept = std::find(keptReleases_.begin(), keptReleases_.end(), key);
        if (kept != keptReleases_.end()) {
            keptReleases_.erase(kept);
            route.pass = false;
        } else if (IsAlt(key) && key == alt_) {
            // Alt alone was a key like any other: its press, then this release.
            if (altUsed_) route.pass = false;
            else route.heldBack = alt_;
            alt_ = SDLK_UNKNOWN;
            altUsed_ = false;
        }
        return route;
    }
    // The modifier state covers an Alt already handed over: after Alt, X, Return, alt_ is empty,
    // yet Return still toggles fullscreen.
    const bool altDown = alt_ != SDLK_UNKNOWN || (e.keysym.mod & KMOD_ALT) != 0;
    const bool fullscreen = key == SDLK_F11 || (IsReturnKey(key) && altDown);
    if (fullscreen || key == SDLK_p || key == SDLK_m || key == SDLK_t || key == SDLK_s) {
        // Auto-repeats are swallowed too, but act only once per press.
        route.toggleFullscreen = fullscreen && e.repeat == 0;
        route.pause = key == SDLK_p && e.repeat == 0;
        route.mute = key == SDLK_m && e.repeat == 0;
        route.turbo = key == SDLK_t && e.repeat == 0;
        route.slow = key == SDLK_s && e.repeat == 0;
        route.pass = false;
        // The waiting Alt is now spent, so its release is dropped along with its press.
        if (alt_ != SDLK_UNKNOWN) altUsed_ = true;
        KeepRelease(key);
        return route;
    }
    if (IsAlt(key)) {
        if (alt_ == SDLK_UNKNOWN && e.repeat == 0) alt_ = key;
        // With left Alt waiting, a right Alt press passes at once.
        route.pass = key != alt_;  // its repeats wait with it
        return route;
    }
    // Any other key: a waiting Alt press was a press of its own.
    if (alt_ != SDLK_UNKNOWN && !altUsed_) {
        route.heldBack = alt_;
        // Forgotten here, so the later Alt release passes as an ordinary one.
        alt_ = SDLK_UNKNOWN;
    }
    return route;
}
