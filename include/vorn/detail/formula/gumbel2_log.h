// The log-scale tails of the type-2 Gumbel distribution, with the formula's
// semantics (libvorn exports only P and Q):
//
//     log P = t = (-b) / x^a,        log Q = log(1 - e^t),
//
// finite where P or Q has underflowed.  The same special values as P and
// Q: at x = +-0 log P = -inf and log Q = +0, with nothing evaluated; NaNs
// pass through; off the support (x, a, b > 0 and finite) the formula's
// value.  docs/accuracy.md derives the error of each way below and gives
// what is measured.
//
// log P.  Where u = pow(x, a) is normal, log P is the formula's t itself,
// so that exp(log P) == P bit for bit in every rounding mode; elsewhere on
// the support, -|t| from gumbel2_power.h, rounded once.
//
// log Q, from a normal t or from |t| = m 2^e: gumbel2_log_upper.h.
//
// Flags.  The log tails raise what their results raise: inexact when
// rounded, underflow for a tiny inexact result, overflow for a finite value
// rounded to an infinity, divide-by-zero for an exact -inf from log 0,
// invalid for a NaN made from numbers.  No step raises another: the steps
// that would (a pow that overflows, a subnormal t) are not taken, and the
// band points of gumbel2_power.h try theirs with the status held.  The
// caller's flags are kept, and nothing raised before the call traps.
#ifndef VORN_DETAIL_FORMULA_GUMBEL2_LOG_H
#define VORN_DETAIL_FORMULA_GUMBEL2_LOG_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "binary64.h"
#include "blocks.h"
#include "gumbel2_domain.h"
#include "gumbel2_formula.h"
#include "gumbel2_log_upper.h"
#include "gumbel2_power.h"
#include "scaled.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace gumbel2 {
inline namespace VORN_FP_UNIT {

// Where (-b) / u may be subnormal or overflow, from the exponent fields of
// b and a normal u: the magnitude lies in (2^(d-1), 2^(d+1)), d their
// difference.  A subnormal b (field 0) has fewer than 53 bits, and its
// exponent lies below its field's: it takes the scaled quotient, whose
// every bit counts, whatever d.
inline bool quotient_out_of_range(std::uint64_t b, std::uint64_t u) noexcept {
    const int field = fp::exponent_field(b);
    const int d = field - fp::exponent_field(u);
    const bool subnormal = field == 0 && (b << 1) != 0;
    return subnormal || d <= -1022 || d >= 1023;
}

// log Q at level 0 of a point of the support, from its normal power u.
__attribute__((__noinline__)) inline double log_upper_out_of_range(double b, double u) noexcept {
    const fp::Binary64 binary64;
    return log_upper_scaled(fp::quotient(fp::decompose(b), fp::decompose(u)));
}

// log Q beyond level 2 with x > 1: log b - a log x, |log Q| > 2000 and
// |a log x| < 2 |log Q|, each term within about an ulp; held below level
// 2's value at its edge.  Where a log x passes the largest finite number,
// so does |log Q|, which is then rounded as an overflow in this mode.
inline double log_upper_beyond(double x, double a, double b) noexcept {
    const double power = fp::pin(a * fp::log(x));
    if (!(power < 0x1.fffffffffffffp1023)) {
        return huge_negative();
    }
    const double lq = fp::pin(fp::log(b) - power);
    const double bound = log_upper_scaled(fp::quotient(fp::decompose(b), edge_power(kQuarter, true)));
    return lq < bound ? lq : bound;
}

// Where a log tail of a point of the support is surely a limit, from
// exponent_bounds, with nothing raised: log Q for x < 1 and |t| > 2^10,
// where -e^t rounds to -0; log P for x < 1 and |t| > 2^1025 (it overflows)
// or x >= 1 and |t| < 2^-1077 (it rounds to -0).  pow is not made for them,
// and the value is the one the careful way rounds to.
template <bool kUpper>
inline bool surely_limit(fp::value x, fp::value a, fp::value b) noexcept {
    const ExponentBounds e = exponent_bounds(fp::bits_of(x), fp::bits_of(a), fp::bits_of(b));
    if (kUpper) {
        return !e.large & (e.above >= 10.0);
    }
    return (!e.large & (e.above >= 1025.0)) | (e.large & (e.below <= -1077.0));
}

// The limit's magnitude is huge where log P overflows, for x < 1.
template <bool kUpper>
inline bool huge_limit(fp::value x) noexcept {
    return !kUpper && fp::exponent_field(fp::bits_of(x)) < 1023;
}

// A log tail's value, or, for log Q, the normal t it is still to be taken
// from by the ways of log_upper_of.
struct Partial {
    double v;
    bool pending;
};

// Either tail of a point of the support that is not surely at level 0.
template <bool kUpper>
__attribute__((__noinline__)) Partial log_tail_located(double x, double a, double b) noexcept {
    if (!kUpper && surely_limit<false>(fp::value_of(x), fp::value_of(a), fp::value_of(b))) {
        return {fp::beyond_range(true, huge_limit<false>(fp::value_of(x))), false};
    }
    const fp::Binary64 binary64;
    const Located p = locate(x, a, b);
    if (p.level == kFormula) {
        if (kUpper && quotient_out_of_range(fp::bits_of(b), fp::bits_of(p.u))) {
            return {log_upper_out_of_range(b, p.u), false};
        }
        return {fp::pin(fp::negated_quotient(fp::value_of(b), fp::value_of(p.u))), kUpper};
    }
    if (p.level == kBeyond) {
        if (!kUpper) {
            return {p.large ? tiny_negative() : huge_negative(), false};
        }
        return {p.large ? log_upper_beyond(x, a, b) : tiny_negative(), false};
    }
    if (!kUpper) {
        return {minus_t(p), false};
    }
    const fp::Scaled t = exponent_of(p);
    if (std::fabs(t.e + 0.5) <= 1022.5) {  // -1022 <= e <= 1023, a normal t
        return {fp::scale(-t.m, t.e), true};
    }
    return {log_upper_scaled(t), false};
}

// The tails with the formula's semantics: at x = +-0 their limits,
// whatever a and b are; elsewhere the formula, checked for nothing.
struct LogLower {
    static constexpr bool kUpper = false;
    static constexpr double kAtZero = -kInfinity;
    static bool settled(fp::value x, fp::value, fp::value, double* v) noexcept {
        *v = kAtZero;
        return at_zero(x);
    }
};

struct LogUpper {
    static constexpr bool kUpper = true;
    static constexpr double kAtZero = 0.0;
    static bool settled(fp::value x, fp::value, fp::value, double* v) noexcept {
        *v = kAtZero;
        return at_zero(x);
    }
};

// The tails with the distribution's semantics (gumbel2_domain.h): the
// formula's tails inside the support.
template <class Tail>
struct CheckedTail {
    static constexpr bool kUpper = Tail::kUpper;
    static bool settled(fp::value x, fp::value a, fp::value b, double* v) noexcept {
        const int place = place_of(fp::bits_of(x), fp::bits_of(a), fp::bits_of(b));
        *v = limit_of(place, kUpper ? Limits{0.0, -kInfinity} : Limits{-kInfinity, 0.0});
        return place != kInside;
    }
};

using LogCdf = CheckedTail<LogLower>;
using LogSf = CheckedTail<LogUpper>;

inline bool surely_formula(fp::value x, fp::value a, fp::value b) noexcept {
    const bool formula = surely_formula(fp::bits_of(x), fp::bits_of(a));
    const bool support = on_support(fp::bits_of(x), fp::bits_of(a), fp::bits_of(b));
    return formula | !support;
}

// One point.
template <class Tail>
inline double evaluate_log(fp::value x, fp::value a, fp::value b) noexcept {
    double settled;
    if (Tail::settled(x, a, b, &settled)) {
        return settled;
    }
    // (log P's limits are found on its careful way, as in the blocks)
    const bool support = on_support(fp::bits_of(x), fp::bits_of(a), fp::bits_of(b));
    if (Tail::kUpper && support && surely_limit<true>(x, a, b)) {
        return negligible();
    }
    if (!surely_moderate(fp::bits_of(x), fp::bits_of(a)) && !surely_formula(x, a, b)) {
        const Partial r = log_tail_located<Tail::kUpper>(fp::double_of(x), fp::double_of(a), fp::double_of(b));
        return r.pending ? log_upper_of(r.v) : r.v;
    }
    const fp::value u = fp::power(x, a);
    if (Tail::kUpper && quotient_out_of_range(fp::bits_of(b), fp::bits_of(u)) && support) {
        return log_upper_out_of_range(fp::double_of(b), fp::double_of(u));
    }
    const double t = fp::pin(fp::negated_quotient(b, u));
    return Tail::kUpper ? log_upper_of(t) : t;
}

// One block of at most kBlock points, in passes, each a loop without a
// branch on the data where it can be: the points are first sorted into
// those surely at a limit, those whose power is surely normal and the
// rest; the limits are taken, with their flags raised once, then the first have pow
// and the division made back to back (they overlap, as for P and Q), the
// rest their careful way; for log Q, the points whose t is still to be
// taken are then sorted by way, and each way done in a loop of its own.
// Which list a point goes to is as unpredictable as the data, and a branch
// on it would be mispredicted half the time; the lists' counts stay in
// registers.
template <class Tail>
__attribute__((__always_inline__)) inline void evaluate_log_block(std::ptrdiff_t count, const char* x,
                                                                  std::ptrdiff_t x_step, const char* a,
                                                                  std::ptrdiff_t a_step, const char* b,
                                                                  std::ptrdiff_t b_step, char* out,
                                                                  std::ptrdiff_t out_step) noexcept {
    double v[array::kBlock];
    bool pending[array::kBlock];
    std::uint16_t formula[array::kBlock];
    std::uint16_t careful[array::kBlock];
    std::uint16_t limits[array::kBlock];
    std::ptrdiff_t n_formula = 0;
    std::ptrdiff_t n_careful = 0;
    std::ptrdiff_t n_limits = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const fp::value xi = fp::load(x + i * x_step);
        const fp::value ai = fp::load(a + i * a_step);
        const fp::value bi = fp::load(b + i * b_step);
        const bool settled = Tail::settled(xi, ai, bi, &v[i]);
        // log P's limits are left to the careful way (where its power is
        // normal, a limit needs b near the ends of the range)
        const bool support = on_support(fp::bits_of(xi), fp::bits_of(ai), fp::bits_of(bi));
        const bool at_limit = surely_limit<Tail::kUpper>(xi, ai, bi);
        const bool limit = Tail::kUpper && (!settled & support & at_limit);
        const bool sure = surely_formula(xi, ai, bi);
        pending[i] = false;
        formula[n_formula] = static_cast<std::uint16_t>(i);
        careful[n_careful] = static_cast<std::uint16_t>(i);
        if (Tail::kUpper) {
            limits[n_limits] = static_cast<std::uint16_t>(i);
            n_limits += limit;
        }
        n_formula += !settled & !limit & sure;
        n_careful += !settled & !limit & !sure;
    }
    if (n_limits > 0) {
        const int direction = fp::direction();
        int flags = 0;
        for (std::ptrdiff_t k = 0; k < n_limits; ++k) {
            const std::ptrdiff_t i = limits[k];
            const bool huge = huge_limit<Tail::kUpper>(fp::load(x + i * x_step));
            v[i] = fp::beyond_range_value(true, huge, direction);
            flags |= fp::beyond_range_flags(huge);
        }
        fp::raise(flags);
    }
    for (std::ptrdiff_t k = 0; k < n_formula; ++k) {
        const std::ptrdiff_t i = formula[k];
        const fp::value xi = fp::load(x + i * x_step);
        const fp::value u = fp::power(xi, fp::load(a + i * a_step));
        const fp::value bi = fp::load(b + i * b_step);
        if (Tail::kUpper && quotient_out_of_range(fp::bits_of(bi), fp::bits_of(u)) &&
            on_support(fp::bits_of(xi), fp::bits_of(fp::load(a + i * a_step)), fp::bits_of(bi))) {
            v[i] = log_upper_out_of_range(fp::double_of(bi), fp::double_of(u));
        } else {
            v[i] = fp::pin(fp::negated_quotient(bi, u));
            pending[i] = Tail::kUpper;
        }
    }
    for (std::ptrdiff_t k = 0; k < n_careful; ++k) {
        const std::ptrdiff_t i = careful[k];
        const Partial r = log_tail_located<Tail::kUpper>(fp::double_of(fp::load(x + i * x_step)),
                                                         fp::double_of(fp::load(a + i * a_step)),
                                                         fp::double_of(fp::load(b + i * b_step)));
        v[i] = r.v;
        pending[i] = r.pending;
    }
    if (Tail::kUpper) {
        std::uint16_t* const below = formula;  // the lists, reused
        std::uint16_t* const above = careful;
        std::uint16_t negligible_points[array::kBlock];
        std::ptrdiff_t n_below = 0, n_above = 0, n_negligible = 0;
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const int w = way_of(v[i]);
            below[n_below] = static_cast<std::uint16_t>(i);
            above[n_above] = static_cast<std::uint16_t>(i);
            negligible_points[n_negligible] = static_cast<std::uint16_t>(i);
            n_below += pending[i] & (w == kBelowHalf);
            n_above += pending[i] & (w == kAboveHalf);
            n_negligible += pending[i] & (w == kNegligible);
        }
        for (std::ptrdiff_t k = 0; k < n_negligible; ++k) {
            v[negligible_points[k]] = negligible();
        }
        for (std::ptrdiff_t k = 0; k < n_below; ++k) {
            v[below[k]] = log1p_minus_exp(v[below[k]]);
        }
        for (std::ptrdiff_t k = 0; k < n_above; ++k) {
            v[above[k]] = log_minus_expm1(v[above[k]]);
        }
    }
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        fp::store(out + i * out_step, v[i]);
    }
}

}  // namespace VORN_FP_UNIT
}  // namespace gumbel2
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_GUMBEL2_LOG_H
