#pragma once
#include "shell/off_screen.h"
#include "shell/pictures.h"
#include "shell/screen.h"

// What drawing works on: off, the window, and the pictures it draws with.
// Drawing gets the game's state beside it, read-only: whatever a frame
// changes in the game is done by a step of its stage, not by a drawing.
struct Canvas {
    OffScreen& off;
    Screen& screen;
    const Pictures& pics;
};
