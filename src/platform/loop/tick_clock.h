#pragma once
#include <cstdint>

// The one rule by which both windowed hosts, the desktop's and the page's,
// fire the running stage's timer. Times are nanoseconds on any steady clock.
//
// - A tick is due at its deadline. Deadlines are absolute, one period
//   apart, so oversleeping a little never slows the game down.
// - A tick late by up to kCatchUpPeriods periods keeps the beat: the ticks
//   missed run one after another as soon as they can. A browser drawing 30
//   or even 15 frames a second fires two or four ticks a frame and the game
//   keeps its speed.
// - Later than that (a suspended process, a stalled machine) the overdue
//   tick runs and the beat starts again one period after it: no burst.
// - A hold (the quit question, the stop sting, a pause) owes nothing: the
//   loop (game_loop.h) starts the clock again after it, and stops it while
//   no timer runs or something holds the game.
class TickClock {
public:
    static constexpr int kCatchUpPeriods = 4;

    explicit TickClock(std::int64_t periodNs) : period_(periodNs) {}

    // The first tick one period from now: at the start, when another timer
    // takes over from an event, and after every wait.
    void Start(std::int64_t now) {
        deadline_ = now + period_;
        running_ = true;
    }
    // From the next deadline on; the one set already stays.
    void SetPeriod(std::int64_t periodNs) { period_ = periodNs; }
    // No tick is due until Start.
    void Stop() { running_ = false; }
    bool Running() const { return running_; }

    bool Due(std::int64_t now) const { return running_ && now >= deadline_; }

    // After a tick whose work ended at `now`.
    void Ticked(std::int64_t now) {
        if (now - deadline_ > kCatchUpPeriods * period_) deadline_ = now + period_;
        else deadline_ += period_;
    }

    // Whole milliseconds to sleep before the deadline, rounded up so the
    // wait never wakes early and spins; -1 (for ever, until an event) while
    // stopped.
    int WaitMs(std::int64_t now) const { return MsUntil(now, running_ ? deadline_ : -1); }

    // The same for any deadline; -1 for none.
    static int MsUntil(std::int64_t now, std::int64_t deadline) {
        if (deadline < 0) return -1;
        if (now >= deadline) return 0;
        return static_cast<int>((deadline - now + 999'999) / 1'000'000);
    }

    std::int64_t Deadline() const { return deadline_; }

private:
    std::int64_t period_;
    std::int64_t deadline_ = 0;
    bool running_ = false;
};
