/*
 * Takes one window to fullscreen and back; byHand_ keeps which way was used going in, so that
 * coming out undoes the same one.
 */
#include "platform/sdl/fullscreen.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/desktop.h"

void Fullscreen::Toggle() {
    if (!on_) {
        byHand_ = !HasWindowManager(window_);
        if (!byHand_) {
            on_ = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
            return;
        }
        SDL_Rect bounds;
        // A negative index, SDL's answer on error, becomes display 0. Without bounds nothing has
        // changed yet and on_ stays false.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) return;
        SDL_GetWindowPosition(window_, &x_, &y_);
        SDL_GetWindowSize(window_, &width_, &height_);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        on_ = true;
        return;
    }
    on_ = false;
    if (!byHand_) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    SDL_SetWindowSize(window_, width_, height_);
    SDL_SetWindowPosition(window_, x_, y_);
}
