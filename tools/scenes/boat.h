#pragma once
// The fishing boat 大漁丸, drawn at any scale: the hune sheet draws it at 1,
// the title picture larger and the message frame's emblem small.
#include "shell/picture.h"

class TextRasterizer;

// Draws the boat with its 256 x 128 box scaled by s and its top left at
// (ox, oy). The cabin window stays as it was (clear on a clear picture).
void DrawBoat(Picture& p, TextRasterizer* fonts, double s, double ox, double oy);
