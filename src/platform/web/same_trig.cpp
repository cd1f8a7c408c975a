/*
 * Answers cos and sin from two maps keyed by the argument's 64 bits. LoadSameTrig fills them; an
 * argument they lack goes to JavaScript's Math, as does every call made before loading.
 */
#include "platform/web/same_trig.h"

#include <emscripten.h>

#include <cstdint>
#include <unordered_map>

#include "platform/web/data/bit_cast.h"
#include "platform/web/data/formats.h"

namespace {

// By the argument's bits: the desktop's result's bits.
std::unordered_map<std::uint64_t, double> cosines, sines;

// Bits as keys keep 0.0 and -0.0 apart, which comparing doubles with == would not.
std::uint64_t Bits(double x) { return BitCast<std::uint64_t>(x); }

}  // namespace

EM_JS(double, MathCos, (double x), { return Math.cos(x); });
EM_JS(double, MathSin, (double x), { return Math.sin(x); });

void LoadSameTrig(const std::string& bytes, const std::string& what) {
    for (const TrigValue& v : DecodeTrigTable(bytes, what)) {
        (v.sine ? sines : cosines)[Bits(v.argument)] = v.result;
    }
}

// These replace the C library's for the whole program.
extern "C" double cos(double x) {
    auto it = cosines.find(Bits(x));
    return it != cosines.end() ? it->second : MathCos(x);
}

extern "C" double sin(double x) {
    auto it = sines.find(Bits(x));
    return it != sines.end() ? it->second : MathSin(x);
}
