#pragma once
// Row loops the compiler turns into vector code are built twice on x86-64,
// for AVX2 and for any x86-64, and the loader picks one as the game starts.
// Elsewhere they are built once, as they are.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define ZELPHA_VECTOR_ROWS __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef ZELPHA_VECTOR_ROWS
#define ZELPHA_VECTOR_ROWS
#endif
