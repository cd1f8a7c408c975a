// zelpha_bench: game ticks per second headless, and frame uploads per second
// through a streaming texture (on $DISPLAY, else SDL's offscreen driver).
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

namespace {

using Clock = std::chrono::steady_clock;

// Reads the clock when called, so the span ends at the call: 2000 ticks begun half a second ago
// give 4000.
double PerSecond(int count, Clock::time_point start) {
    return count / std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    TtfText text;
    std::ostringstream out;
    Replay replay(LoadGamePictures(ZELPHA_BINARY_DIR "/assets"), text, out);
    replay.Execute("tick 400");  // through the opening and the intro, into the dive
    Game& g = replay.game();
    constexpr int kTicks = 2000;
    auto start = Clock::now();
    for (int i = 0; i < kTicks && !g.Ended(); ++i) {
        // Space goes down before tick 1 and up before tick 4, so each press is held for three
        // ticks and released for one.
        if (i % 4 == 0) g.KeyUp();
        if (i % 4 == 1) g.KeyDown(kKeySpace);
        g.Tick();
    }
    std::cout << "headless game: " << static_cast<long>(PerSecond(kTicks, start))
              << " ticks/s (a player needs 50)\n";

    // SDL picks its driver inside SDL_Init, so this must come first; the 1 replaces a value
    // already set.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Without video the tick figure still stands, so the run ends with success.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cout << "no video: " << SDL_GetError() << "\n";
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("zelpha bench", 0, 0, g.window.Width(),
                                          g.window.Height(), SDL_WINDOW_SHOWN);
    // A failed step leaves null for the next, which leads to the "no renderer" line. No flags
    // means no vsync is asked for.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     g.window.Width(), g.window.Height())
                 : nullptr;
    if (texture) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        constexpr int kFrames = 500;
        // Restarted here to leave window and texture set-up out of the figure.
        start = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            // The pitch is in bytes: a row of 650 pixels takes 2600. The game no longer ticks, so
            // every upload sends the same picture.
            SDL_UpdateTexture(texture, nullptr, g.window.Pixels().data(), g.window.Width() * 4);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        std::cout << "upload and present (" << SDL_GetCurrentVideoDriver() << ", " << info.name
                  << "): " << static_cast<long>(PerSecond(kFrames, start)) << " frames/s\n";
    } else {
        std::cout << "no renderer: " << SDL_GetError() << "\n";
    }
    // Destroying a renderer frees its textures too, so the texture has to go first.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
