#pragma once
// Helpers for the dive display's tests: a game standing in the dive, and
// sheets repainted in plain colours so a test can tell which cell was drawn.
#include <initializer_list>

#include "display/display.h"
#include "dive/dive.h"
#include "support.h"

namespace dive_display {

// A dive just begun: the opening over, the intro skipped, the frame placed
// at the window's origin. The next tick is the dive's first.
inline void EnterDive(test::Run& run) {
    run.Do("tick 120\nresize 650 480\nclick\ntick\n");
    if (!run.game().Runs(Timer1)) throw std::runtime_error("the dive did not begin");
}

// One dive frame as a tick draws it, with the rules just before and after
// it, over the rings given; no step or contact runs.
inline void DiveFrame(Game& g, const std::vector<Ring>& rings = {}) {
    StartDiveFrame(g.state);
    DrawDive(g.state, rings, g.canvas());
    FinishDiveFrame(g.state);
}

// Each cell's image one solid colour, its mask all shape.
inline void PaintCells(Sheet& sheet, std::initializer_list<Colour> colours) {
    int i = 0;
    for (Colour c : colours) {
        Rect cell = sheet.Cell(i++);
        sheet.picture.FillRect(cell, c);
        if (sheet.layout->maskRow >= 0) {
            cell.y += sheet.layout->maskRow;
            sheet.picture.FillRect(cell, kBlack);
        }
    }
}

// Moves every world object out of the picture, so a test sees only what it places.
inline void ClearTheSea(GameState& s) {
    for (int i = 0; i <= 20; ++i) {
        s.ObjX[i] = 2000;
        s.ObjY[i] = 100;
    }
    s.ObjY[20] = 0;
}

// The frame as the window shows it (EnterDive puts it at the window's origin).
inline Colour Shown(Game& g, int x, int y) { return g.Shown().At(x, y); }

// Pure red pixels of a window area: the quit reminder's glyph cores.
inline int RedIn(Game& g, int x0, int x1, int y0, int y1) {
    const Picture& shown = g.Shown();
    int red = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) red += shown.At(x, y) == kRed;
    return red;
}

}  // namespace dive_display
