#include <initializer_list>

#include "closing/closing.h"
#include "shell/canvas.h"

namespace {

// Lines one below the other from (x, y), each block in its own size and colour.
void Write(OffScreen& off, double points, Colour colour, int x, int y,
           std::initializer_list<const char*> lines) {
    off.SetFontSize(points);
    off.SetTextColour(colour);
    off.MoveTo(x, y);
    for (const char* line : lines) off.Print(line);
}

}  // namespace

// The same still frame on every tick until Return restarts or Escape quits.
void DrawGameOver(Canvas c) {
    c.off.Clear();
    Write(c.off, 18, kWhite, 0, 0,
          {"田吾作「次回に賭けましょう。」", "リターンキーで最初から．．．", "［ＥＳＣ］キーで終了．．．"});
    Write(c.off, 64, kRed, 0, 150, {"げーむおーばー"});
    Write(c.off, 18, kWhite, 0, 350,
          {"ヒント「ボムは惜しまず使え！！！」", "ポーク「そんなもんあったっけ．．．」"});
    c.screen.Present();
}
