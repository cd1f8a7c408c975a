#pragma once
// Helpers for the story-scene and closing-screen tests: entering the scenes
// the way the end of a dive leaves them, predicting a tick's swell, and a
// runner with see-through art where a sprite's place must be exact.
#include <gtest/gtest.h>

#include <string>

#include "story/swell.h"
#include "support.h"

namespace scene_test {

// What the end of a lost dive leaves behind, then the scene timer.
template <class Run>
void StartFailure(Run& run) {
    run.Do("set SceneTick 261\n"
           "set ObjX[1] 36\nset ObjY[1] 300\nset ObjX[2] 110\nset ObjY[2] 230\nset ObjX[3] 100\n"
           "timer 2\n");
}

// What the end of a won dive leaves behind, then the scene timer.
template <class Run>
void StartEnding(Run& run) {
    run.Do("set SceneTick 501\n"
           "set ObjX[1] 0\nset ObjY[1] 300\nset ObjX[2] 310\nset ObjY[2] 230\nset ObjX[3] 100\n"
           "set ObjX[14] 360\nset ObjY[14] 300\n"
           "timer 2\n");
}

template <class Run>
void Ticks(Run& run, int n) { run.Do("tick " + std::to_string(n) + "\n"); }

// Plays the running scene on until SceneTick reaches `tick`.
template <class Run>
void PlayTo(Run& run, int tick) { Ticks(run, tick - run.state().SceneTick); }

// The game-over screen as a lost game reaches it: through the whole failure scene.
template <class Run>
void StartGameOver(Run& run) {
    StartFailure(run);
    PlayTo(run, 410);
    ASSERT_EQ(run.game().RunningTimer(), Timer5);
}

// The cast roll as a won game reaches it: through the whole ending scene.
template <class Run>
void StartCastRoll(Run& run) {
    StartEnding(run);
    PlayTo(run, 1180);
    ASSERT_EQ(run.game().RunningTimer(), Timer3);
    ASSERT_EQ(run.state().SceneTick, 0);
}

// The swell the next scene tick will draw.
inline int NextSwell(Game& g) {
    Random copy = g.random;
    return SwellFrom(copy.Next());
}

inline bool SameRect(const Picture& a, int ax, int ay, const Picture& b, int bx, int by, int w,
                     int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.At(ax + x, ay + y) != b.At(bx + x, by + y)) return false;
    return true;
}

// A pixel of the last presented frame, in the play picture's coordinates;
// kOffWindow where the window does not show that pixel.
constexpr Colour kOffWindow = 0xFF000000;
inline Colour Shown(Game& g, int x, int y) {
    const WindowMetrics m = g.host.Window();
    const int wx = x + RoundPixel(m.clientWidth / 2.0 - 325);
    const int wy = y + RoundPixel(m.outerHeight / 2.0 - 240);
    if (wx < 0 || wy < 0 || wx >= g.Shown().Width() || wy >= g.Shown().Height()) return kOffWindow;
    return g.Shown().At(wx, wy);
}

// Art in which every actor and the closed chest is a solid block of its own
// colour, the boat is a single opaque column (its rightmost, x + 255) and
// the waves are clear, so nothing hides the actors and each lands on pixels
// a test can find.
constexpr Colour kCapColour = Rgb(200, 10, 10);
constexpr Colour kManColour = Rgb(10, 200, 10);
constexpr Colour kChrColour = Rgb(10, 10, 100);
constexpr Colour kBoatColour = Rgb(120, 60, 0);
constexpr Colour kChestColour = Rgb(90, 40, 140);

inline void Solid(Sheet& sheet, Colour c) {
    const SheetLayout& l = *sheet.layout;
    sheet.picture.FillRect(Rect{0, 0, l.width, l.maskRow}, c);
    sheet.picture.FillRect(Rect{0, l.maskRow, l.width, l.cellHeight}, kBlack);
}

inline Pictures BlockArt() {
    Pictures p = test::GamePictures();
    Solid(p.cap, kCapColour);
    Solid(p.man, kManColour);
    Solid(p.chr, kChrColour);
    p.hune.picture.Fill(kWhite);
    p.hune.picture.FillRect(Rect{255, 0, 1, 128}, kBoatColour);
    p.hune.picture.FillRect(Rect{255, 128, 1, 128}, kBlack);
    p.nami.picture.Fill(kWhite);
    p.get.picture.Fill(kChestColour);
    return p;
}

// A runner like test::Run, on BlockArt.
struct BlockRun : test::Run {
    BlockRun() : test::Run(BlockArt()) {}
};

}  // namespace scene_test
