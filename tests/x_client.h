#pragma once
#include <optional>
#include <string>

#include "shell/picture.h"

namespace wintest {

// Sends the window what its close button would: a WM_DELETE_WINDOW client
// message (xdotool's windowclose destroys the window instead). False if the
// display could not be reached.
bool PressCloseButton(const std::string& display, const std::string& windowId);

// Lays a white window over the screen's top-left w x h pixels and takes it
// away again, as another program's window would; what lay under it must be
// drawn anew by its owner.
bool CoverAndUncover(const std::string& display, int w, int h);

// Takes the keyboard focus from every window, as another program taking it
// would.
bool TakeFocus(const std::string& display);

// What the window shows, read straight from the server: far quicker than
// a screenshot by another program.
std::optional<Picture> GrabWindow(const std::string& display, const std::string& windowId);

}  // namespace wintest
