#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "shell/game.h"

// The two helps of the windowed hosts, neither of them the game's: 連射
// mashes a held Space or Return for the player, ゆっくり runs the dive at
// half speed. Both are off at every start and never remembered. The game
// sees only ordinary presses and releases and ordinary ticks, so its rules,
// its latch and every script stay as they are. The headless runner's
// `turbo` drives the same piece.
namespace helps {

// ゆっくり: the dive's period, twice the tick; every other stage keeps its
// time, since the opening's and the scenes' music is timed with them.
constexpr int kSlowFactor = 2;
constexpr std::int64_t PeriodNs(int timer, bool slow) {
    const std::int64_t tick = static_cast<std::int64_t>(kTickMs) * 1'000'000;
    return slow && timer == static_cast<int>(Stage::Dive) ? tick * kSlowFactor : tick;
}

// 連射. The latch takes a press only after a release and uses one push a
// tick, so a release and a press before every dive tick is as often as it
// takes one: the player holds, the host mashes.
class Turbo {
public:
    void Toggle() { on_ = !on_; }
    bool On() const { return on_; }

    // Space or Return went down or up for the game; other keys are no concern of it.
    void Down(int key) {
        if (!Mashes(key) || Held(key)) return;
        held_.push_back(key);
    }
    void Up(int key) { held_.erase(std::remove(held_.begin(), held_.end(), key), held_.end()); }
    bool Held(int key) const { return std::find(held_.begin(), held_.end(), key) != held_.end(); }

    // The key to release and press again before this dive tick, 0 for
    // none: the one pressed last of those held.
    int Pulse() const { return on_ && !held_.empty() ? held_.back() : 0; }
    // A held key's own repeats: the pulses stand for them.
    bool Swallows(int key, bool repeat) const { return on_ && repeat && Held(key); }

    static bool Mashes(int key) { return key == kKeySpace || key == kKeyReturn; }

private:
    bool on_ = false;
    std::vector<int> held_;  // in the order pressed
};

}  // namespace helps
