#pragma once
#include "shell/picture.h"
#include "shell/text.h"

// What shows that a help is on: 連射, ゆっくり, in a small box in the
// window's bottom right corner, under the message frame. The host draws it over the game's picture as it draws the pause
// card; the game's own frame stays as it was.
namespace help_marks {

extern const char* const kTurbo;
extern const char* const kSlow;

struct Marks {
    Picture picture;  // the box, `area`'s size
    Rect area;        // where it goes in the window; empty with both helps off
};

// The box for a window of this client size in game pixels.
Marks Draw(bool turbo, bool slow, int clientWidth, int clientHeight, TextCache& text);

}  // namespace help_marks
