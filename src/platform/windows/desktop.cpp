// The window's host on Windows: a display never goes away under the game,
// there is always a window manager and no ALSA.
#include "platform/sdl/desktop.h"

#include <SDL_hints.h>

void ReportLostDisplay() {}

// Windows has one video driver, which SDL finds itself; the program's
// manifest already makes it per-monitor DPI aware, and SDL is told so too.
void SetVideoHints() { SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2"); }

bool HasWindowManager(SDL_Window*) { return true; }

void SilenceAlsa() {}
