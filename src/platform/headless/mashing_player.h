#pragma once
// A scripted player for whole games through the runner: the tests, the
// benchmarks and make-web-data play with him.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dive/slots.h"
#include "shell/game_state.h"

// A player who mashes: one key event between two ticks, a press, then a
// release, so every other tick takes a push. Before each press he sketches
// the diver's course a few pushes ahead and takes the key whose course meets
// no bomb, jellyfish, submarine or shark, Space when both are clear; when
// the air runs low he prefers Return, up to the surface.
class MashingPlayer {
public:
    // How he sketches courses. The defaults are his own way of playing.
    struct Sketch {
        int pushEvery = 2;    // ticks between pushes: every other as he mashes, 1 under 連射
        int holdAtLeast = 1;  // pushes of the first key before he could change it
        int horizon = 20;     // ticks looked ahead
    };
    MashingPlayer() = default;
    explicit MashingPlayer(Sketch sketch) : sketch_(sketch) {}

    std::string Act(const GameState& s) {
        down_ = !down_;
        if (!down_) return "up space\n";
        return ChooseRise(s) ? "down return\n" : "down space\n";
    }

    // Whether he would press Return now rather than Space (tools/ has
    // slower players choose by him too).
    bool ChooseRise(const GameState& s) {
        if (s.Oxygen < 70) surfacing_ = true;
        if (s.Oxygen >= 250) surfacing_ = false;
        const bool preferred = surfacing_ || s.DiverY > 200;  // the crab walks the sea bed
        int best = -1;
        bool bestKey = preferred;
        for (bool key : {preferred, !preferred}) {
            for (int first = sketch_.holdAtLeast; first <= std::max(sketch_.holdAtLeast, sketch_.horizon / 2); ++first) {
                for (bool then : {preferred, !preferred}) {
                    const int lasts = Lasts(s, key, first, then);
                    if (lasts > best) best = lasts, bestKey = key;
                    if (best == sketch_.horizon) return bestKey;
                }
            }
        }
        return bestKey;
    }

    // What a player who sees `s` late expects now: the diver moved on by
    // the sketch's rules under the keys held since (`rises`, a tick each),
    // the world scrolled by as much.
    GameState Ahead(GameState s, const std::vector<bool>& rises) const {
        Course c{s.DiverY, s.DiverSpeedX, s.DiverSpeedY};
        double scrolled = 0;
        for (std::size_t t = 0; t < rises.size(); ++t) {
            if (t % sketch_.pushEvery == 0) Push(c, rises[t]);
            Move(c);
            scrolled += c.vx;
        }
        s.DiverY = c.y, s.DiverSpeedX = c.vx, s.DiverSpeedY = c.vy;
        for (double& x : s.ObjX) x -= scrolled;
        return s;
    }

private:

    struct Course {
        double y, vx, vy;
    };

    // The latch rules of a push, roughly: no drag, since a key is always in play.
    static void Push(Course& c, bool rise) {
        if (rise) {
            if (c.vy < 15) c.vy += 3;
        } else {
            if (c.vx < 10) c.vx += 3;
            if (c.vy > -3) c.vy -= 0.5;
        }
    }

    static void Move(Course& c) {
        c.y -= c.vy;
        if (c.y <= 0) c.y = 0, c.vy = -c.vy / 2;
        if (c.y >= 242) c.y = 242, c.vy = 0;
        if (c.y <= 4) c.vy = -8;  // the surface pushes him down again
    }

    // Whether the diver at depth y, t ticks ahead, with the world scrolled
    // by `scrolled`, comes near anything that hurts. Margins are generous.
    static bool Meets(const GameState& s, double y, double scrolled, int t) {
        const double dx = s.DiverX;
        for (int i = kSlotFirstBomb; i <= kSlotLastBomb; ++i) {
            const double bx = s.ObjX[i] - scrolled, by = s.ObjY[i];
            if (std::abs(bx - (dx + 24)) <= 10 && std::abs(by - (y + 10)) <= 10) return true;
            if (std::abs(bx - (dx + 8)) <= 18 && std::abs(by - (y + 24)) <= 10) return true;
        }
        const double jx = s.ObjX[kSlotJellyfish] - scrolled + 16, jy = s.ObjY[kSlotJellyfish] + 16;
        if (std::abs(jx - (dx + 16)) <= 20 && std::abs(jy - (y + 16)) <= 24) return true;
        const double sx = s.ObjX[kSlotSubmarine] - scrolled - 2 * (t + 1);
        if (sx - 40 <= dx && dx <= sx + 490 && s.ObjY[kSlotSubmarine] - 8 <= y && y <= s.ObjY[kSlotSubmarine] + 72) {
            return true;
        }
        double kx = s.ObjX[kSlotShark], ky = s.ObjY[kSlotShark];
        for (int k = 0; k <= t; ++k) {
            kx += kx + 32 <= dx ? 6 : 0;
            ky += ky > y ? -1 : 1;
        }
        kx -= scrolled;
        return std::abs(kx + 48 - (dx + 16)) <= 24 && std::abs(ky - y) <= 24;
    }

    // Ticks a course lasts unhurt: `first` pushes of one key, then the other.
    int Lasts(const GameState& s, bool firstKey, int first, bool thenKey) const {
        Course c{s.DiverY, s.DiverSpeedX, s.DiverSpeedY};
        double scrolled = 0;
        for (int t = 0; t < sketch_.horizon; ++t) {
            if (t % sketch_.pushEvery == 0) Push(c, t / sketch_.pushEvery < first ? firstKey : thenKey);
            Move(c);
            scrolled += c.vx;
            if (Meets(s, c.y, scrolled, t)) return t;
        }
        return sketch_.horizon;
    }

    Sketch sketch_;
    bool down_ = false;
    bool surfacing_ = false;
};
