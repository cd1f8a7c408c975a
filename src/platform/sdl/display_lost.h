#pragma once

// When the X server goes away under the game, Xlib would print a line of its
// own and end the program from inside whatever call noticed. Say it in one
// line of ours instead, and end at once: nothing can be drawn or asked any
// more. Installed before SDL opens its display, so SDL's own handler (which
// puts the screen's mode back) runs first and then hands on to ours.
void ReportLostDisplay();
