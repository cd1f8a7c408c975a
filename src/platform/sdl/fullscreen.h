#pragma once

struct SDL_Window;

// Borderless fullscreen on the display the window is on, at the desktop's
// resolution, and back to the window as it was. With a window manager SDL
// asks it; on a bare X server, where nobody would answer and no window has
// a frame, the window itself covers the display.
class Fullscreen {
public:
    explicit Fullscreen(SDL_Window* window) : window_(window) {}

    void Toggle();

private:
    SDL_Window* window_;
    bool on_ = false;
    bool byHand_ = false;  // covering the display ourselves
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;  // the window before, when by hand
};
