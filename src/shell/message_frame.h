#pragma once
// The message frame at the foot of every dive and scene frame: waku at
// y 300, the speaker and up to three lines in its brick panel, and the
// inset in its picture window. Shared by the scenes and the dive's hints.
#include <array>
#include <string_view>

#include "shell/canvas.h"

constexpr int kMessageFrameY = 300;
// The picture window inside the frame, in off's coordinates, and the size
// of the inset copied into it.
constexpr int kPictureWindowX = 29, kPictureWindowY = 329;
constexpr int kInsetWidth = 93, kInsetHeight = 92;

// Line 0 is the speaker, lines 1 to 3 what is said; empty lines write nothing.
using DialogueLines = std::array<std::string_view, 4>;

// Copies waku unmasked to (0, 300); it hides whatever was drawn below y 300.
void DrawMessageFrame(Canvas c);

// Writes the lines at x 160, from firstY down in steps of 24, in off's text
// colour and size. The scenes start at y 326, the dive's hints at 328.
void WriteDialogue(Canvas c, const DialogueLines& lines, int firstY);

// Copies the 93 x 92 rectangle of off at (x, y), rounded to whole pixels,
// into the picture window. Each caller limits x and y by its own rule.
void CopyInset(Canvas c, double x, double y);
