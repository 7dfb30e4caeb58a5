// The namespace every piece of the C++ API lives in, vorn::VORN_ABI, an
// inline one: callers name vorn::gev::cdf and so on, and its name says
// what the code was compiled for.  Two files of one program that include
// the headers with different instruction sets (one with -march=haswell,
// one for the baseline) or floating-point units get functions of their
// own, rather than one copy the linker picked, which might run the other's
// instructions on a processor that lacks them.  A program whose vector
// units are linked in from their own objects (VORN_LINKED_UNITS) is kept
// apart from a header-only one in the same way.
//
// The name is made of what the compiler announces: the architecture and
// its floating-point unit, then each instruction-set extension the
// compiler may use in ordinary code.
#ifndef VORN_DETAIL_ABI_H
#define VORN_DETAIL_ABI_H

#if defined(__x86_64__)
#  define VORN_ABI_ARCH x86_64
#elif defined(__i386__) && defined(__SSE2_MATH__)
#  define VORN_ABI_ARCH i386_sse2
#elif defined(__i386__)
#  define VORN_ABI_ARCH i386_x87
#elif defined(__aarch64__)
#  define VORN_ABI_ARCH aarch64
#else
#  define VORN_ABI_ARCH other
#endif

#if defined(__SSE3__)
#  define VORN_ABI_0 _sse3
#else
#  define VORN_ABI_0
#endif
#if defined(__SSSE3__)
#  define VORN_ABI_1 _ssse3
#else
#  define VORN_ABI_1
#endif
#if defined(__SSE4_1__)
#  define VORN_ABI_2 _sse41
#else
#  define VORN_ABI_2
#endif
#if defined(__SSE4_2__)
#  define VORN_ABI_3 _sse42
#else
#  define VORN_ABI_3
#endif
#if defined(__POPCNT__)
#  define VORN_ABI_4 _popcnt
#else
#  define VORN_ABI_4
#endif
#if defined(__AVX__)
#  define VORN_ABI_5 _avx
#else
#  define VORN_ABI_5
#endif
#if defined(__AVX2__)
#  define VORN_ABI_6 _avx2
#else
#  define VORN_ABI_6
#endif
#if defined(__FMA__)
#  define VORN_ABI_7 _fma
#else
#  define VORN_ABI_7
#endif
#if defined(__BMI__)
#  define VORN_ABI_8 _bmi
#else
#  define VORN_ABI_8
#endif
#if defined(__BMI2__)
#  define VORN_ABI_9 _bmi2
#else
#  define VORN_ABI_9
#endif
#if defined(__LZCNT__)
#  define VORN_ABI_10 _lzcnt
#else
#  define VORN_ABI_10
#endif
#if defined(__F16C__)
#  define VORN_ABI_11 _f16c
#else
#  define VORN_ABI_11
#endif
#if defined(__AVX512F__)
#  define VORN_ABI_12 _avx512f
#else
#  define VORN_ABI_12
#endif
#if defined(__AVX512CD__)
#  define VORN_ABI_13 _avx512cd
#else
#  define VORN_ABI_13
#endif
#if defined(__AVX512DQ__)
#  define VORN_ABI_14 _avx512dq
#else
#  define VORN_ABI_14
#endif
#if defined(__AVX512BW__)
#  define VORN_ABI_15 _avx512bw
#else
#  define VORN_ABI_15
#endif
#if defined(__AVX512VL__)
#  define VORN_ABI_16 _avx512vl
#else
#  define VORN_ABI_16
#endif
#if defined(__ARM_FEATURE_SVE)
#  define VORN_ABI_17 _sve
#else
#  define VORN_ABI_17
#endif
#if defined(VORN_LINKED_UNITS)
#  define VORN_ABI_18 _linked
#else
#  define VORN_ABI_18
#endif

// Each argument is expanded before the pasting; an empty one adds nothing.
#define VORN_ABI_PASTE_(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19) \
  a0##a1##a2##a3##a4##a5##a6##a7##a8##a9##a10##a11##a12##a13##a14##a15##a16##a17##a18##a19
#define VORN_ABI_PASTE(...) VORN_ABI_PASTE_(__VA_ARGS__)
#define VORN_ABI                                                                                                      \
  VORN_ABI_PASTE(VORN_ABI_ARCH, VORN_ABI_0, VORN_ABI_1, VORN_ABI_2, VORN_ABI_3, VORN_ABI_4, VORN_ABI_5, VORN_ABI_6,   \
                 VORN_ABI_7, VORN_ABI_8, VORN_ABI_9, VORN_ABI_10, VORN_ABI_11, VORN_ABI_12, VORN_ABI_13, VORN_ABI_14, \
                 VORN_ABI_15, VORN_ABI_16, VORN_ABI_17, VORN_ABI_18)

// What every header's code, between VORN_HEADER_PUSH and VORN_HEADER_POP,
// is compiled with, whatever the caller's flags; the caller's own code after
// it is compiled as the caller asked.
//
// IEEE semantics: GCC announces each value-changing flag, which binary64.h
// refuses; Clang announces only some (-fassociative-math,
// -fno-signed-zeros, -fno-honor-nans and the rest define nothing), so under
// Clang the code is compiled precise, with the exceptions' semantics
// strict.
//
// No warnings of the kinds the arithmetic means to do: exact comparisons of
// doubles (-Wfloat-equal) and structs of doubles and flags (-Wpadded),
// which a caller's strict warnings would otherwise report in the headers.
#if defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
#  define VORN_HEADER_PUSH                                                                     \
    _Pragma("float_control(precise, on, push)") _Pragma("clang fp exceptions(strict)")         \
        _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wfloat-equal\"") \
            _Pragma("clang diagnostic ignored \"-Wpadded\"")
#  define VORN_HEADER_POP _Pragma("clang diagnostic pop") _Pragma("float_control(pop)")
#elif defined(__clang__)
// Elsewhere (AArch64, the other target CI builds with Clang) Clang 14 has
// no strict floating point and refuses float_control, whose state has no
// other push and pop: as under GCC, the operations' opacity keeps them from
// contraction, and the flags Clang does not announce (-fassociative-math,
// -fno-signed-zeros and the rest) are the caller's to leave out.
#  define VORN_HEADER_PUSH                                                                 \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wfloat-equal\"") \
        _Pragma("clang diagnostic ignored \"-Wpadded\"")
#  define VORN_HEADER_POP _Pragma("clang diagnostic pop")
#elif defined(__GNUC__)
#  define VORN_HEADER_PUSH _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wfloat-equal\"")
#  define VORN_HEADER_POP _Pragma("GCC diagnostic pop")
#else
#  define VORN_HEADER_PUSH
#  define VORN_HEADER_POP
#endif

#endif  // VORN_DETAIL_ABI_H
