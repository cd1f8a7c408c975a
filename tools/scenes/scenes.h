#pragma once
// The pictures drawn by code rather than by pixel grid.
#include <string>
#include <utility>
#include <vector>

#include "shell/picture.h"

class TextRasterizer;

// The boat 大漁丸 as drawn, clear around it and in its cabin window.
Picture BoatArt(TextRasterizer& fonts);
Picture Hune(TextRasterizer& fonts);       // 256 x 256: boat and its mask
Picture Submarine(TextRasterizer& fonts);  // 512 x 128: submarine and its mask
Picture Nami();                            // 320 x 96: wave band, its mask, dive surface
Picture SeaBed();                          // 320 x 32

enum class Bubble { Ouch, Breathless, Tasty };
Picture SpeechBubble(TextRasterizer& fonts, Bubble which);  // 64 x 64

Picture Waku(TextRasterizer& fonts);  // 650 x 150: the message frame
Picture En();                         // 650 x 300: the hut at home
// 320 x 240: the title picture, with the two men taken from their sheets.
Picture OpenP(TextRasterizer& fonts, const Picture& captain, const Picture& sidekick);
Picture Checkerboard();  // 650 x 450

// What the icons are drawn from: the standing diver (his cell of chr.txt),
// and his head and shoulders for the sizes he does not fit (icon_small.txt).
struct IconFigures {
    Picture diver, bust16, bust24;
};
// The desktop's icon at `size` pixels square: 16, 24, 48 or a multiple of 32.
Picture Icon(const IconFigures& figures, int size);
// The web manifest's maskable icon: the sea to every edge, the diver inside
// the centre circle of 80 % of the side, which every mask keeps.
Picture MaskableIcon(const IconFigures& figures, int size);

// Every picture at twice its size under its name, for review.
Picture ContactSheet(TextRasterizer& fonts,
                     const std::vector<std::pair<std::string, Picture>>& pictures);
