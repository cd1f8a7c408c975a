// Filling a picture with one colour is the most of a dive tick's work in
// WebAssembly: the C library's wmemset stores one pixel at a time. This one
// fills a few pixels, then doubles them with memory.copy (-mbulk-memory),
// which the engine runs at the speed of a native memcpy.
#include <cstddef>
#include <cstring>
#include <cwchar>

extern "C" wchar_t* wmemset(wchar_t* to, wchar_t value, std::size_t n) {
    constexpr std::size_t kSeed = 16;
    const std::size_t seed = n < kSeed ? n : kSeed;
    for (std::size_t i = 0; i < seed; ++i) to[i] = value;
    for (std::size_t done = seed; done < n;) {
        const std::size_t step = done < n - done ? done : n - done;
        std::memcpy(to + done, to, step * sizeof(wchar_t));
        done += step;
    }
    return to;
}
