#pragma once
#include <string>

// The dive's wave moves by std::sin and std::cos, whose last bit differs
// between the desktop's C library and the one emscripten ships. The web
// builds take sin and cos from a table of the desktop's own results for every
// angle the game met in whole games (make-web-data records them); an angle
// outside it (only a runner's `set WaveAngle` makes one) falls back on the
// browser's Math functions, which may differ in that last bit.
//
// Reads trig.bin; throws StartupError naming `what` when it is broken.
void LoadSameTrig(const std::string& bytes, const std::string& what);
