#pragma once
// The frame floor every figure is held against: fill a 650 x 450 picture of
// 32-bit pixels and copy it once, as memset and memcpy do it.
#include <benchmark/benchmark.h>


// The CPU time this thread has used: on a busy machine a wall clock counts
// the other programs' turns too.
double ThreadSeconds();

// Seconds one floor takes now: the mean over `budget` seconds of CPU time.
double MeasureFloor(double budget);

// Times a benchmark's loop by ThreadSeconds and reports its time over the
// floor's, measured right before and right after the loop, as the counter
// "x_floor". Use it as the whole loop:
//     for (auto _ : FloorRatio(state)) { ... }
class FloorRatio {
public:
    explicit FloorRatio(benchmark::State& state) : state_(state) {}
    ~FloorRatio();
    benchmark::State::StateIterator begin();
    benchmark::State::StateIterator end() { return state_.end(); }

private:
    benchmark::State& state_;
    double before_ = 0;
    double start_ = 0;
};
