// Binary64 arithmetic as IEEE 754 defines it, whatever the compiler, the
// target's evaluation format or the caller's build options.
//
// The tools for every step of vorn's formulas:
//
//   value                 how the formula carries a binary64 value that
//                         it has not computed itself, an argument or a
//                         power: a double, or on x87 its bits (below);
//   pin(v)                hands v on as a binary64 value produced at this
//                         point of the program, unknown to the optimiser;
//   is_zero(x)            x == 0.0 (either sign), on the bits;
//   power(x, a)           pow(x, a), rounded to binary64;
//   negated_quotient(n, d)  (-n) / d: the sign flipped first, then one
//                         binary64 division rounded once in the current mode;
//   negate(v)             -v.
//
// The comparison and the division are not written as C++ floating-point
// operations, so no floating-point licence of the compiler's (no NaNs, no
// signed zeros, reciprocals) can reach them, announced or not.
#ifndef VORN_SRC_FP_BINARY64_H
#define VORN_SRC_FP_BINARY64_H

#include <cmath>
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

// One floating-point unit for binary64: SSE2 on x86-64, where every
// processor has it, and SSE2 or the x87 alone on i386.  GCC's -mfpmath=387
// for x86-64 and -mfpmath=both move doubles through x87 registers where no
// code of vorn's expects it, and are refused.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SSE2_MATH__)
#  error "vorn computes with SSE2 on x86-64: build it without -mfpmath=387"
#endif
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__)) && defined(__FLT_EVAL_METHOD__) && \
    __FLT_EVAL_METHOD__ < 0
#  error "vorn computes with one floating-point unit: build it without -mfpmath=both"
#endif

// The x87 unit evaluates in extended precision (FLT_EVAL_METHOD 2); SSE2
// and every other target evaluates binary64 in binary64.
#if defined(__i386__) && !defined(__SSE2_MATH__) && defined(__GNUC__)
#  define VORN_X87_MATH 1
#else
#  define VORN_X87_MATH 0
#endif

namespace vorn {
namespace fp {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

constexpr std::uint64_t kSignBit = UINT64_C(0x8000000000000000);
constexpr std::uint64_t kExponentBits = UINT64_C(0x7ff0000000000000);
constexpr std::uint64_t kQuietBit = UINT64_C(0x0008000000000000);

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

inline bool is_nan_bits(std::uint64_t bits) noexcept {
    return (bits & ~kSignBit) > kExponentBits;
}

// The empty asm is volatile and clobbers memory, so the value is opaque (no
// constant folding, no algebra across it) and stays in program order with
// every call, fesetround included, even once inlined into a caller that was
// compiled without -frounding-math.
inline std::uint64_t pin_bits(std::uint64_t bits) noexcept {
#if defined(__GNUC__)
    __asm__ __volatile__("" : "+m"(bits) : : "memory");
#else
    volatile std::uint64_t stored = bits;
    bits = stored;
#endif
    return bits;
}

#if VORN_X87_MATH

// x87 code moves a double it only copies through the x87 stack (fldl, then
// fstl), at any optimisation level; at -O0 Clang does so with every double
// parameter on entry.  The load quiets a signalling NaN and raises invalid,
// and with underflow unmasked the store of a subnormal number traps.  So x87
// code carries the caller's arguments, and the power it divides by, as their
// bits, and nothing of vorn's loads one onto the x87 stack before pow or the
// division reads it.  The i386 calling convention passes a double and a
// 64-bit integer alike, in eight bytes on the stack, so the same bits reach
// pow as the caller passed.
using value = std::uint64_t;

inline value value_of(double v) noexcept {
    return bits_of(v);
}

// Storing an x87 register as a double is what rounds it to binary64.
inline double pin(double v) noexcept {
    return from_bits(pin_bits(bits_of(v)));
}

inline bool is_zero(value x) noexcept {
    return (pin_bits(x) << 1) == 0;
}

// pow, called with integer arguments through a pointer the compiler cannot
// see through: knowing it is pow, Clang would call pow with doubles instead,
// loaded onto the x87 stack.  pow returns its result in an x87 register;
// the one store of it is its rounding to binary64.
inline value power(value x, value a) noexcept {
    using Pow = double (*)(std::uint64_t, std::uint64_t);
    using Binary = double (*)(double, double);
    Pow pow_of_bits = reinterpret_cast<Pow>(reinterpret_cast<void (*)()>(static_cast<Binary>(std::pow)));
    __asm__("" : "+r"(pow_of_bits));
    return pin_bits(bits_of(pow_of_bits(pin_bits(x), pin_bits(a))));
}

// -v, exact for every input, without an x87 load of a signalling NaN.
inline double negate(double v) noexcept {
    return from_bits(bits_of(v) ^ kSignBit);
}

// (-n) / d rounded once to binary64 on the x87 unit, in the caller's
// rounding mode and with the flags and traps of a binary64 division.
//
// The precision control is set to 53 bits for the one division (and
// restored), which fixes the significand.  The x87 exponent range is wider
// than binary64's, so d is first multiplied by 2^15360, and the quotient
// with it, which maps binary64's least normal 2^-1022 onto the x87's
// 2^-16382: a quotient in binary64's subnormal range is then an x87
// denormal, rounded at the same place and raising underflow as binary64
// would.  The scaled divisor is exact and normal for every binary64 d (the
// largest, below 2^1024, becomes less than the x87's largest 2^16384), so
// no operand is an x87 denormal: scaling the dividend down instead would
// make one of a subnormal n, and an x87 with underflow unmasked traps on
// that exact product.  Scaling the quotient back is exact, and the final
// store is exact unless the quotient exceeds binary64's range, where the
// store is the overflow that binary64 arithmetic would give.
//
// Of two NaN operands the x87 returns the one with the larger significand;
// SSE2 and AArch64 return the first, quieted (d, a power, is never a
// signalling NaN).  A NaN n is returned here as they return it.
inline double negated_quotient(value n, value d) noexcept {
    const std::uint64_t minus_n = pin_bits(n) ^ kSignBit;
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
        "fldt %[up]\n\t"
        "fmull %[d]\n\t"
        "fdivrl %[n]\n\t"
        "fldt %[up]\n\t"
        "fmulp\n\t"
        "fstpl %[q]\n\t"
        "fldcw %[saved]\n\t"
        : [q] "=m"(q), [saved] "=m"(saved_cw), [cw53] "=m"(cw53)
        : [n] "m"(minus_n), [d] "m"(d), [up] "m"(up)
        : "eax", "cc", "memory", "st", "st(1)");
    if (is_nan_bits(minus_n)) {
        return from_bits(minus_n | kQuietBit);
    }
    return q;
}

#else

using value = double;

inline value value_of(double v) noexcept {
    return v;
}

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

// +0 and -0 compare equal to zero; a NaN does not.  On the bits, this is the
// IEEE comparison without touching the FPU: nothing can assume NaNs away
// from it, and a signalling NaN raises nothing here (pow raises invalid for
// it next).  Folding the test for a constant x of the caller's would be
// harmless, so x is not pinned here: a pin would copy x to a second
// register, since pow reads it next.
inline bool is_zero(value x) noexcept {
#  if defined(__GNUC__) && defined(__SSE2_MATH__) && defined(__x86_64__)
    // The bits moved by an asm of their own: through memcpy, GCC keeps a
    // spare copy of them in another register.
    std::uint64_t bits;
    __asm__("movq %1, %0" : "=r"(bits) : "x"(x));
    return (bits << 1) == 0;
#  else
    return (bits_of(x) << 1) == 0;
#  endif
}

// No compiler can turn a known a into a multiplication or a reciprocal.
inline value power(value x, value a) noexcept {
    return pin(std::pow(pin(x), pin(a)));
}

inline double negate(double v) noexcept {
    return -v;
}

#  if defined(__GNUC__) && defined(__SSE2_MATH__)

// The sign mask is read from memory by the xorpd itself, which takes 16
// aligned bytes (the upper lane of n is not used).
inline double negated_quotient(value n, value d) noexcept {
    alignas(16) static const double sign[2] = {-0.0, 0.0};
    n = pin(n);
    __asm__ __volatile__(
        "xorpd %[sign], %[n]\n\t"
        "divsd %[d], %[n]"
        : [n] "+x"(n)
        : [d] "x"(d), [sign] "m"(sign)
        : "memory");
    return n;
}

#  elif defined(__GNUC__) && defined(__aarch64__)

inline double negated_quotient(value n, value d) noexcept {
    n = pin(n);
    __asm__ __volatile__(
        "fneg %d[n], %d[n]\n\t"
        "fdiv %d[n], %d[n], %d[d]"
        : [n] "+w"(n)
        : [d] "w"(d)
        : "memory");
    return n;
}

#  else

// Elsewhere the division is the compiler's, between opaque values.
inline double negated_quotient(value n, value d) noexcept {
    return pin(pin(negate(pin(n))) / pin(d));
}

#  endif
#endif

// A value read from memory, any alignment.
inline value load(const char* p) noexcept {
    value v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace
}  // namespace fp
}  // namespace vorn

#endif  // VORN_SRC_FP_BINARY64_H
