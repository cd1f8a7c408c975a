/*
 * Switches a window between its own place and covering its display, either through SDL's desktop
 * fullscreen or by moving and sizing the window directly. Toggle chooses the way on entering, by
 * looking for a window manager, and byHand_ keeps that choice so that leaving undoes the same
 * thing.
 */
#include "platform/sdl/fullscreen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>

namespace {

// A window manager announces itself on the root window. Only X11 can lack
// one; every other video system is its own.
bool HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it has to be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True looks the atom up without creating it: if nobody has named it, no property can carry
    // it.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return found;
}

}  // namespace

void Fullscreen::Toggle() {
    if (!on_) {
        byHand_ = !HasWindowManager(window_);
        if (!byHand_) {
            // If SDL refuses, on_ stays false and the next toggle tries to enter again.
            on_ = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
            return;
        }
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) return;
        // Place and size are read before the window moves, as the way back needs them.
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
