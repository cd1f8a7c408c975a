#pragma once
#include <string>

namespace wintest {

// Sends the window what its close button would: a WM_DELETE_WINDOW client
// message (xdotool's windowclose destroys the window instead). False if the
// display could not be reached.
bool PressCloseButton(const std::string& display, const std::string& windowId);

}  // namespace wintest
