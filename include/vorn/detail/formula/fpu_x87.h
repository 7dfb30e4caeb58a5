// The x87 alone (i386 without SSE2): registers in extended precision, so
// that every binary64 step needs care.
//
// x87 code moves a double it only copies through the x87 stack (fldl, then
// fstl), at any optimisation level; at -O0 Clang does so with every double
// parameter on entry.  The load quiets a signalling NaN and raises invalid,
// and with underflow unmasked the store of a subnormal number traps.  So x87
// code carries the caller's arguments, and the power it divides by, as
// their bits, in a type of their own that a double does not convert to, and
// nothing of vorn's loads one onto the x87 stack before pow or the division
// reads it.  The i386 calling convention passes a double and a 64-bit
// integer alike, in eight bytes on the stack, so the same bits reach pow as
// the caller passed.
#ifndef VORN_DETAIL_FORMULA_FPU_X87_H
#define VORN_DETAIL_FORMULA_FPU_X87_H

#include <cmath>
#include <cstdint>

#include "bits.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace fp {
inline namespace VORN_FP_UNIT {

// bits_of of a double beside the one of a value below, for the code of this
// namespace, where the unit's own would hide it.
using vorn::fp::bits_of;

struct value {
    std::uint64_t bits;
};

inline value value_of(double v) noexcept {
    return value{fp::bits_of(v)};
}

inline value value_from_bits(std::uint64_t bits) noexcept {
    return value{bits};
}

inline std::uint64_t bits_of(value v) noexcept {
    return v.bits;
}

inline double double_of(value v) noexcept {
    return from_bits(v.bits);
}

// Storing an x87 register as a double is what rounds it to binary64.
inline double pin(double v) noexcept {
    return from_bits(pin_bits(fp::bits_of(v)));
}

inline bool is_zero(value x) noexcept {
    return (pin_bits(x.bits) << 1) == 0;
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
    return value{pin_bits(fp::bits_of(pow_of_bits(pin_bits(x.bits), pin_bits(a.bits))))};
}

// -v, exact for every input, without an x87 load of a signalling NaN.
inline double negate(double v) noexcept {
    return from_bits(fp::bits_of(v) ^ kSignBit);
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
    const std::uint64_t minus_n = pin_bits(n.bits) ^ kSignBit;
    const long double up = 0x1p15360L;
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
        : [n] "m"(minus_n), [d] "m"(d.bits), [up] "m"(up)
        : "eax", "cc", "memory", "st", "st(1)");
    if (is_nan_bits(minus_n)) {
        return from_bits(minus_n | kQuietBit);
    }
    return q;
}

inline constexpr std::uint16_t kFlags = 0x3f;
inline constexpr std::uint16_t kPrecision = 0x0300;
inline constexpr std::uint16_t kPrecision53 = 0x0200;

inline std::uint16_t read_control() noexcept {
    std::uint16_t c;
    __asm__ __volatile__("fnstcw %0" : "=m"(c) : : "memory");
    return c;
}

inline void write_control(std::uint16_t c) noexcept {
    __asm__ __volatile__("fldcw %0" : : "m"(c) : "memory");
}

inline std::uint16_t read_status() noexcept {
    std::uint16_t s;
    __asm__ __volatile__("fnstsw %0" : "=m"(s) : : "memory");
    return s;
}

// A scope in which the compiler's x87 arithmetic rounds its significands to
// 53 bits, as binary64 does.  (The exponent range stays the x87's: code in
// such a scope keeps its intermediates inside binary64's normal range, and
// leaves results that may not be to the math library, whose own rounding
// to binary64 is the store that follows.)
class Binary64 {
  public:
    Binary64() noexcept : saved_(read_control()) {
        write_control(static_cast<std::uint16_t>((saved_ & ~kPrecision) | kPrecision53));
    }
    ~Binary64() { write_control(saved_); }
    Binary64(const Binary64&) = delete;
    Binary64& operator=(const Binary64&) = delete;

  private:
    std::uint16_t saved_;
};

// The math library computes in extended precision, which it may rely on:
// called with the precision control at 64 bits, and the result stored.
template <class F>
inline double call_extended(F f) noexcept {
    const std::uint16_t c = read_control();
    write_control(static_cast<std::uint16_t>(c | kPrecision));
    const double r = f();
    write_control(c);
    return pin(r);
}

inline double exp(double v) noexcept {
    return call_extended([v] { return std::exp(v); });
}
inline double expm1(double v) noexcept {
    return call_extended([v] { return std::expm1(v); });
}
inline double log(double v) noexcept {
    return call_extended([v] { return std::log(v); });
}
inline double log1p(double v) noexcept {
    return call_extended([v] { return std::log1p(v); });
}
inline double exp2(double v) noexcept {
    return call_extended([v] { return std::exp2(v); });
}
inline double log2(double v) noexcept {
    return call_extended([v] { return std::log2(v); });
}
inline double pow(double x, double y) noexcept {
    return call_extended([x, y] { return std::pow(x, y); });
}

struct Held {
    std::uint16_t control;
    std::uint16_t status;
};

inline Held hold() noexcept {
    const Held h{read_control(), read_status()};
    __asm__ __volatile__("fnclex" : : : "memory");
    if ((h.control & kFlags) != kFlags) {
        write_control(static_cast<std::uint16_t>(h.control | kFlags));
    }
    return h;
}

inline int raised(const Held&) noexcept {
    return read_status() & kAllFlags;
}

// The flags set without raising them: written into the environment.
inline void raise(int flags) noexcept {
    const std::uint16_t want = static_cast<std::uint16_t>(flags & kFlags);
    if ((read_status() & want) != want) {
        std::uint16_t env[14];
        __asm__ __volatile__("fnstenv %0" : "=m"(env) : : "memory");
        env[2] = static_cast<std::uint16_t>(env[2] | want);
        __asm__ __volatile__("fldenv %0" : : "m"(env) : "memory");
    }
}

// The rounding direction: 0 to nearest, 1 upward, 2 downward, 3 toward zero.
inline int direction() noexcept {
    constexpr int kDirections[] = {0, 2, 1, 3};  // the control word's RC: nearest, down, up, zero
    return kDirections[(read_control() >> 10) & 3];
}

// The flags written into the environment: fnstenv (which masks every
// exception as it saves), the status word's flags replaced, fldenv, and the
// control word put back last.
inline void release(const Held& h, int flags) noexcept {
    const std::uint16_t want = static_cast<std::uint16_t>((h.status | flags) & kFlags);
    if ((read_status() & kFlags) != want) {
        std::uint16_t env[14];  // the 28-byte protected-mode environment
        __asm__ __volatile__("fnstenv %0" : "=m"(env) : : "memory");
        env[2] = static_cast<std::uint16_t>((env[2] & ~kFlags) | want);
        __asm__ __volatile__("fldenv %0" : : "m"(env) : "memory");
    }
    if (read_control() != h.control) {
        write_control(h.control);
    }
}

}  // namespace VORN_FP_UNIT
}  // namespace fp
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_FPU_X87_H
