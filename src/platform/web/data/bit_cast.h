#pragma once
// std::bit_cast where the library has it. Emscripten 3.1.6's libc++ has not;
// its compiler's builtin is what std::bit_cast is made of.
#include <version>
#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

template <class To, class From>
constexpr To BitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}
