// Each present path on a real X server: the same picture on the screen,
// every game pixel an s x s block, black beyond, and a partial update
// that brings exactly the changed part.
#include <gtest/gtest.h>

#include "platform/sdl/present.h"
#include "window_support.h"
// Last: Xlib's macros (None, Status, ...) would clash with the headers above.
#include <SDL.h>
#include <SDL_syswm.h>

namespace {

using namespace wintest;

Picture Noise(int width, int height, std::uint32_t seed) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            p.Row(y)[x] = seed >> 8;
        }
    }
    return p;
}

TEST(PresentPaths, EachShowsTheSamePixelsScaledAndUpdatesOnlyWhatChanged) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(OnPath("import")) << "ImageMagick's import is needed beside Xvfb";
    Scratch scratch("zelpha-present");
    Xvfb xvfb(scratch.dir, "1400x1000x24");
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", xvfb.Display().c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();

    constexpr int kScale = 2;
    const Picture first = Noise(650, 480, 1);
    const Rect changed{101, 53, 200, 99};
    // The second picture differs everywhere, but only `changed` is said to.
    const Picture second = Noise(650, 480, 2);
    Picture expected = first;
    Blit(expected, changed.x, changed.y, second, changed, RasterOp::Copy);
    // A frame laid over `second`, cut by the window's left edge, read from
    // where it lies; then a change across the frame's edge.
    const Picture over = Noise(657, 457, 3);
    const Rect place{-30, 20, 650, 450};
    const WindowView layered(second, over, Intersect(place, Rect{0, 0, 650, 480}), place.x, place.y);
    Picture overlaid = second;
    Blit(overlaid, place.x, place.y, over, Rect{0, 0, 650, 450}, RasterOp::Copy);
    const Rect across{560, 400, 90, 80};
    Picture acrossShown = second;
    Blit(acrossShown, across.x, across.y, overlaid, across, RasterOp::Copy);

    for (PresentPath path : {PresentPath::Accelerated, PresentPath::Software, PresentPath::Surface}) {
        SCOPED_TRACE(NameOf(path));
        // One pixel more than the picture needs each way: that strip stays black.
        SDL_Window* window = SDL_CreateWindow("present", 0, 0, 650 * kScale + 1, 480 * kScale + 1,
                                              SDL_WINDOW_SHOWN);
        ASSERT_TRUE(window) << SDL_GetError();
        std::unique_ptr<Presenter> presenter = Presenter::Open(window, path);
        if (!presenter) {
            // Only the accelerated renderer may be missing (no OpenGL at all).
            EXPECT_EQ(path, PresentPath::Accelerated) << SDL_GetError();
            SDL_DestroyWindow(window);
            continue;
        }
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
        const GameWindow w{xvfb.Display(), std::to_string(info.info.x11.window),
                           scratch.dir / "shot.ppm"};
        // Waits for the window to show `want`, each game pixel a block.
        auto shows = [&](const char* what, const Picture& want) {
            return WaitFor(
                what,
                [&] {
                    SDL_PumpEvents();
                    return w.Shot();
                },
                [&](const std::optional<Picture>& shot) {
                    const std::optional<Picture> game = shot ? GamePixels(*shot, kScale) : std::nullopt;
                    return game && *game == want;
                },
                30);
        };

        presenter->SetScale(kScale);
        EXPECT_TRUE(presenter->Show(first, Rect{}));  // the first one paints all
        EXPECT_TRUE(shows("the first picture", first));
        EXPECT_TRUE(presenter->Show(second, changed));
        EXPECT_TRUE(shows("the changed part updated", expected));
        EXPECT_FALSE(presenter->Show(second, Rect{})) << "nothing changed, yet it presented";
        presenter->RepaintAll();  // as after an expose: everything again
        EXPECT_TRUE(presenter->Show(second, Rect{}));
        EXPECT_TRUE(shows("the second picture whole", second));
        EXPECT_TRUE(presenter->Show(layered, across));
        EXPECT_TRUE(shows("the change across the frame", acrossShown));
        presenter->RepaintAll();
        EXPECT_TRUE(presenter->Show(layered, Rect{}));
        EXPECT_TRUE(shows("the frame over the picture", overlaid));

        presenter.reset();
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}

}  // namespace
