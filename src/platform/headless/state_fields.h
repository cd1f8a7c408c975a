#pragma once
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "shell/game.h"

// Every field of GameState by its own name, plus StepDive's two values,
// so the runner can print and overwrite them.
struct StateField {
    using Member = std::variant<int GameState::*, double GameState::*,
                                std::array<double, 21> GameState::*,
                                std::array<double, 4> GameState::*, double Game::*>;
    const char* name;
    Member member;
};

const std::vector<StateField>& StateFields();

// One line of JSON: every field, WaveAngle, ScrollCarry and the runner's counters.
std::string StateJson(const Game& g);

// Overwrites NAME or NAME[I]; returns an error text, or "" when done.
std::string SetField(Game& g, const std::string& name, long index, bool indexed, double value);
