// Binary64 arithmetic as IEEE 754 defines it, whatever the compiler, the
// target's evaluation format or the caller's build options.
//
// The tools for every step of vorn's formulas:
//
//   pin(v)                hands v on as a binary64 value produced at this
//                         point of the program, unknown to the optimiser
//                         (pin_from for an argument, read where it lies);
//   is_zero(v)            v == 0.0 (either sign), on the bits;
//   negate(v)             -v;
//   negated_quotient(n, d)  (-n) / d: the sign flipped first, then one
//                         binary64 division rounded once in the current mode.
//
// The comparison and the division are not written as C++ floating-point
// operations, so no floating-point licence of the compiler's (no NaNs, no
// signed zeros, reciprocals) can reach them, announced or not.
#ifndef VORN_SRC_FP_BINARY64_H
#define VORN_SRC_FP_BINARY64_H

#include <cstdint>
#include <cstring>

// Value-changing floating-point modes that the compiler announces.  GCC
// announces each of its flags; Clang announces -ffast-math, -Ofast,
// -ffp-model=fast and -ffinite-math-only; MSVC announces /fp:fast.  Clang's
// other licences define no macro, and find nothing here to work on.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) ||             \
    defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__) || defined(__NO_SIGNED_ZEROS__) || \
    defined(__NO_TRAPPING_MATH__) || defined(_M_FP_FAST)
#  error "vorn needs IEEE 754 semantics: build it without -ffast-math, -Ofast or value-changing FP flags"
#endif

// The x87 unit evaluates in extended precision (FLT_EVAL_METHOD 2); SSE2
// and every other target evaluates binary64 in binary64.
#if (defined(__i386__) || defined(__x86_64__)) && !defined(__SSE2_MATH__) && defined(__GNUC__)
#  define VORN_X87_MATH 1
#else
#  define VORN_X87_MATH 0
#endif

namespace vorn {
namespace fp {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

inline std::uint64_t bits_of(double v) noexcept {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline double from_bits(std::uint64_t bits) noexcept {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The empty asm is volatile and clobbers memory, so the value is opaque (no
// constant folding, no algebra across it) and stays in program order with
// every call, fesetround included, even once inlined into a caller that was
// compiled without -frounding-math.
//
// On x87 the value goes through memory as an integer: storing an x87
// register as a double is what rounds it to binary64, and an argument that
// is only ever moved as an integer is not loaded onto the x87 stack, where a
// signalling NaN would raise invalid.
#if VORN_X87_MATH
inline double pin_bits(std::uint64_t bits) noexcept {
    __asm__ __volatile__("" : "+m"(bits) : : "memory");
    return from_bits(bits);
}

inline double pin(double v) noexcept {
    return pin_bits(bits_of(v));
}
#else
inline double pin(double v) noexcept {
#  if defined(__GNUC__) && defined(__SSE2_MATH__)
    __asm__ __volatile__("" : "+x"(v) : : "memory");
#  elif defined(__GNUC__) && defined(__aarch64__)
    __asm__ __volatile__("" : "+w"(v) : : "memory");
#  elif defined(__GNUC__)
    __asm__ __volatile__("" : "+m"(v) : : "memory");
#  else
    volatile double stored = v;
    v = stored;
#  endif
    return v;
}
#endif

// pin() of a value in memory, read as an integer: for the function's own
// arguments, which on i386 arrive on the stack and can then be passed on
// without an x87 load.
inline double pin_from(const double& v) noexcept {
#if VORN_X87_MATH
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);  // from v's place, not from a copy of v
    return pin_bits(bits);
#else
    return pin(v);
#endif
}

// +0 and -0 compare equal to zero; a NaN does not.  On the bits, this is the
// IEEE comparison without touching the FPU: nothing can assume NaNs away
// from it, and a signalling NaN raises nothing here (pow raises invalid for
// it next).
inline bool is_zero(double v) noexcept {
    return (bits_of(v) << 1) == 0;
}

// -v, exact for every input.
inline double negate(double v) noexcept {
#if VORN_X87_MATH
    return from_bits(bits_of(v) ^ UINT64_C(0x8000000000000000));  // no x87 load of a signalling NaN
#else
    return -v;
#endif
}

#if VORN_X87_MATH

// (-n) / d rounded once to binary64 on the x87 unit, in the caller's
// rounding mode and with the flags a binary64 division raises.
//
// The precision control is set to 53 bits for the one fdiv (and restored),
// which fixes the significand; the x87 exponent range is wider than
// binary64's, so n is first multiplied by 2^-15360, which maps binary64's
// least normal 2^-1022 onto the x87's 2^-16382: a quotient in binary64's
// subnormal range is then an x87 denormal, rounded at the same place and
// signalling underflow as binary64 would.  Both multiplications by a power
// of two are exact, and the scaled-back quotient is a binary64 number, so
// the final store is exact, unless the quotient exceeds binary64's range,
// where the store is the overflow that binary64 arithmetic would give.
inline double negated_quotient(double n, double d) noexcept {
    const double minus_n = negate(n);
    static const long double down = 0x1p-15360L;
    static const long double up = 0x1p15360L;
    double q;
    std::uint16_t saved_cw;
    std::uint16_t cw53;
    __asm__ __volatile__(
        "fnstcw %[saved]\n\t"
        "movzwl %[saved], %%eax\n\t"
        "andl $0xfcff, %%eax\n\t"
        "orl $0x0200, %%eax\n\t"
        "movw %%ax, %[cw53]\n\t"
        "fldcw %[cw53]\n\t"
        "fldt %[down]\n\t"
        "fmull %[n]\n\t"
        "fdivl %[d]\n\t"
        "fldt %[up]\n\t"
        "fmulp\n\t"
        "fstpl %[q]\n\t"
        "fldcw %[saved]\n\t"
        : [q] "=m"(q), [saved] "=m"(saved_cw), [cw53] "=m"(cw53)
        : [n] "m"(minus_n), [d] "m"(d), [down] "m"(down), [up] "m"(up)
        : "eax", "cc", "memory", "st", "st(1)");
    return q;
}

#elif defined(__GNUC__) && defined(__SSE2_MATH__)

inline double negated_quotient(double n, double d) noexcept {
    const double sign = from_bits(UINT64_C(0x8000000000000000));
    __asm__ __volatile__(
        "xorpd %[sign], %[n]\n\t"
        "divsd %[d], %[n]"
        : [n] "+x"(n)
        : [d] "x"(d), [sign] "x"(sign)
        : "memory");
    return n;
}

#elif defined(__GNUC__) && defined(__aarch64__)

inline double negated_quotient(double n, double d) noexcept {
    __asm__ __volatile__(
        "fneg %d[n], %d[n]\n\t"
        "fdiv %d[n], %d[n], %d[d]"
        : [n] "+w"(n)
        : [d] "w"(d)
        : "memory");
    return n;
}

#else

// Elsewhere the division is the compiler's, between opaque values.
inline double negated_quotient(double n, double d) noexcept {
    return pin(pin(negate(n)) / pin(d));
}

#endif

}  // namespace
}  // namespace fp
}  // namespace vorn

#endif  // VORN_SRC_FP_BINARY64_H
