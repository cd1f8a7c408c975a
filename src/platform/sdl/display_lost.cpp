#include "platform/sdl/display_lost.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

namespace {

int OnLostDisplay(Display*) {
    // Only what is safe while the connection is broken: no Xlib, no exit handlers.
    static constexpr char kLine[] = "zelpha: lost the display (the X server went away)\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kLine, std::strlen(kLine));
    ::_exit(1);
}

}  // namespace

void ReportLostDisplay() { XSetIOErrorHandler(OnLostDisplay); }
