// Binary64 arithmetic as IEEE 754 defines it, whatever the compiler, the
// target's evaluation format or the caller's build options.
//
// Three tools, used for every step of vorn's formulas:
//
//   pin(v)        hands v on as a binary64 value produced at this point of
//                 the program, unknown to the optimiser;
//   negate(v)     flips the sign;
//   divide(n, d)  one binary64 division, rounded once in the current mode.
#ifndef VORN_SRC_FP_BINARY64_H
#define VORN_SRC_FP_BINARY64_H

#include <cstdint>

// Value-changing floating-point modes that the compiler announces.  GCC
// announces each of its flags; Clang announces -ffast-math, -Ofast,
// -ffp-model=fast and -ffinite-math-only, and the pragma below pins its
// other ones; MSVC announces /fp:fast.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) ||             \
    defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__) || defined(__NO_SIGNED_ZEROS__) || \
    defined(__NO_TRAPPING_MATH__) || defined(_M_FP_FAST)
#  error "vorn needs IEEE 754 semantics: build it without -ffast-math, -Ofast or value-changing FP flags"
#endif

// Clang's -fno-signed-zeros, -freciprocal-math, -fassociative-math,
// -funsafe-math-optimizations, -fno-honor-nans, -fno-honor-infinities and
// -fapprox-func define no macro.  Under this pragma the comparisons and the
// division carry none of those licences, and every value that enters a math
// function comes from pin(), so no rewrite has anything left to work on.
#if defined(__clang__)
#  define VORN_STRICT_FP_BEGIN _Pragma("float_control(precise, on, push)")
#  define VORN_STRICT_FP_END _Pragma("float_control(pop)")
#else
#  define VORN_STRICT_FP_BEGIN
#  define VORN_STRICT_FP_END
#endif

// The x87 unit evaluates in extended precision (FLT_EVAL_METHOD 2); SSE2
// and every other target evaluates binary64 in binary64.
#if (defined(__i386__) || defined(__x86_64__)) && !defined(__SSE2_MATH__) && defined(__GNUC__)
#  define VORN_X87_MATH 1
#else
#  define VORN_X87_MATH 0
#endif

VORN_STRICT_FP_BEGIN

namespace vorn {
namespace fp {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

// The empty asm is volatile and clobbers memory, so the value is opaque (no
// constant folding, no algebra across it) and stays in program order with
// every call, fesetround included, even once inlined into a caller that was
// compiled without -frounding-math.  On x87 the operand lives in memory,
// which is also what rounds an extended register to binary64.
inline double pin(double v) noexcept {
#if defined(__GNUC__) && defined(__SSE2_MATH__)
    __asm__ __volatile__("" : "+x"(v) : : "memory");
#elif defined(__GNUC__) && defined(__aarch64__)
    __asm__ __volatile__("" : "+w"(v) : : "memory");
#elif defined(__GNUC__)
    __asm__ __volatile__("" : "+m"(v) : : "memory");
#else
    volatile double stored = v;
    v = stored;
#endif
    return v;
}

// -v: exact for every input, so the only licence that could touch it is the
// one about the sign of zero, which the guards above refuse (GCC) or the
// pragma withdraws (Clang).  Flipping the bits through an integer register
// would do the same in three instructions instead of one.
inline double negate(double v) noexcept {
    return -v;
}

#if VORN_X87_MATH

// n / d rounded once to binary64 on the x87 unit, in the caller's rounding
// mode and with the flags a binary64 division raises.
//
// The precision control is set to 53 bits for the one fdiv (and restored),
// which fixes the significand; the x87 exponent range is wider than
// binary64's, so n is first scaled by 2^-15360, which maps binary64's least
// normal 2^-1022 onto the x87's 2^-16382: a quotient in binary64's subnormal
// range is then an x87 denormal, rounded at the same place and signalling
// underflow as binary64 would.  Both scalings by a power of two are exact,
// and the scaled-back quotient is a binary64 number, so the final store is
// exact, unless the quotient exceeds binary64's range, where the store is
// the overflow that binary64 arithmetic would give.
inline double divide(double n, double d) noexcept {
    double q;
    std::uint16_t saved_cw;
    std::uint16_t cw53;
    const std::int32_t down = -15360;
    const std::int32_t up = 15360;
    __asm__ __volatile__(
        "fnstcw %[saved]\n\t"
        "movzwl %[saved], %%eax\n\t"
        "andl $0xfcff, %%eax\n\t"
        "orl $0x0200, %%eax\n\t"
        "movw %%ax, %[cw53]\n\t"
        "fldcw %[cw53]\n\t"
        "fildl %[down]\n\t"
        "fldl %[n]\n\t"
        "fscale\n\t"
        "fstp %%st(1)\n\t"
        "fdivl %[d]\n\t"
        "fildl %[up]\n\t"
        "fxch %%st(1)\n\t"
        "fscale\n\t"
        "fstp %%st(1)\n\t"
        "fstpl %[q]\n\t"
        "fldcw %[saved]\n\t"
        : [q] "=m"(q), [saved] "=m"(saved_cw), [cw53] "=m"(cw53)
        : [n] "m"(n), [d] "m"(d), [down] "m"(down), [up] "m"(up)
        : "eax", "cc", "memory", "st", "st(1)");
    return q;
}

#else

inline double divide(double n, double d) noexcept {
    return pin(pin(n) / pin(d));
}

#endif

}  // namespace
}  // namespace fp
}  // namespace vorn

VORN_STRICT_FP_END

#endif  // VORN_SRC_FP_BINARY64_H
