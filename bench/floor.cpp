#include "floor.h"

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr std::size_t kFloorPixels = 650 * 450;

struct FloorFrames {
    std::vector<std::uint32_t> frame = std::vector<std::uint32_t>(kFloorPixels);
    std::vector<std::uint32_t> shown = std::vector<std::uint32_t>(kFloorPixels);

    void Once() {
        std::memset(frame.data(), 0x40, kFloorPixels * 4);
        benchmark::ClobberMemory();
        std::memcpy(shown.data(), frame.data(), kFloorPixels * 4);
        benchmark::DoNotOptimize(shown.data());
        benchmark::ClobberMemory();
    }
};

void BM_Floor(benchmark::State& state) {
    FloorFrames f;
    for (auto _ : FloorRatio(state)) f.Once();
}
BENCHMARK(BM_Floor);

}  // namespace

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double MeasureFloor(double budget) {
    FloorFrames f;
    for (int i = 0; i < 20; ++i) f.Once();  // warm the caches and pages
    long n = 0;
    const double start = ThreadSeconds();
    double spent = 0;
    while (spent < budget) {
        for (int i = 0; i < 20; ++i) f.Once();
        n += 20;
        spent = ThreadSeconds() - start;
    }
    return spent / n;
}

benchmark::State::StateIterator FloorRatio::begin() {
    // The floor just before and just after the loop: on a shared machine the
    // load drifts during a run, and each ratio should hold its own moment.
    before_ = MeasureFloor(0.05);
    start_ = ThreadSeconds();
    return state_.begin();
}

FloorRatio::~FloorRatio() {
    const double spent = ThreadSeconds() - start_;
    const double floor = (before_ + MeasureFloor(0.05)) / 2;
    if (state_.iterations() > 0) {
        state_.counters["x_floor"] = spent / static_cast<double>(state_.iterations()) / floor;
    }
}
