// The window's host on Linux: X11, Wayland and ALSA.
#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

namespace {

int OnLostDisplay(Display*) {
    // Only what is safe while the connection is broken: no Xlib, no exit handlers.
    static constexpr char kLine[] = "zelpha: lost the display (the X server went away)\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kLine, std::strlen(kLine));
    ::_exit(1);
}

// SDL loads ALSA's library at run time; loading the same one first and giving
// it a silent handler keeps its lines back. The library stays loaded, and
// with it the handler.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void ReportLostDisplay() { XSetIOErrorHandler(OnLostDisplay); }

void SetVideoHints() {
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool reachable = (runtime && runtime[0] == '/') || (wayland && wayland[0] == '/');
    if (!reachable) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

// A window manager announces itself on the root window.
bool HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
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

void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;  // no ALSA: nothing to silence
    using Handler = void (*)(const char* file, int line, const char* function, int err,
                             const char* fmt, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(IgnoreAlsaError);
}
