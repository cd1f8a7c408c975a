// Kept apart: Xlib's headers define None, Bool and Status as macros.
#include "x_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace wintest {

// Being sent only says that Xlib could put the event into wire form; nothing here waits to learn
// whether the window acted on it.
bool PressCloseButton(const std::string& display, const std::string& windowId) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    // The id is read as decimal; a 0x form would stop at the x and give 0, and text without a
    // leading number throws.
    ev.xclient.window = std::stoul(windowId);
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // With no event mask the server delivers the event to the client that created the window,
    // whatever events that client selected.
    const bool sent = XSendEvent(d, ev.xclient.window, False, NoEventMask, &ev) != 0;
    XCloseDisplay(d);  // flushes the request
    return sent;
}

bool CoverAndUncover(const std::string& display, int w, int h) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    const int screen = DefaultScreen(d);
    XSetWindowAttributes a{};
    // Override-redirect keeps a window manager from framing or moving the cover, so it lies
    // exactly at the top left.
    a.override_redirect = True;
    a.background_pixel = WhitePixel(d, screen);
    const Window cover = XCreateWindow(d, RootWindow(d, screen), 0, 0, w, h, 0, CopyFromParent,
                                       InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(d, cover);
    // Waits until the server has handled the mapping before the destroy request goes out.
    XSync(d, False);
    XDestroyWindow(d, cover);
    XCloseDisplay(d);
    return true;
}

bool TakeFocus(const std::string& display) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    XSetInputFocus(d, None, RevertToNone, CurrentTime);
    XCloseDisplay(d);  // flushes the request
    return true;
}

std::optional<Picture> GrabWindow(const std::string& display, const std::string& windowId) {
    // A window gone or not yet shown is no reason to end the test program.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return std::nullopt;
    const Window window = std::stoul(windowId);
    XWindowAttributes a{};
    std::optional<Picture> out;
    // With the handler above, a bad window id makes this call return zero instead of ending the
    // process, and the result stays empty. The handler is process-wide and remains set after the
    // return.
    if (XGetWindowAttributes(d, window, &a) && a.width > 0 && a.height > 0) {
        if (XImage* image = XGetImage(d, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap)) {
            Picture p(a.width, a.height);
            // The mask drops bits above the 24 colour bits.
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) p.Set(x, y, XGetPixel(image, x, y) & 0xFFFFFF);
            XDestroyImage(image);
            out = std::move(p);
        }
    }
    XCloseDisplay(d);
    return out;
}

}  // namespace wintest
