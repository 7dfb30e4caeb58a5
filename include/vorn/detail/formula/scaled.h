// Binary64 numbers carried as m 2^e beyond binary64's exponent range: a
// significand 1 <= m < 2 and an integer e held in a double, which may pass
// any int.  Every step below is exact but where it says it rounds, and then
// it rounds once, in the current mode, as the operation it stands for
// would if binary64 had no exponent limits.
#ifndef VORN_DETAIL_FORMULA_SCALED_H
#define VORN_DETAIL_FORMULA_SCALED_H

#include <cmath>
#include <cstdint>

#include "binary64.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace fp {
inline namespace VORN_FP_UNIT {

struct Scaled {
    double m;
    double e;
};

// first where pick is true, else second, by the bits: a select, not a
// branch, whatever the compiler would make of ?: on doubles.
inline double select(bool pick, double first, double second) noexcept {
    const std::uint64_t mask = UINT64_C(0) - static_cast<std::uint64_t>(pick);
    return from_bits((bits_of(first) & mask) | (bits_of(second) & ~mask));
}

inline Scaled select(bool pick, Scaled first, Scaled second) noexcept {
    return {select(pick, first.m, second.m), select(pick, first.e, second.e)};
}

inline constexpr std::uint64_t kSignificandBits = UINT64_C(0x000fffffffffffff);
inline constexpr std::uint64_t kOneBits = UINT64_C(0x3ff0000000000000);

// v = m 2^e for a positive finite v, subnormals included: on the bits.
inline Scaled decompose(double v) noexcept {
    std::uint64_t bits = fp::bits_of(v) & ~kSignBit;
    int field = exponent_field(bits);
    if (field == 0) {
        const int shift = __builtin_clzll(bits) - 11;
        bits <<= shift;
        field = 1 - shift;
    }
    return {from_bits((bits & kSignificandBits) | kOneBits), static_cast<double>(field - 1023)};
}

// 2^n for -1074 <= n <= 1023.
inline double power_of_two(int n) noexcept {
    if (n >= -1022) {
        return from_bits(static_cast<std::uint64_t>(n + 1023) << 52);
    }
    return from_bits(UINT64_C(1) << (n + 1074));
}

// What a value of the given sign rounds to in the current direction where
// it lies beyond the largest finite number (huge) or below half the least
// subnormal, with the flags it raises, overflow or underflow and inexact:
// taken, not computed, since a processor takes thousands of cycles over an
// underflowing operation.  The value alone, the flags alone, and both.
inline double beyond_range_value(bool negative, bool huge, int direction) noexcept {
    // By direction (nearest, upward, downward, toward zero), sign and size:
    // the bits of the magnitude.
    constexpr std::uint64_t kMagnitudes[4][2][2] = {
        {{0, kExponentBits}, {0, kExponentBits}},                                // nearest
        {{1, kExponentBits}, {0, UINT64_C(0x7fefffffffffffff)}},                 // upward
        {{0, UINT64_C(0x7fefffffffffffff)}, {1, kExponentBits}},                 // downward
        {{0, UINT64_C(0x7fefffffffffffff)}, {0, UINT64_C(0x7fefffffffffffff)}},  // toward zero
    };
    const std::uint64_t sign = static_cast<std::uint64_t>(negative) << 63;
    return from_bits(kMagnitudes[direction][negative][huge] | sign);
}

inline int beyond_range_flags(bool huge) noexcept {
    return huge ? kOverflow | kInexact : kUnderflow | kInexact;
}

inline double beyond_range(bool negative, bool huge) noexcept {
    raise(beyond_range_flags(huge));
    return beyond_range_value(negative, huge, direction());
}

// m 2^e for 1/4 <= |m| < 4, rounded once: the multiplications by 2^1000 or
// 2^-1000 are exact, and the last is the one rounding, which raises the
// underflow or the overflow of the result itself.  Beyond 2^1026 and below
// 2^-1077 the result is taken (beyond_range).
inline double scale(double m, double e) noexcept {
    if (e > 1025.0 || e < -1077.0) {
        return beyond_range(bits_of(m) >> 63 != 0, e > 0.0);
    }
    int n = static_cast<int>(e);
    if (n > 1000) {
        m = pin(m * 0x1p1000);
        n -= 1000;
    } else if (n < -1000) {
        m = pin(m * 0x1p-1000);
        n += 1000;
    }
    return pin(m * power_of_two(n));
}

// m 2^e with 1 <= m < 4 brought to 1 <= m < 2, exactly (a select, not a
// branch).
inline Scaled normalised(double m, double e) noexcept {
    const bool high = m >= 2.0;
    return {select(high, pin(m * 0.5), m), e + static_cast<double>(high)};
}

// The magnitude of (-n) / d: one division of the significands, rounded
// as the negative quotient t = (-b) / u is, so that where the quotient is a
// normal number, scale(-q.m, q.e) is the division's result bit for bit.
inline Scaled quotient(Scaled n, Scaled d) noexcept {
    const double r = negate(pin(negate(n.m) / d.m));  // in (1/2, 2)
    const bool low = r < 1.0;
    return {select(low, pin(r * 2.0), r), n.e - d.e - static_cast<double>(low)};
}

// The positive quotient n / d, rounded once.
inline Scaled quotient_positive(Scaled n, Scaled d) noexcept {
    const double r = pin(n.m / d.m);
    const bool low = r < 1.0;
    return {select(low, pin(r * 2.0), r), n.e - d.e - static_cast<double>(low)};
}

// The quotient (-n) / d, or n / d where positive, as a binary64 value
// rounded once, into the subnormals too, with the flags of that one
// rounding: the exponents are shared between two normal operands, whose
// division is the only rounding.
inline double rounded_quotient(Scaled n, Scaled d, bool negative) noexcept {
    const double sign = negative ? -1.0 : 1.0;
    const double e = n.e - d.e;
    // The quotient lies in (2^(e-1), 2^(e+1)): in range where -1077 <= e <=
    // 1025, tested at once (two tests would make two branches, one of them
    // as unpredictable as the sign of e).
    if (!(std::fabs(e + 26.0) <= 1051.0)) {
        return beyond_range(negative, e > 0.0);
    }
    const int k = static_cast<int>(e);
    const int k_n = k / 2;
    const double numerator = pin(pin(sign * n.m) * power_of_two(k_n));
    const double denominator = pin(d.m * power_of_two(k_n - k));
    // The unit's binary64 division: on x87 the x87's would round a quotient
    // in the subnormal range twice, to 53 bits and then on the store, and
    // might raise no underflow.
    return negated_quotient(value_of(negate(numerator)), value_of(denominator));
}

inline Scaled product(Scaled p, Scaled q) noexcept {
    return normalised(pin(p.m * q.m), p.e + q.e);
}

inline bool less(Scaled p, Scaled q) noexcept {
    return p.e < q.e || (p.e == q.e && p.m < q.m);
}

// ln 2 in two parts of 40 significant bits, so that e ln2_hi and e ln2_lo
// are exact for |e| < 2^13, and the remainder, below 2^-81 ln 2.
inline constexpr double kLn2Hi = 0x1.62e42fefa2p-1;
inline constexpr double kLn2Lo = 0x1.9ef35793c6p-41;

// log(m 2^e) for |e| < 2^13: e ln2_hi exactly, plus e ln2_lo + log m
// rounded once, then the sum rounded once.  Non-decreasing in m 2^e (across
// a power of two too: log_monotone_test checks each e from -5200 to -1023,
// the exponents of |t| below 2^-1022, in every mode, on each math library
// the library is tested on); within
// about half an ulp of its value for |e| >= 2 (the final rounding, and
// 2^-53 absolute before it).
inline double log_of(Scaled v) noexcept {
    const double lm = fp::log(v.m);
    return pin(pin(v.e * kLn2Hi) + pin(pin(v.e * kLn2Lo) + lm));
}

// The product a b as hi + lo exactly (Dekker, with Veltkamp's split), for
// |a b| well inside the normal range; every product pinned, so that no
// compiler contracts one into a fused multiply-add.
struct TwoProduct {
    double hi;
    double lo;
};

inline double split_high(double v) noexcept {
    const double c = pin(v * 134217729.0);  // 2^27 + 1
    return pin(c - pin(c - v));
}

inline TwoProduct two_product(double a, double b) noexcept {
    const double p = pin(a * b);
    const double ah = split_high(a);
    const double al = pin(a - ah);
    const double bh = split_high(b);
    const double bl = pin(b - bh);
    const double err = pin(pin(pin(pin(pin(ah * bh) - p) + pin(ah * bl)) + pin(al * bh)) + pin(al * bl));
    return {p, err};
}

// The integer nearest to v for |v| < 2^51 (in directed modes, a neighbour
// of it): the addition of 1.5 2^52 drops v's fraction.
inline double round_to_integer(double v) noexcept {
    return pin(pin(v + 0x1.8p52) - 0x1.8p52);
}

}  // namespace VORN_FP_UNIT
}  // namespace fp
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_SCALED_H
