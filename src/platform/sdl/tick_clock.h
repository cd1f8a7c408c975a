#pragma once
#include <cstdint>

// When the running stage timer fires next. Deadlines are absolute, each one
// period after the last, so oversleeping a little never slows the game down.
// A stall longer than a period (the waiting stop sound, a suspended process,
// the quit question) brings no burst of catch-up ticks: the one overdue tick
// runs, and the next comes one period after it. Times are nanoseconds on any
// steady clock.
class TickClock {
public:
    explicit TickClock(std::int64_t periodNs) : period_(periodNs) {}

    // The first tick one period from now; also when another timer takes over.
    void Start(std::int64_t now) { deadline_ = now + period_; }

    bool Due(std::int64_t now) const { return now >= deadline_; }

    // After a tick whose work ended at `now`. A tick that ran late by up to a
    // period keeps the beat; one later than that starts it again from now.
    void Ticked(std::int64_t now) {
        if (now - deadline_ > period_) deadline_ = now + period_;
        else deadline_ += period_;
    }

    // As a due tick starts at `now`: whether to show its frame. A window
    // that takes longer than a period to show one would make every tick
    // late; leaving out the frame of a tick that starts more than half a
    // period late lets the next one start on time, so a slow window drops
    // frames, not ticks. Never two in a row, so frames keep coming however
    // slow the ticks themselves are.
    bool ShowTick(std::int64_t now) {
        shownLast_ = !shownLast_ || now - deadline_ <= period_ / 2;
        return shownLast_;
    }

    // Whole milliseconds to sleep before the deadline, rounded up so the
    // wait never wakes early and spins.
    int WaitMs(std::int64_t now) const {
        if (now >= deadline_) return 0;
        return static_cast<int>((deadline_ - now + 999'999) / 1'000'000);
    }

    std::int64_t Deadline() const { return deadline_; }

private:
    std::int64_t period_;
    std::int64_t deadline_ = 0;
    bool shownLast_ = true;
};
