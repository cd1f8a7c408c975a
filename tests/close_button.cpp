// Kept apart: Xlib's headers define None, Bool and Status as macros.
#include "close_button.h"

#include <X11/Xlib.h>

namespace wintest {

bool PressCloseButton(const std::string& display, const std::string& windowId) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = std::stoul(windowId);
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(d, ev.xclient.window, False, NoEventMask, &ev) != 0;
    XCloseDisplay(d);  // flushes the request
    return sent;
}

}  // namespace wintest
