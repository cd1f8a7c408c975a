/*
 * Reaches the members of GameState by name through one table of member pointers, which both the
 * JSON writer and the setter walk. std::visit picks the code by the member's type, so another
 * field of a listed type needs just a table row, while a new type needs a variant alternative and
 * a branch in both visits. SetField writes to the state only after its checks have passed.
 */
#include "platform/headless/state_fields.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Real(double v) {
    char buffer[40];
    // Seventeen significant digits let a double read back as the same value, at the price of 0.1
    // printing as 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// Joins several lambdas into one object for std::visit. The using line brings their call operators
// into one overload set; inherited separately, they would make the call ambiguous.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang 14 does not deduce an aggregate's arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

const std::vector<StateField>& StateFields() {
    // Built on the first call and shared afterwards. The order here is the order of the keys in
    // the JSON.
    static const std::vector<StateField> fields{
        {"DiverX", &GameState::DiverX, kPositionLimit},
        {"DiverY", &GameState::DiverY, kPositionLimit},
        {"DiverSpeedX", &GameState::DiverSpeedX, kSpeedLimit},
        {"DiverSpeedY", &GameState::DiverSpeedY, kSpeedLimit},
        {"Stamina", &GameState::Stamina, kCountLimit},
        {"Oxygen", &GameState::Oxygen, kCountLimit},
        {"Distance", &GameState::Distance, kCountLimit},
        {"ObjX", &GameState::ObjX, kPositionLimit},
        {"ObjY", &GameState::ObjY, kPositionLimit},
        {"SceneTick", &GameState::SceneTick, kCountLimit},
        {"OpeningTick", &GameState::OpeningTick, kCountLimit},
        {"TreasureState", &GameState::TreasureState, kCountLimit},
        {"StripX", &GameState::StripX, kPositionLimit},
        {"DiverPose", &GameState::DiverPose, kCountLimit},
        {"AnimPhase", &GameState::AnimPhase, kCountLimit},
        {"ShipApproach", &GameState::ShipApproach, kCountLimit},
        {"HintNo", &GameState::HintNo, kCountLimit},
        {"KeyState", &GameState::KeyState, kCountLimit},
        {"OuchPending", &GameState::OuchPending, kCountLimit},
        {"TastyTicks", &GameState::TastyTicks, kCountLimit},
        {"WaveAngle", &GameState::WaveAngle, kCountLimit},
        {"ScrollCarry", &GameState::ScrollCarry, kCountLimit},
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
                          },
                          f.member);
        // Needs no test for the last field, because the timer follows it.
        out += ",";
    }
    out += "\"timer\":" + std::to_string(g.RunningTimer());
    out += ",\"ticks\":" + std::to_string(g.ticks);
    out += ",\"questions\":" + std::to_string(g.questions);
    out += std::string(",\"ended\":") + (g.Ended() ? "true" : "false") + "}";
    return out;
}

std::string SetField(Game& g, const std::string& name, std::int64_t index, bool indexed, double value) {
    for (const StateField& f : StateFields()) {
        if (name != f.name) continue;
        // Tested before the type is known, so the later cast to int cannot overflow: the largest
        // limit is 1000000. A NaN would compare false here, so the value must be finite, as
        // ParseReal makes sure.
        if (std::fabs(value) > f.limit) {
            return "field " + name + " takes values from " + Real(-f.limit) + " to " + Real(f.limit);
        }
        // Takes the array by reference, so the assignment lands in the game's own state. The bound
        // comes from the array itself: one of 21 elements accepts 0 to 20.
        auto setArray = [&](auto& values) -> std::string {
            if (!indexed) return "field " + name + " needs an index";
            if (index < 0 || index >= static_cast<std::int64_t>(values.size())) {
                return "index " + std::to_string(index) + " is outside " + name;
            }
            values[index] = value;
            return "";
        };
        auto setScalar = [&](auto& field) -> std::string {
            if (indexed) return "field " + name + " has no index";
            using T = std::remove_reference_t<decltype(field)>;
            // An int field refuses 2.5 instead of cutting it to 2, while 3.0 passes; for a double
            // this check is not compiled in.
            if constexpr (std::is_same_v<T, int>) {
                if (value != std::floor(value)) return "field " + name + " takes a whole number";
            }
            field = static_cast<T>(value);
            return "";
        };
        return std::visit(Overloaded{
                              [&](int GameState::*m) { return setScalar(g.state.*m); },
                              [&](double GameState::*m) { return setScalar(g.state.*m); },
                              [&](std::array<double, 21> GameState::*m) { return setArray(g.state.*m); },
                              [&](std::array<double, 4> GameState::*m) { return setArray(g.state.*m); },
                          },
                          f.member);
    }
    return "unknown field " + name;
}
