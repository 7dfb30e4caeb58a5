// The exponent |t| = b / x^a on the whole support (x, a, b > 0 and finite),
// where pow(x, a) may leave binary64's normal range.
//
// Levels.  At level 0, u = pow(x, a) is a normal number and t = (-b) / u
// is the formula's.  Where it is not, x^a is taken as y^2 with y =
// pow(x, a/2) (level 1) or as y^4 with y = pow(x, a/4) (level 2), y normal,
// and carried as m 2^e (fp/scaled.h), so |t| = b / x^a is one division of
// significands: its error is that of pow doubled or quadrupled, and three
// roundings.  Beyond level 2, |a log2 x| > 4088: |t| is below 2^-3000 or
// above 2^3000, and every tail has saturated but log Q for x > 1, which is
// log b - a log x there (gumbel2_log.h).
//
// Which level a point needs comes from the bits of x and a: with x = (1 + f)
// 2^e, 0 <= f < 1, log2 x lies in [e + f, e + f + d(f)], d(f) = log2(1 + f)
// - f <= min(0.0861, 0.4427 f, 0.2787 (1 - f)), so L = a log2 x is known to
// within 0.0861 a.  A point whose L lies near the edge of a level (pow's
// rounding decides there) is a band point: its levels are tried in turn,
// with the status held, so that a power that failed leaves no flag behind.
//
// Monotonicity across the levels.  Near an edge, consecutive x may take
// different levels, whose roundings differ.  A level's |t| is therefore
// held to the least (x > 1) or the greatest (x < 1) value the level below
// can give, the one at its edge power (the largest normal or 2^-1022, raised
// as that level raises it): no |t| of a higher level passes a lower level's
// at a smaller x, so |t| is non-increasing in x in every rounding mode.  The
// bound holds the exact value too, so it costs no accuracy.
#ifndef VORN_SRC_CDF_GUMBEL2_POWER_H
#define VORN_SRC_CDF_GUMBEL2_POWER_H

#include <cstdint>

#include "../fp/binary64.h"
#include "../fp/scaled.h"

namespace vorn {
namespace gumbel2 {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

enum Level : int { kFormula = 0, kHalf = 1, kQuarter = 2, kBeyond = 3 };

inline bool positive_finite_bits(std::uint64_t v) noexcept {
    return (v >> 63) == 0 && fp::exponent_field(v) != 0x7ff && v != 0;
}

// x, a and b positive and finite, on the bits, so that no signalling NaN is
// loaded on x87.
inline bool on_support(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept {
    return positive_finite_bits(x) && positive_finite_bits(a) && positive_finite_bits(b);
}

// The common case, cheaply: 2^-127 <= x < 2^128 and a < 7.5 make
// |a log2 x| < 960.
inline bool surely_formula(std::uint64_t x, std::uint64_t a) noexcept {
    constexpr std::uint64_t kMagnitude = ~fp::kSignBit;
    constexpr std::uint64_t kLow = UINT64_C(0x3800000000000000);    // 2^-127
    constexpr std::uint64_t kHigh = UINT64_C(0x47f0000000000000);   // 2^128
    constexpr std::uint64_t kShape = UINT64_C(0x401e000000000000);  // 7.5
    return (x & kMagnitude) - kLow < kHigh - kLow && (a & kMagnitude) < kShape;
}

struct Guess {
    int level;     // the lowest level the point may take
    bool certain;  // and it surely does
    bool large;    // x > 1
};

// The level of a point of the support.  The margins (0.1 beyond 0.0861 a)
// cover the roundings of the estimate.
inline Guess guess_level(double x, double a) noexcept {
    const fp::Scaled xs = fp::decompose(x);
    if (a < 0x1p-900) {
        return {kFormula, true, xs.e >= 0.0};  // |a log2 x| < 2^-889
    }
    // Where a is huge, L / 2^100 against the edges / 2^100: a 2^-100 is exact,
    // and nothing overflows.
    const double scale = a > 0x1p900 ? 0x1p-100 : 1.0;
    a = fp::pin(a * scale);
    const double f = xs.m - 1.0;
    const double d0 = 0.4427 * f;
    const double d1 = 0.2788 * (1.0 - f);
    const double d = d0 < d1 ? (d0 < 0.0862 ? d0 : 0.0862) : (d1 < 0.0862 ? d1 : 0.0862);
    const double lo = fp::pin(a * (xs.e + f)) - 0.1 * scale;
    const double hi = fp::pin(a * (xs.e + f + d)) + 0.1 * scale;
    const bool large = xs.e >= 0.0;
    // The range of L each level holds, [-1022, 1024) 2^level.
    int level = kFormula;
    for (double bottom = -1022.0 * scale, top = 1024.0 * scale; level < kBeyond; ++level, bottom *= 2.0, top *= 2.0) {
        if (hi >= bottom && lo < top) {
            return {level, lo >= bottom && hi < top, large};
        }
    }
    return {kBeyond, true, large};
}

// x^a as m 2^e at a level of 1 or 2; false where pow(x, a / 2^level) is not
// a normal number.  a / 2 and a / 4 are exact: a point needing level 1 has
// a >= 2^-1012.
inline bool power_at(double x, double a, int level, fp::Scaled* u) noexcept {
    const double y = fp::pow(x, level == kHalf ? a * 0.5 : a * 0.25);
    if (!(y >= 0x1p-1022 && y < 0x1.fffffffffffffp1023)) {
        return false;
    }
    fp::Scaled p = fp::decompose(y);
    for (int i = 0; i < level; ++i) {
        p = fp::product(p, p);
    }
    *u = p;
    return true;
}

// The power at the edge of a level, raised as that level raises its own:
// the largest finite number (x > 1) or 2^-1022 (x < 1), squared `level`
// times.  Level 0's edge is its own largest or least normal u.
inline fp::Scaled edge_power(int level, bool large) noexcept {
    fp::Scaled u = large ? fp::Scaled{0x1.fffffffffffffp0, 1023.0} : fp::Scaled{1.0, -1022.0};
    for (int i = 0; i < level; ++i) {
        u = fp::product(u, u);
    }
    return u;
}

// |t| = b / u at level >= 1, held to the bound of the level below: the
// denominator, u or the edge power, and the quotient.
struct Rescaled {
    fp::Scaled denominator;
    fp::Scaled t;
};

inline Rescaled rescaled_exponent(fp::Scaled b, fp::Scaled u, int level, bool large) noexcept {
    const fp::Scaled t = fp::quotient(b, u);
    const fp::Scaled edge = edge_power(level - 1, large);
    const fp::Scaled bound = fp::quotient(b, edge);
    if (large ? fp::less(bound, t) : fp::less(t, bound)) {
        return {edge, bound};
    }
    return {u, t};
}

// A point of the support after its level is found: at level 0 the power
// u itself, for the formula's steps; at levels 1 and 2, |t| as m 2^e, and b
// and the power it is the quotient of, for a result rounded once from them
// (fp::rounded_quotient).
struct Located {
    int level;
    bool large;
    double u;          // level 0
    fp::Scaled t;      // levels 1 and 2
    fp::Scaled b;      // levels 1 and 2
    fp::Scaled power;  // levels 1 and 2
};

// -|t| rounded once, at levels 1 and 2.
inline double minus_t(const Located& p) noexcept {
    return fp::rounded_quotient(p.b, p.power, true);
}

// One level's try: false where its power is not normal.
inline bool try_level(double x, double a, double b, int level, bool large, Located* out) noexcept {
    if (level == kFormula) {
        const double u = fp::pow(x, a);
        if (!(u >= 0x1p-1022 && u < 0x1.fffffffffffffp1023)) {
            return false;
        }
        out->u = u;
    } else {
        fp::Scaled u;
        if (!power_at(x, a, level, &u)) {
            return false;
        }
        out->b = fp::decompose(b);
        const Rescaled r = rescaled_exponent(out->b, u, level, large);
        out->power = r.denominator;
        out->t = r.t;
    }
    out->level = level;
    return true;
}

// The level and what it gives, for a point of the support that is not
// surely at level 0.  Band points try their levels with the status held: a
// power that failed leaves nothing behind but inexact, which the result
// raises anyway.  (What the result itself raises, the caller's last step
// raises afterwards.)
__attribute__((__noinline__)) inline Located locate(double x, double a, double b) noexcept {
    const fp::Binary64 binary64;
    const Guess g = guess_level(x, a);
    Located out{kBeyond, g.large, 0.0, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
    if (g.certain && (g.level == kBeyond || try_level(x, a, b, g.level, g.large, &out))) {
        return out;
    }
    const fp::Held held = fp::hold();
    for (int level = g.level; level < kBeyond && !try_level(x, a, b, level, g.large, &out); ++level) {
    }
    fp::release(held, fp::raised(held) & fp::kInexact);
    return out;
}

}  // namespace
}  // namespace gumbel2
}  // namespace vorn

#endif  // VORN_SRC_CDF_GUMBEL2_POWER_H
