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
#ifndef VORN_DETAIL_FORMULA_GUMBEL2_POWER_H
#define VORN_DETAIL_FORMULA_GUMBEL2_POWER_H

#include <cstdint>

#include "binary64.h"
#include "scaled.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace gumbel2 {
inline namespace VORN_FP_UNIT {

enum Level : int { kFormula = 0, kHalf = 1, kQuarter = 2, kBeyond = 3 };

inline bool positive_finite_bits(std::uint64_t v) noexcept {
    return (v >> 63) == 0 && fp::exponent_field(v) != 0x7ff && v != 0;
}

// x, a and b positive and finite, on the bits, so that no signalling NaN is
// loaded on x87.
inline bool on_support(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept {
    return positive_finite_bits(x) && positive_finite_bits(a) && positive_finite_bits(b);
}

// Where pow(x, a) is surely a normal number, cheaply: a log2 x lies within
// a (|e| + 1) of 0 for an x with exponent e, and 1020 leaves a margin.  a
// within 2^+-1000 keeps the product from overflowing or underflowing (it
// may raise inexact, which every such point raises anyway); beyond, the
// answer is "not sure".
inline bool surely_formula(std::uint64_t x, std::uint64_t a) noexcept {
    const int ea = fp::exponent_field(a);
    if (ea < 1023 - 1000 || ea >= 1023 + 1000) {
        return false;
    }
    const int ex = fp::exponent_field(x);
    const int e = ex > 1023 ? ex - 1023 : 1023 - ex;
    return fp::pin(fp::from_bits(a & ~fp::kSignBit) * static_cast<double>(e + 1)) <= 1020.0;
}

// The common case of surely_formula, which it implies, on the exponent
// fields alone, without the conversion and the product: 2^-16 <= x < 2^16
// and 2^-40 <= |a| < 2^5 put |a log2 x| below 2^9.
inline bool surely_moderate(std::uint64_t x, std::uint64_t a) noexcept {
    const unsigned ex = static_cast<unsigned>(fp::exponent_field(x)) - (1023u - 16u);
    const unsigned ea = static_cast<unsigned>(fp::exponent_field(a)) - (1023u - 40u);
    return (ex < 32u) & (ea < 45u);
}

// Bounds of log2 |t| = log2 b - a log2 x from the exponent fields of a
// point of the support, with x = (1 + f) 2^e (e <= log2 x < e + 1), b's
// exponent eb likewise and 2^ea <= a: for x < 1, log2 |t| > eb - a (e + 1)
// >= eb + 2^ea (-e - 1), which is `above`; for x >= 1, log2 |t| < eb + 1 -
// a e <= eb + 1 - 2^ea e, which is `below`.  A subnormal x has log2 x <
// -1022, a subnormal b log2 b in [-1074, -1022); ea is held within [-60,
// 20], and a below 2^-60 counts as 0, so that every step is exact and
// nothing raises a flag.
struct ExponentBounds {
    bool large;  // x >= 1
    double above;
    double below;
};

inline ExponentBounds exponent_bounds(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept {
    const int fx = fp::exponent_field(x);
    const int fb = fp::exponent_field(b);
    const int fa = fp::exponent_field(a);
    const bool large = fx >= 1023;
    const double eb_least = fb == 0 ? -1075.0 : fb - 1023;
    const double eb_most = fb == 0 ? -1022.0 : fb - 1022;
    const double k = large ? fx - 1023 : 1022 - fx;
    const std::uint64_t ea_field = fa < 1023 - 60 ? 0 : static_cast<std::uint64_t>(fa < 1023 + 20 ? fa : 1023 + 20);
    const double ak = k * fp::from_bits(ea_field << 52);
    return {large, eb_least + ak, eb_most - ak};
}

struct Guess {
    int level;     // the lowest level the point may take
    bool certain;  // and it surely does
    bool large;    // x > 1
};

// The level of a point of the support.  The margins (0.1 beyond 0.0861 a)
// cover the roundings of the estimate.  Level j holds L in
// [-1022 2^j, 1024 2^j): for x > 1 the lowest level L may need is the
// number of edges 1024 2^j that its lower estimate passes, and the level is
// certain where the upper estimate passes as many; for x < 1 the same with
// -L and the edges 1022 2^j.  (No branch on the data: the levels of
// consecutive points are as unpredictable as the points.)
inline Guess guess_level(double x, double a) noexcept {
    const fp::Scaled xs = fp::decompose(x);
    const bool large = xs.e >= 0.0;
    if (a < 0x1p-900) {
        return {kFormula, true, large};  // |a log2 x| < 2^-889
    }
    // Where a is huge, L / 2^100 against the edges / 2^100: a 2^-100 is exact,
    // and nothing overflows.
    const double scale = a > 0x1p900 ? 0x1p-100 : 1.0;
    a = fp::pin(a * scale);
    const double f = xs.m - 1.0;
    double d = 0.4427 * f;
    const double d1 = 0.2788 * (1.0 - f);
    d = d < d1 ? d : d1;
    d = d < 0.0862 ? d : 0.0862;
    const double lo = fp::pin(a * (xs.e + f)) - 0.1 * scale;
    const double hi = fp::pin(a * (xs.e + f + d)) + 0.1 * scale;
    const double near = fp::select(large, lo, -hi);  // the estimates of |L|, nearer and farther
    const double far = fp::select(large, hi, -lo);
    const double edge = fp::select(large, 1024.0, 1022.0) * scale;
    const int lowest = (near >= edge) + (near >= 2.0 * edge) + (near >= 4.0 * edge);
    const int highest = (far >= edge) + (far >= 2.0 * edge) + (far >= 4.0 * edge);
    return {lowest, lowest == highest, large};
}

// x^a as m 2^e at a level of 1 or 2; false where pow(x, a / 2^level) is not
// a normal number.  a / 2 and a / 4 are exact: a point needing level 1 has
// a >= 2^-1012.  Both squarings are made, and the level picks one.
inline bool power_at(double x, double a, int level, fp::Scaled* u) noexcept {
    const double y = fp::pow(x, a * fp::select(level == kHalf, 0.5, 0.25));
    if (!(y >= 0x1p-1022 && y < 0x1.fffffffffffffp1023)) {
        return false;
    }
    const fp::Scaled square = fp::product(fp::decompose(y), fp::decompose(y));
    const fp::Scaled fourth = fp::product(square, square);
    *u = fp::select(level == kHalf, square, fourth);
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

// The power of level >= 1 that |t| = b / power is taken from: u itself, or
// the edge power of the level below where b / u would pass that level's
// bound.  (Only band points need it: a point surely at its level lies too
// far from the edge for its |t| to reach the bound.)
inline fp::Scaled held_power(fp::Scaled b, fp::Scaled u, int level, bool large) noexcept {
    const fp::Scaled t = fp::quotient(b, u);
    const fp::Scaled edge = edge_power(level - 1, large);
    const fp::Scaled bound = fp::quotient(b, edge);
    return (large ? fp::less(bound, t) : fp::less(t, bound)) ? edge : u;
}

// A point of the support after its level is found: at level 0 the power
// u itself, for the formula's steps; at levels 1 and 2, b and the power as
// m 2^e, of which |t| is the quotient.
struct Located {
    int level;
    bool large;
    double u;          // level 0
    fp::Scaled b;      // levels 1 and 2
    fp::Scaled power;  // levels 1 and 2
};

// |t| as m 2^e, and -|t| rounded once (fp::rounded_quotient), at levels 1
// and 2.
inline fp::Scaled exponent_of(const Located& p) noexcept {
    return fp::quotient(p.b, p.power);
}
inline double minus_t(const Located& p) noexcept {
    return fp::rounded_quotient(p.b, p.power, true);
}

// One level's try: false where its power is not normal.
inline bool try_level(double x, double a, double b, int level, bool large, bool band, Located* out) noexcept {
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
        out->power = band ? held_power(out->b, u, level, large) : u;
    }
    out->level = level;
    return true;
}

// The level and what it gives, for a point of the support that is not
// surely at level 0.  Band points try their levels with the status held: a
// power that failed leaves nothing behind but inexact, which the result
// raises anyway.  (What the result itself raises, the caller's last step
// raises afterwards.)
__attribute__((__always_inline__)) inline Located locate(double x, double a, double b) noexcept {
    const Guess g = guess_level(x, a);
    Located out{kBeyond, g.large, 0.0, {0.0, 0.0}, {0.0, 0.0}};
    if (g.certain && (g.level == kBeyond || try_level(x, a, b, g.level, g.large, false, &out))) {
        return out;
    }
    const fp::Held held = fp::hold();
    for (int level = g.level; level < kBeyond && !try_level(x, a, b, level, g.large, true, &out); ++level) {
    }
    fp::release(held, fp::raised(held) & fp::kInexact);
    return out;
}

}  // namespace VORN_FP_UNIT
}  // namespace gumbel2
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_GUMBEL2_POWER_H
