#include "platform/headless/state_fields.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

std::string Real(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

const std::vector<StateField>& StateFields() {
    static const std::vector<StateField> fields{
        {"DiverX", &GameState::DiverX},
        {"DiverY", &GameState::DiverY},
        {"DiverSpeedX", &GameState::DiverSpeedX},
        {"DiverSpeedY", &GameState::DiverSpeedY},
        {"Stamina", &GameState::Stamina},
        {"Oxygen", &GameState::Oxygen},
        {"Distance", &GameState::Distance},
        {"ObjX", &GameState::ObjX},
        {"ObjY", &GameState::ObjY},
        {"SceneTick", &GameState::SceneTick},
        {"OpeningTick", &GameState::OpeningTick},
        {"TreasureState", &GameState::TreasureState},
        {"StripX", &GameState::StripX},
        {"DiverPose", &GameState::DiverPose},
        {"AnimPhase", &GameState::AnimPhase},
        {"ShipApproach", &GameState::ShipApproach},
        {"HintNo", &GameState::HintNo},
        {"KeyState", &GameState::KeyState},
        {"OuchPending", &GameState::OuchPending},
        {"TastyTicks", &GameState::TastyTicks},
        {"WaveAngle", &Game::WaveAngle},
        {"ScrollCarry", &Game::ScrollCarry},
    };
    return fields;
}

std::string StateJson(const Game& g) {
    std::string out = "{";
    auto array = [](const auto& values) {
        std::string text = "[";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) text += ',';
            text += Real(values[i]);
        }
        return text + "]";
    };
    for (const StateField& f : StateFields()) {
        out += std::string("\"") + f.name + "\":";
        out += std::visit(Overloaded{
                              [&](int GameState::*m) { return std::to_string(g.state.*m); },
                              [&](double GameState::*m) { return Real(g.state.*m); },
                              [&](std::array<double, 21> GameState::*m) { return array(g.state.*m); },
                              [&](std::array<double, 4> GameState::*m) { return array(g.state.*m); },
                              [&](double Game::*m) { return Real(g.*m); },
                          },
                          f.member);
        out += ",";
    }
    out += "\"timer\":" + std::to_string(g.RunningTimer());
    out += ",\"ticks\":" + std::to_string(g.ticks);
    out += ",\"questions\":" + std::to_string(g.questions);
    out += std::string(",\"ended\":") + (g.Ended() ? "true" : "false") + "}";
    return out;
}

std::string SetField(Game& g, const std::string& name, long index, bool indexed, double value) {
    for (const StateField& f : StateFields()) {
        if (name != f.name) continue;
        auto setArray = [&](auto& values) -> std::string {
            if (!indexed) return "field " + name + " needs an index";
            if (index < 0 || index >= static_cast<long>(values.size())) {
                return "index " + std::to_string(index) + " is outside " + name;
            }
            values[index] = value;
            return "";
        };
        auto setScalar = [&](auto& field) -> std::string {
            if (indexed) return "field " + name + " has no index";
            using T = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<T, int>) {
                if (value != std::floor(value) || value < std::numeric_limits<int>::min() ||
                    value > std::numeric_limits<int>::max()) {
                    return "field " + name + " takes a whole number from " +
                           std::to_string(std::numeric_limits<int>::min()) + " to " +
                           std::to_string(std::numeric_limits<int>::max());
                }
            }
            field = static_cast<T>(value);
            return "";
        };
        return std::visit(Overloaded{
                              [&](int GameState::*m) { return setScalar(g.state.*m); },
                              [&](double GameState::*m) { return setScalar(g.state.*m); },
                              [&](std::array<double, 21> GameState::*m) { return setArray(g.state.*m); },
                              [&](std::array<double, 4> GameState::*m) { return setArray(g.state.*m); },
                              [&](double Game::*m) { return setScalar(g.*m); },
                          },
                          f.member);
    }
    return "unknown field " + name;
}
