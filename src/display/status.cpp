#include <string>

#include "display/display.h"
#include "shell/game_state.h"

namespace {

constexpr int kBarX = 320;
constexpr int kBarHeight = 16;

// The bars fade from pale to dark red. Each component is worked out in
// reals and rounded once, halves to even: the red rounds 127 + (v + 1) / 2
// as a whole, which gives 254 at v 254, where 127 plus a rounded half would give 255.
int Red(int v) { return RoundPixel(127 + (v + 1) / 2.0); }
int Half(int v) { return RoundPixel((v + 1) / 2.0); }

// A bar `width` pixels long from x 320; a width of 0 draws nothing.
void DrawBar(Canvas c, Colour colour, int width, int y) {
    c.off.pic.FillRect(Rect{kBarX, y, width, kBarHeight}, colour);
}

}  // namespace

Colour StaminaColour(int v) { return Rgb(Red(v), v, Half(v)); }

Colour OxygenColour(int v) { return Rgb(Red(v), v, v); }

std::string DistanceText(int metres) { return "距離     " + std::to_string(metres) + "ｍ"; }

void DrawStatus(const GameState& s, Canvas c) {
    c.off.PrintAt(260, 0, "体力");
    c.off.PrintAt(260, 16, "酸素");
    c.off.PrintAt(260, 32, DistanceText(s.Distance));
    DrawBar(c, StaminaColour(s.Stamina), s.Stamina, 0);
    DrawBar(c, OxygenColour(s.Oxygen), s.Oxygen, 16);
}

void DrawOxygenWarning(const GameState& s, Canvas c) {
    if (s.Oxygen == 0) c.off.PrintAt(32, 332, "酸欠");
}

void WriteQuitReminder(Canvas c) { c.screen.WriteOnWindow(0, 0, "［ＥＳＣ］キーで終了。"); }
