// The log-scale tails of the type-2 Gumbel distribution, for the bindings
// that offer them (libvorn exports only P and Q):
//
//     log P = t = (-b) / x^a,        log Q = log(1 - e^t),
//
// finite where P or Q has underflowed.  They start from the same
// u = pow(x, a) and t = (-b) / u as P and Q (gumbel2_formula.h), with the
// same special values: at x = +-0 log P = -inf and log Q = +0, with nothing
// evaluated; NaNs pass through; outside the support the formula's value.
//
// log P.  Where u is a normal number, log P is t itself, so that
// exp(log P) == P bit for bit in every rounding mode.  Where u is
// subnormal, zero or infinite, t carries pow's underflow or overflow
// (x = 1e-100, a = 2: t = -inf, log P = -1e200), and for x > 0 and finite a
// and b the power is taken apart instead: with x = m 2^e, sqrt(1/2) <= m <
// sqrt(2),
//
//     x^a = pow(m, a) * 2^(a e),   a e = K + f,  K an integer, |f| <= 1,
//
// a e split exactly (e has 11 bits: a cut to 30 bits, times e, and the
// other 23 bits of a, times e, are both exact), so that
//
//     x^a = pow(m, a) * exp(f ln 2) * 2^K = s 2^k,  1/2 <= s < 1,
//
// with both factors normal: |a log2 m| <= |a|/2, so pow(m, a) is normal for
// |a| < 2042, and beyond that it is pow(m, a/4)^4, renormalised after each
// squaring.  Then log P = -(b / s) 2^-k, rounded once more where it is
// subnormal.  Its relative error is that of pow (four times it where the
// fourth power is taken), of exp and of the rounding of f ln 2, and three
// roundings: about 4 ulps, where t from the formula had none of its digits.
// Where |a log2 x| > 4088 neither factor is needed: |log P| = b / x^a is
// below 2^(1024 - 4088) or above 2^(4088 - 1074), and t (-0 or -inf) is the
// value rounded to nearest.  There exp(log P) == P to nearest wherever P
// is 0 or 1 anyway; where pow's underflow or overflow puts P itself off
// (b so large or small that b / x^a is moderate), log P is the accurate one.
//
// log Q.  With t as above,
//
//   -ln 2 < t <= -2^-1022:  log(-expm1(t)).  Q is in (0, 1/2] to the
//       accuracy of expm1, and a relative error e of Q is an absolute error
//       e of log Q, whose magnitude is at least ln 2: at most 1.45 e of it.
//       Where |t| <= 2^-26, log Q = log|t| - |t|/2 + t^2/24 ..., and
//       log(-t) + t/2 is as good and skips expm1: t^2/24 < 2^-56.5, and
//       |log Q| > 18.
//   t <= -ln 2:  log1p(-exp(t)).  P = exp(t) <= 1/2, and a relative error e
//       of P moves log1p(-P) by P e / Q, at most 1.45 e of |log Q|, which
//       is at least P.  Where P < 2^-54 (t < -37.5), log1p(-P) = -P (1 + P/2
//       ...) rounds as -P, within a quarter of an ulp more, and log1p is
//       skipped; where e^t < 2^-1075 (t < -745.25), log Q is -0, the value
//       nearest to -e^t, with the underflow and inexact that exp raises.
//   -2^-1022 < t < 0:  Q = |t| (1 - |t|/2 ...) is subnormal and has lost
//       digits, but log Q is -708 or less: |t| = r 2^n with r the quotient
//       of the significands of b and u (one division) and n the difference
//       of their exponents, and log Q = n ln 2 + log r, ln 2 in two parts so
//       that n ln2_hi is exact.  |t|/2 is below 2^-1023, far below an ulp of
//       log Q (2^-43 at least), and the errors of r and log r, absolute
//       errors of a few 2^-53, are below a hundredth of one: log Q is within
//       about half an ulp.
//   u out of range:  the rescaled |t| = (b / s) 2^-k goes the same ways;
//       where |a log2 x| > 4088 and x^a is huge, log Q = log b - a log x,
//       |log Q| > 2000, each term within about an ulp and a half of itself
//       and |a log x| <= |log Q| + 745, so within about 4 ulps; where x^a is
//       tiny, log Q = -0, as for |t| beyond binary64.
//   t >= 0 (outside the support):  Q <= 0, and log gives -inf or NaN.
//
// The condition numbers are the problem's own: a relative error e of t
// moves log P by e |log P|, and log Q by about e |t| for large |t| (where
// log Q = -e^t), by at most e where |t| < ln 2.
//
// Rounding modes.  Every step rounds in the current mode, and "accurate"
// in a directed mode means the bounds above with each rounding counted as a
// whole ulp instead of half: the result is close to the exact value, not
// the exact value rounded in that direction.
//
// Flags.  Wherever u is normal, the flags are those of the steps, as for P
// and Q.  Where u is out of range and its rescaling takes over, the flags
// of the replaced steps are not left behind: the flags found on entry are
// restored, and only inexact and what the final rounding raises (underflow
// of a tiny result, overflow to -inf) are added.
#ifndef VORN_SRC_CDF_GUMBEL2_LOG_H
#define VORN_SRC_CDF_GUMBEL2_LOG_H

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "../fp/binary64.h"
#include "gumbel2_formula.h"

namespace vorn {
namespace gumbel2 {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

constexpr double kLn2 = 0x1.62e42fefa39efp-1;
// ln 2 in two parts: 32 significant bits, so that n ln2_hi is exact for
// |n| < 2^21, and the rest.
constexpr double kLn2Hi = 0x1.62e42feep-1;
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;
constexpr double kMinNormal = 0x1p-1022;

inline std::uint64_t bits_of_value(fp::value v) noexcept {
#if VORN_X87_MATH
    return v;
#else
    return fp::bits_of(v);
#endif
}

inline int exponent_field(std::uint64_t bits) noexcept {
    return static_cast<int>((bits >> 52) & 0x7ff);
}

inline bool is_normal_bits(std::uint64_t bits) noexcept {
    const int e = exponent_field(bits);
    return e != 0 && e != 0x7ff;
}

// True when pow(x, a) is certainly a normal number, from the bits alone.
// First the common case, cheaply: 2^-127 <= |x| < 2^128 and |a| < 7.5 make
// |a log2 x| < 960.  Otherwise more closely: a normal x with exponent e has
// |log2 x| < |e| + 1, and |a| < 2^s for a's exponent s, so |a log2 x| <
// (|e| + 1) 2^s, which must stay below 1000.
inline bool power_is_surely_normal(std::uint64_t x, std::uint64_t a) noexcept {
    constexpr std::uint64_t kMagnitude = ~fp::kSignBit;
    constexpr std::uint64_t kLow = UINT64_C(0x3800000000000000);    // 2^-127
    constexpr std::uint64_t kHigh = UINT64_C(0x47f0000000000000);   // 2^128
    constexpr std::uint64_t kShape = UINT64_C(0x401e000000000000);  // 7.5
    if ((x & kMagnitude) - kLow < kHigh - kLow && (a & kMagnitude) < kShape) {
        return true;
    }
    const int xe = exponent_field(x);
    const int ae = exponent_field(a);
    if (xe == 0 || xe == 0x7ff || ae == 0x7ff) {
        return false;
    }
    const int lx = (xe > 1023 ? xe - 1023 : 1023 - xe) + 1;
    const int sa = ae - 1022;  // |a| < 2^sa
    if (sa > 10) {
        return false;
    }
    return (sa > 0 ? lx << sa : lx) <= 1000;
}

// x^a = s 2^k, 1/2 <= s < 1, for x > 0 and a finite (see the top of the
// file); ok is false where |a log2 x| > 4088.
struct ScaledPower {
    double s;
    double k;
    bool ok;
};

constexpr int kRangeFlags = FE_OVERFLOW | FE_UNDERFLOW;
constexpr std::uint64_t kLargestBits = UINT64_C(0x7fefffffffffffff);

// pow's result u is out of range where pow overflowed or underflowed: u is
// zero, subnormal or infinite, or, in the directed modes, the largest finite
// number or the least subnormal in place of an infinity or a zero; so pow's
// flags are looked at as well as u.  (Their state before is the caller's to
// keep.)
inline bool in_range(std::uint64_t u, int raised) noexcept {
    return raised == 0 && is_normal_bits(u) && (u << 1) != (kLargestBits << 1);
}

inline bool power_in_range(double m, double a, double* y) noexcept {
    std::feclearexcept(kRangeFlags);
    *y = fp::pin(std::pow(m, a));
    return in_range(fp::bits_of(*y), std::fetestexcept(kRangeFlags));
}

inline ScaledPower scaled_power(double x, double a) noexcept {
    int e;
    double m = std::frexp(x, &e);  // [1/2, 1)
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2.0;
        --e;
    }
    double big = 0.0;   // K
    double frac = 0.0;  // f
    if (e != 0) {
        if (!(std::fabs(a) <= 0x1p30)) {
            return {0.0, 0.0, false};
        }
        const double a_hi = fp::from_bits(fp::bits_of(a) & ~UINT64_C(0x7fffff));
        const double a_lo = a - a_hi;
        const double de = static_cast<double>(e);
        const double p1 = fp::pin(a_hi * de);  // exact
        const double p2 = fp::pin(a_lo * de);  // exact
        const double k1 = std::nearbyint(p1);
        const double k2 = std::nearbyint(p2);
        big = k1 + k2;
        frac = fp::pin((p1 - k1) + (p2 - k2));
    }
    int k;
    double s;
    double y;
    if (power_in_range(m, a, &y)) {
        s = std::frexp(y, &k);
    } else {
        double y4;
        if (!power_in_range(m, a * 0.25, &y4)) {
            return {0.0, 0.0, false};
        }
        int k4;
        s = std::frexp(y4, &k4);
        int k2;
        s = std::frexp(fp::pin(s * s), &k2);
        int k1;
        s = std::frexp(fp::pin(s * s), &k1);
        k = 4 * k4 + 2 * k2 + k1;
    }
    int kw;
    const double w = fp::pin(std::exp(fp::pin(frac * kLn2)));
    s = std::frexp(fp::pin(s * w), &kw);
    return {s, big + static_cast<double>(k + kw), true};
}

// q 2^n, for an n that may lie far beyond an int: beyond +-2200 the result
// is an infinity or zero either way.
inline double scaled(double q, double n) noexcept {
    const double clamped = n > 2200.0 ? 2200.0 : (n < -2200.0 ? -2200.0 : n);
    return fp::pin(std::scalbn(q, static_cast<int>(clamped)));
}

// The ways log Q is computed from t, in the order of t:
//
//   kNegligible  t < -745.25: e^t < 2^-1075, and log Q = -e^t rounds to -0
//                (raising underflow and inexact, as exp does);
//   kMinusP      t < -37.5: e^t < 2^-54, and log1p(-P) = -P (1 + P/2 ...)
//                rounds as -P does, within a quarter of an ulp more;
//   kLog1p       t <= -ln 2: log1p(-exp(t)), and t = -inf, where Q = 1;
//   kLogQ        t <= -2^-26: log(-expm1(t));
//   kLogMinusT   t <= -2^-1022: log Q = log|t| - |t|/2 + t^2/24 ..., and
//                t^2/24 < 2^-56.5 against |log Q| > 18: log(-t) + t/2;
//   kTiny        t <= 0: |t| from the significands (below);
//   kOutside     t > 0 or NaN: the formula's log(-expm1(t)), NaN.
//
// way() compares |t| on the bits: for a negative t, a larger magnitude has
// larger bits.  t >= +0 goes outside (log(-expm1(+0)) = -inf, as the
// significands would give for b = -0), and so does a NaN; t = -inf, where Q
// = 1, goes to log1p, which gives -0 and raises nothing.
enum Way : int { kNegligible, kMinusP, kLog1p, kLogQ, kLogMinusT, kTiny, kOutside, kWays };

inline int way(double t) noexcept {
    constexpr std::uint64_t kInfinity = UINT64_C(0x7ff0000000000000);
    constexpr std::uint64_t kNegligibleAbove = UINT64_C(0x40874a0000000000);  // 745.25
    constexpr std::uint64_t kMinusPAbove = UINT64_C(0x4042c00000000000);      // 37.5
    constexpr std::uint64_t kLn2Bits = UINT64_C(0x3fe62e42fefa39ef);          // ln 2
    constexpr std::uint64_t kLogMinusTBelow = UINT64_C(0x3e50000000000000);   // 2^-26
    constexpr std::uint64_t kNormalBits = UINT64_C(0x0010000000000000);       // 2^-1022
    const std::uint64_t bits = fp::bits_of(t);
    const std::uint64_t m = bits & ~fp::kSignBit;
    if ((bits >> 63) == 0 || m >= kInfinity) {
        return bits == (fp::kSignBit | kInfinity) ? kLog1p : kOutside;
    }
    return (m <= kNegligibleAbove) + (m <= kMinusPAbove) + (m < kLn2Bits) + (m < kLogMinusTBelow) + (m < kNormalBits);
}

inline double log_minus_p(double t) noexcept {
    return fp::negate(fp::pin(std::exp(t)));
}

inline double log1p_minus_p(double t) noexcept {
    return fp::pin(std::log1p(fp::negate(fp::pin(std::exp(t)))));
}

inline double log_minus_expm1(double t) noexcept {
    return fp::pin(std::log(fp::negate(fp::pin(std::expm1(t)))));
}

inline double log_minus_t(double t) noexcept {
    return fp::pin(fp::pin(std::log(fp::negate(t))) + t * 0.5);
}

// log Q from t for every way but kTiny (which needs b and u), kNegligible
// raising its flags itself.
inline double log_upper_of_exponent(int w, double t) noexcept {
    switch (w) {
        case kNegligible: std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT); return -0.0;
        case kMinusP: return log_minus_p(t);
        case kLog1p: return log1p_minus_p(t);
        case kLogMinusT: return log_minus_t(t);
        default: return log_minus_expm1(t);  // kLogQ and kOutside
    }
}

// log(r 2^n) = n ln 2 + log r, for r in (1/2, 2) and an integer n.
inline double log_of_scaled(double r, double n) noexcept {
    return fp::pin(n * kLn2Hi + fp::pin(n * kLn2Lo + fp::pin(std::log(r))));
}

// The significand and exponent of |v|, v finite and nonzero.
inline double significand(double v, double* n) noexcept {
    int e;
    const double m = std::frexp(std::fabs(v), &e);
    *n = static_cast<double>(e);
    return m;
}

// log Q for -2^-1022 < t < 0 with a normal u: |t| = |b| / |u| from the
// significands and exponents.
inline double log_upper_tiny(double b, double u) noexcept {
    double nb;
    double nu;
    const double mb = significand(b, &nb);
    const double mu = significand(u, &nu);
    return log_of_scaled(fp::pin(mb / mu), nb - nu);
}

// The support, x, a, b > 0 and finite, where an out-of-range power is
// rescaled; elsewhere log P and log Q are the formula's values.  On the
// bits, so that no signalling NaN is loaded on x87.
inline bool on_support(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept {
    const auto positive_finite = [](std::uint64_t v) { return (v >> 63) == 0 && exponent_field(v) != 0x7ff && v != 0; };
    return positive_finite(x) && positive_finite(a) && positive_finite(b);
}

// The point where u = pow(x, a) may be out of range: evaluated with the
// flags saved first, and u rescaled where it is.
// The flags found on entry, and only they, then those given.  (Not
// fesetexceptflag: mingw-w64's unmasks every exception in MXCSR.)
inline void restore_flags(int found, int raised) noexcept {
    std::feclearexcept(FE_ALL_EXCEPT);
    if ((found | raised) != 0) {
        std::feraiseexcept(found | raised);
    }
}

template <bool kUpper>
__attribute__((__noinline__)) double log_tail_careful(fp::value x, fp::value a, fp::value b) noexcept {
    const int saved = std::fetestexcept(FE_ALL_EXCEPT);
    const int range_before = saved & kRangeFlags;
    std::feclearexcept(kRangeFlags);
    const fp::value u = fp::power(x, a);
    const std::uint64_t ub = bits_of_value(u);
    if (in_range(ub, std::fetestexcept(kRangeFlags)) || fp::is_nan_bits(ub) ||
        !on_support(bits_of_value(x), bits_of_value(a), bits_of_value(b))) {
        if (range_before != 0) {
            std::feraiseexcept(range_before);
        }
        const double t = fp::pin(fp::negated_quotient(b, u));
        if (!kUpper) {
            return t;
        }
        const int w = way(t);
        if (w == kTiny && is_normal_bits(ub)) {
            return log_upper_tiny(fp::from_bits(bits_of_value(b)), fp::from_bits(ub));
        }
        return log_upper_of_exponent(w, t);
    }
    const double xd = fp::from_bits(bits_of_value(x));
    const double ad = fp::from_bits(bits_of_value(a));
    const double bd = fp::from_bits(bits_of_value(b));
    const ScaledPower p = scaled_power(xd, ad);
    if (!p.ok) {
        // x^a beyond 2^4088 (x > 1), or below 2^-4088.
        const double lq =
            kUpper && xd > 1.0 ? fp::pin(fp::pin(std::log(bd)) - fp::pin(ad * fp::pin(std::log(xd)))) : 0.0;
        if (xd > 1.0) {
            if (kUpper) {
                restore_flags(saved, FE_INEXACT);
                return lq;
            }
            restore_flags(saved, FE_UNDERFLOW | FE_INEXACT);
            return -0.0;
        }
        if (kUpper) {
            restore_flags(saved, FE_UNDERFLOW | FE_INEXACT);
            return -0.0;
        }
        restore_flags(saved, FE_OVERFLOW | FE_INEXACT);
        return -std::numeric_limits<double>::infinity();
    }
    double nb;
    const double mb = significand(bd, &nb);
    const double r = fp::pin(mb / p.s);  // |t| = r 2^n, r in (1/2, 2)
    const double n = nb - p.k;
    restore_flags(saved, FE_INEXACT);
    if (!kUpper) {
        return scaled(-r, n);
    }
    if (n < -1022.0 || (n == -1022.0 && r < 1.0)) {
        return log_of_scaled(r, n);  // |t| < 2^-1022
    }
    if (n > 1024.0) {
        return log_upper_of_exponent(kNegligible, 0.0);  // |t| beyond binary64
    }
    const double t = scaled(-r, n);
    return log_upper_of_exponent(way(t), t);
}

// log Q of one point from its exponent t, where u was surely normal.
inline double log_upper_from(int w, double t, fp::value b, fp::value x, fp::value a) noexcept {
    if (w == kTiny) {
        return log_upper_tiny(fp::from_bits(bits_of_value(b)), fp::from_bits(bits_of_value(fp::power(x, a))));
    }
    return log_upper_of_exponent(w, t);
}

struct LogLower {
    static constexpr bool kUpper = false;
    static constexpr double kAtZero = -std::numeric_limits<double>::infinity();
};

struct LogUpper {
    static constexpr bool kUpper = true;
    static constexpr double kAtZero = 0.0;
};

// One point.
template <class Tail>
inline double evaluate_log(fp::value x, fp::value a, fp::value b) noexcept {
    if (at_zero(x)) {
        return Tail::kAtZero;
    }
    if (!power_is_surely_normal(bits_of_value(x), bits_of_value(a))) {
        return log_tail_careful<Tail::kUpper>(x, a, b);
    }
    const double t = exponent(x, a, b);
    if (!Tail::kUpper) {
        return t;
    }
    return log_upper_from(way(t), t, b, x, a);
}

// One block of at most kBlock points, in two passes as for P and Q: pow and
// the division for each point, then for log Q the rest.  The points whose
// power may be out of range are finished in the first pass.  log Q's points
// are sorted by way() into lists, without a branch, and each list is then
// done in a loop of its own: which way a point goes is as unpredictable as
// the data, and a branch on it would be mispredicted half the time.
template <class Tail>
__attribute__((__always_inline__)) inline void evaluate_log_block(std::ptrdiff_t count, const char* x,
                                                                  std::ptrdiff_t x_step, const char* a,
                                                                  std::ptrdiff_t a_step, const char* b,
                                                                  std::ptrdiff_t b_step, char* out,
                                                                  std::ptrdiff_t out_step) noexcept {
    double t[kBlock];
    // The points of each way; the last list holds those already finished.
    std::uint16_t points[kWays + 1][kBlock];
    std::ptrdiff_t counts[kWays + 1] = {};
    bool finished[kBlock];
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const fp::value xi = fp::load(x + i * x_step);
        finished[i] = true;
        if (at_zero(xi)) {
            t[i] = Tail::kAtZero;
        } else if (!power_is_surely_normal(bits_of_value(xi), bits_of_value(fp::load(a + i * a_step)))) {
            t[i] = log_tail_careful<Tail::kUpper>(xi, fp::load(a + i * a_step), fp::load(b + i * b_step));
        } else {
            const fp::value u = fp::power(xi, fp::load(a + i * a_step));
            t[i] = fp::pin(fp::negated_quotient(fp::load(b + i * b_step), u));
            finished[i] = false;
        }
    }
    if (Tail::kUpper) {
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const int w = finished[i] ? static_cast<int>(kWays) : way(t[i]);
            points[w][counts[w]++] = static_cast<std::uint16_t>(i);
        }
    }
    if (Tail::kUpper) {
        if (counts[kNegligible] != 0) {
            std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT);
        }
        for (std::ptrdiff_t k = 0; k < counts[kNegligible]; ++k) {
            t[points[kNegligible][k]] = -0.0;
        }
        for (std::ptrdiff_t k = 0; k < counts[kMinusP]; ++k) {
            t[points[kMinusP][k]] = log_minus_p(t[points[kMinusP][k]]);
        }
        for (std::ptrdiff_t k = 0; k < counts[kLog1p]; ++k) {
            t[points[kLog1p][k]] = log1p_minus_p(t[points[kLog1p][k]]);
        }
        for (std::ptrdiff_t k = 0; k < counts[kLogQ]; ++k) {
            t[points[kLogQ][k]] = log_minus_expm1(t[points[kLogQ][k]]);
        }
        for (std::ptrdiff_t k = 0; k < counts[kLogMinusT]; ++k) {
            t[points[kLogMinusT][k]] = log_minus_t(t[points[kLogMinusT][k]]);
        }
        for (std::ptrdiff_t k = 0; k < counts[kTiny]; ++k) {
            const std::ptrdiff_t i = points[kTiny][k];
            t[i] = log_upper_from(kTiny, t[i], fp::load(b + i * b_step), fp::load(x + i * x_step),
                                  fp::load(a + i * a_step));
        }
        for (std::ptrdiff_t k = 0; k < counts[kOutside]; ++k) {
            t[points[kOutside][k]] = log_minus_expm1(t[points[kOutside][k]]);
        }
    }
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        store(out + i * out_step, t[i]);
    }
}

// n points from strided arrays of binary64 values (strides in bytes, any
// alignment), each result equal bit for bit to evaluate_log<Tail> of its
// point.
template <class Tail>
void evaluate_log_strided(std::ptrdiff_t n, const char* x, std::ptrdiff_t x_step, const char* a, std::ptrdiff_t a_step,
                          const char* b, std::ptrdiff_t b_step, char* out, std::ptrdiff_t out_step) noexcept {
    for_each_block<BlockShapes<&evaluate_log_block<Tail>>>(n, x, x_step, a, a_step, b, b_step, out, out_step);
}

}  // namespace
}  // namespace gumbel2
}  // namespace vorn

#endif  // VORN_SRC_CDF_GUMBEL2_LOG_H
