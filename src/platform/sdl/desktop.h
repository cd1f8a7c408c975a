#pragma once
#include <SDL_video.h>

// What the window's host does differently per system: desktop.cpp on Linux
// (X11, Wayland, ALSA), platform/windows/desktop.cpp on Windows.

// When the X server goes away under the game, Xlib would print a line of its
// own and end the program from inside whatever call noticed. Say it in one
// line of ours instead, and end at once: nothing can be drawn or asked any
// more. Installed before SDL opens its display, so SDL's own handler (which
// puts the screen's mode back) runs first and then hands on to ours.
void ReportLostDisplay();

// What SDL's video is told before SDL_Init: on Linux, to leave Wayland out
// when it cannot be reached (libwayland cannot reach a compositor without a
// runtime folder, and its try prints a complaint of its own beside ours when
// there is no display at all); SDL_VIDEODRIVER, when set, still decides.
void SetVideoHints();

// Whether a window manager runs, which fullscreen needs. Only X11 can lack one;
// every other video system is its own.
bool HasWindowManager(SDL_Window* window);

// ALSA's library reports every device it fails to open on standard error,
// eight lines on a machine without a sound card: keep them back. Before the
// sound starts.
void SilenceAlsa();
