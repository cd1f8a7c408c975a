#pragma once
#include <string_view>

#include "shell/text.h"

// How a sound request plays.
enum class PlayMode {
    Once,  // plays to its end unless cut off
    Wait,  // as Once, and the game holds until it ends (Hold::Sting)
    Loop,  // repeats until another request cuts it off
};

struct WindowMetrics {
    int clientWidth = 0, clientHeight = 0;
    int outerWidth = 0, outerHeight = 0;  // frame and caption included
    int screenWidth = 0, screenHeight = 0;
};

struct Date {
    int month = 1, day = 1, year = 2000;
};

// Everything the game needs from the machine. The SDL host and the
// headless host both implement it; the game never sees which one it has.
class Host {
public:
    virtual ~Host() = default;

    virtual WindowMetrics Window() = 0;
    // Gives the window this outer size and position and shows it.
    virtual void PlaceWindow(int outerWidth, int outerHeight, int left, int top) = 0;

    // One sound at a time: every request cuts off what plays. Returns at once.
    virtual void Play(std::string_view name, PlayMode mode) = 0;

    virtual Date Today() = 0;
    virtual TextRasterizer& Text() = 0;
};
