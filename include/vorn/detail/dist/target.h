// The vector units of this target, and their instruction sets for the code
// between a push and its pop: x86-64 has SSE2, AVX2 with FMA and AVX-512,
// AArch64 NEON; elsewhere there is only the scalar unit.
#ifndef VORN_DETAIL_DIST_TARGET_H
#define VORN_DETAIL_DIST_TARGET_H

#if defined(__x86_64__)
#  define VORN_SIMD_X86 1
// The intrinsics' headers outside the target regions: included inside one,
// they would declare their functions with that region's instruction set
// added, which the other region lacks.
#  include <immintrin.h>
#elif defined(__aarch64__)
#  define VORN_SIMD_NEON 1
#endif

#if defined(__clang__)
#  define VORN_TARGET_PUSH_AVX2 \
    _Pragma("clang attribute push(__attribute__((target(\"avx2,fma\"))), apply_to = function)")
#  define VORN_TARGET_PUSH_AVX512 \
    _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx2,fma\"))), apply_to = function)")
#  define VORN_TARGET_POP _Pragma("clang attribute pop")
#else
#  define VORN_TARGET_PUSH_AVX2 \
    _Pragma("GCC push_options") _Pragma("GCC target(\"avx2,fma\")") _Pragma("GCC diagnostic push")
// (GCC 12's AVX-512 intrinsics read an undefined vector, which it then
// warns of where they are inlined.)
#  define VORN_TARGET_PUSH_AVX512                                                                          \
    _Pragma("GCC push_options") _Pragma("GCC target(\"avx512f,avx2,fma\")") _Pragma("GCC diagnostic push") \
        _Pragma("GCC diagnostic ignored \"-Wuninitialized\"")                                              \
            _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#  define VORN_TARGET_POP _Pragma("GCC diagnostic pop") _Pragma("GCC pop_options")
#endif

#endif  // VORN_DETAIL_DIST_TARGET_H
