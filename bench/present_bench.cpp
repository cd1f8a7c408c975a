// What showing one dive tick costs on each present path SDL offers here,
// in a 650 x 480 window and in large ones (each game pixel an s x s block).
// Runs on $DISPLAY (an X server, Xvfb will do), else on SDL's offscreen
// driver, where the surface path writes into nothing. The screen should
// hold the largest window: X leaves out what lies beyond it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "floor.h"
#include "platform/sdl/present.h"
#include "shell/picture.h"

namespace {

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

bool VideoReady() {
    static const bool ready = [] {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // As in the game: SDL decides once per process whether window
        // surfaces hide an OpenGL texture, at the first one made, which
        // here may be the software renderer's.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_Init(SDL_INIT_VIDEO) == 0;
    }();
    return ready;
}

// A frame with something in every pixel, so no path can skip work.
Picture Busy(int width, int height) {
    Picture p(width, height);
    std::uint32_t v = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            v = v * 1664525u + 1013904223u;
            p.Set(x, y, v >> 8);
        }
    }
    return p;
}

// Args: the path, the window's physical width and height. Each iteration
// shows what a dive tick changes: the 650 x 450 play picture.
void BM_PresentTick(benchmark::State& state) {
    const auto path = static_cast<PresentPath>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    state.SetLabel(std::string(NameOf(path)) + " " + std::to_string(width) + "x" +
                   std::to_string(height));
    if (!VideoReady()) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("zelpha bench", 0, 0, width, height, SDL_WINDOW_SHOWN);
    std::unique_ptr<Presenter> presenter = window ? Presenter::Open(window, path) : nullptr;
    if (!presenter) {
        state.SkipWithError("not available here");
        if (window) SDL_DestroyWindow(window);
        return;
    }
    const int scale = FitScale(width, height);
    presenter->SetScale(scale);
    const Picture frame = Busy(width / scale, height / scale);
    presenter->Show(frame, Rect{});  // the first one paints all
    const Rect tick{0, 0, 650, 450};
    // This thread's CPU time (x_floor) leaves out what the present costs
    // elsewhere: a software GL driver's own threads, and the wait for the
    // X server's copy, which holds up the game's tick as much.
    // Timed round each present alone: the floor's own measuring sits at
    // both ends of the loop.
    std::chrono::duration<double> wall{};
    double process = 0;
    for (auto _ : FloorRatio(state)) {
        const auto wall0 = std::chrono::steady_clock::now();
        const double process0 = ProcessSeconds();
        presenter->Show(frame, tick);
        process += ProcessSeconds() - process0;
        wall += std::chrono::steady_clock::now() - wall0;
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0) {
        const double floor = MeasureFloor(0.05);
        state.counters["process_x_floor"] = process / n / floor;
        state.counters["wall_x_floor"] = wall.count() / n / floor;
    }
    presenter.reset();
    SDL_DestroyWindow(window);
}

void Paths(benchmark::internal::Benchmark* b) {
    // OpenGL last: a software GL driver's threads outlive its renderer.
    for (int path : {static_cast<int>(PresentPath::Surface), static_cast<int>(PresentPath::Software),
                     static_cast<int>(PresentPath::Accelerated)}) {
        for (auto [w, h] : {std::pair{650, 480}, std::pair{1920, 1080}, std::pair{3840, 2160},
                            std::pair{4000, 4000}}) {
            b->Args({path, w, h});
        }
    }
}

}  // namespace

BENCHMARK(BM_PresentTick)->Apply(Paths)->Unit(benchmark::kMicrosecond)->UseRealTime();
