#pragma once
#include "shell/picture.h"
#include "shell/text.h"

// What a paused game shows: its last frame dimmed, with 一時停止 and how to
// go on in the game's Mincho. The host draws it over the window at the
// window's own scale; the game's frame stays as it was.
namespace pause_card {

extern const char* const kTitle;
extern const char* const kPressKey;  // where keys or clicks resume
extern const char* const kTap;       // where a finger does

// `shown` (game pixels) enlarged `scale` times, each pixel a square, dimmed,
// with the two lines centred in type `scale` times the play picture's.
Picture Draw(const Picture& shown, int scale, bool touch, TextCache& text);

}  // namespace pause_card
