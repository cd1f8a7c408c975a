#include "closing/closing.h"
#include "shell/canvas.h"

// The same still frame on every tick until Return restarts or Escape quits.
void DrawGameOver(Canvas c) {
    OffScreen& off = c.off;
    off.Clear();

    off.MoveTo(0, 0);
    off.Print("田吾作「次回に賭けましょう。」");
    off.Print("リターンキーで最初から．．．");
    off.Print("［ＥＳＣ］キーで終了．．．");

    off.SetFontSize(64);
    off.SetTextColour(kRed);
    off.PrintAt(0, 150, "げーむおーばー");

    // Back to white 18 points, which the next tick's first lines rely on.
    off.SetFontSize(18);
    off.SetTextColour(kWhite);
    off.PrintAt(0, 350, "ヒント「ボムは惜しまず使え！！！」");
    off.Print("ポーク「そんなもんあったっけ．．．」");

    c.screen.Present();
}
