#include <string>

#include "display/display.h"
#include "shell/game.h"

namespace {

constexpr int kBarX = 320;
constexpr int kBarHeight = 16;

// The bars fade from pale to dark red. Each component is worked out in
// reals and rounded once, halves to even: the red rounds 127 + (v + 1) / 2
// as a whole, which gives 254 at v 254, where 127 plus a rounded half would give 255.
int Red(int v) { return RoundPixel(127 + (v + 1) / 2.0); }
int Half(int v) { return RoundPixel((v + 1) / 2.0); }

void DrawBar(Game& g, Picture& swatch, Colour colour, int width, int y) {
    swatch.Fill(colour);
    g.off.Copy(swatch, Rect{0, 0, width, kBarHeight}, kBarX, y);
}

}  // namespace

Colour StaminaColour(int v) { return Rgb(Red(v), v, Half(v)); }

Colour OxygenColour(int v) { return Rgb(Red(v), v, v); }

std::string DistanceText(int metres) { return "距離     " + std::to_string(metres) + "ｍ"; }

void DrawStatus(Game& g) {
    const GameState& s = g.state;
    g.off.PrintAt(260, 0, "体力");
    g.off.PrintAt(260, 16, "酸素");
    g.off.PrintAt(260, 32, DistanceText(s.Distance));
    // The swatches are the bars' paint: recoloured every frame, then cut to length.
    DrawBar(g, g.pics.str[0], StaminaColour(s.Stamina), s.Stamina, 0);
    DrawBar(g, g.pics.str[1], OxygenColour(s.Oxygen), s.Oxygen, 16);
}

void DrawOxygenWarning(Game& g) {
    if (g.state.Oxygen == 0) g.off.PrintAt(32, 332, "酸欠");
}

void WriteQuitReminder(Game& g) { g.WriteOnWindow(0, 0, "［ＥＳＣ］キーで終了。"); }
