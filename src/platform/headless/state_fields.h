#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "shell/game.h"

// Every field of GameState by its own name, so the runner can print and
// overwrite them.
struct StateField {
    using Member = std::variant<int GameState::*, double GameState::*,
                                std::array<double, 21> GameState::*,
                                std::array<double, 4> GameState::*>;
    const char* name;
    Member member;
    // `set` takes values within +-limit: far beyond anything a game reaches,
    // yet small enough that no drawing or loop meets a runaway number.
    double limit;
};

constexpr double kPositionLimit = 100000;  // pixels; the game's stay within a few thousand
constexpr double kSpeedLimit = 1000;       // pixels a tick; the game's stay below 20
constexpr double kCountLimit = 1000000;    // counters, the wave angle and the scroll carry

const std::vector<StateField>& StateFields();

// One line of JSON: every field, the running stage's timer ("timer", 0 for
// none) and the runner's counters.
std::string StateJson(const Game& g);

// Overwrites NAME or NAME[I] with a value within its limit; returns an
// error text, or "" when done.
std::string SetField(Game& g, const std::string& name, std::int64_t index, bool indexed, double value);
