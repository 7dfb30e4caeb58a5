// log(P(hi) - P(lo)), the log of the probability of (lo, hi], for the type-2
// Gumbel distribution and the Frechet, with the distribution's semantics:
// NaN for invalid parameters, any NaN argument and lo > hi; -inf for lo =
// hi and for hi at or below the support's start; log P(hi) for lo at or
// below it, log Q(lo) for hi = +inf.
//
// With u = -log P = b x^-a at each end and d = log(u_lo / u_hi) = a log(hi
// / lo), P(hi) - P(lo) = P(hi) (1 - e^-w) for w = u_lo - u_hi, so
//
//     log(P(hi) - P(lo)) = log P(hi) + log(1 - e^-w),
//
// two terms of one sign: nothing cancels.  w = u_hi expm1(d) where d <= ln
// 2, and u_lo (1 - e^-d) beyond, each factor accurate to an ulp or two: d
// from log1p of the gap hi - lo over lo - loc, which is exact where the
// ends are close, and u from the log lower tail.  Where u is below 2^-1000
// (far in the upper tail, where P rounds to 1 and log P to -0), w is taken
// on the log scale, log w = log u + log(expm1(d)) with log u = log Q to
// within u/2; where w itself is that small, log(1 - e^-w) = log w.  So
// both ends far in one tail give the result within a few ulps, where P(hi)
// - P(lo) has no digits left or has underflowed.
//
// Flags: what the result raises, as the log tails: inexact, underflow for a
// tiny inexact result, overflow for -inf from finite arguments where the
// lower tail at hi is beyond 2^-1e308 (log P overflows); none for the
// limits and NaNs above.  The caller's flags are kept.
#ifndef VORN_SRC_INTERVAL_LOG_INTERVAL_H
#define VORN_SRC_INTERVAL_LOG_INTERVAL_H

#include <cstddef>
#include <cstdint>

#include "../array/blocks.h"
#include "../cdf/gumbel2_domain.h"
#include "../cdf/gumbel2_log.h"
#include "../fp/binary64.h"
#include "../frechet/frechet.h"

namespace vorn {
namespace interval {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

namespace g = gumbel2;

constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kTiny = 0x1p-1000;

// log(1 - e^-w) for w > 0: log(-expm1(-w)) up to ln 2, log1p(-e^-w) beyond,
// each accurate where the other is not.
inline double log1mexp(double w) noexcept {
    return w <= kLn2 ? fp::log(fp::negate(fp::expm1(fp::negate(w)))) : fp::log1p(fp::negate(fp::exp(fp::negate(w))));
}

// L = log((hi - loc) / (lo - loc)) > 0 from the gap hi - lo and the base lo
// - loc (both rounded once, or halved where a difference may overflow),
// and log L where L is below 2^-1000.
struct Ratio {
    double L;
    double log_L;
};

inline Ratio ratio_of(double gap, double base) noexcept {
    const double r = fp::pin(gap / base);
    if (!(r <= 0x1p1000)) {  // (hi - loc) / (lo - loc) = r + 1 = r here
        return {fp::pin(fp::log(gap) - fp::log(base)), 0.0};
    }
    if (r < kTiny) {  // log1p(r) = r, whose log is that of the quotient
        return {r, fp::pin(fp::log(gap) - fp::log(base))};
    }
    const double L = fp::log1p(r);
    return {L, fp::log(L)};
}

// What log(P(hi) - P(lo)) needs from a distribution, lo < hi on its support
// and hi finite: its log tails at a point (lo or hi), and the shape.
template <class Distribution>
inline double on_support(const Distribution& dist, double lo, double hi, Ratio ratio) noexcept {
    double d, log_f;
    bool from_lo;
    {
        const fp::Binary64 binary64;
        d = fp::pin(dist.shape * ratio.L);
        from_lo = d > kLn2;
        // log f of the factor f that makes w from u at the end used.
        if (from_lo) {
            log_f = log1mexp(d);
        } else if (d >= kTiny) {
            log_f = fp::log(fp::expm1(d));
        } else {  // expm1(d) = d, perhaps a subnormal: its log from its factors
            log_f = fp::pin(fp::log(dist.shape) + (ratio.L < kTiny ? ratio.log_L : fp::log(ratio.L)));
        }
    }
    const double log_p_hi = dist.log_cdf(hi);
    const double u = fp::negate(from_lo ? dist.log_cdf(lo) : log_p_hi);
    if (u >= kTiny) {
        double w;
        {
            const fp::Binary64 binary64;
            w = from_lo ? fp::pin(u * fp::negate(fp::expm1(fp::negate(d))))
                        : (d >= kTiny ? fp::pin(u * fp::expm1(d)) : 0.0);
        }
        if (w >= kTiny) {
            const fp::Binary64 binary64;
            return fp::pin(log_p_hi + log1mexp(w));
        }
        const fp::Binary64 binary64;
        return fp::pin(log_p_hi + fp::pin(fp::log(u) + log_f));
    }
    // u below 2^-1000: log u = log Q - log((1 - e^-u) / u) = log Q + u/2 ...,
    // which is log Q within half an ulp.
    const double log_u = dist.log_sf(from_lo ? lo : hi);
    const fp::Binary64 binary64;
    return fp::pin(log_p_hi + fp::pin(log_u + log_f));
}

// The flags the result raises, the status held while it was computed.
inline double settled(const fp::Held& held, double r, bool exact) noexcept {
    int flags = 0;
    if (!exact) {
        const double m = r < 0.0 ? -r : r;
        flags = m == g::kInfinity ? fp::kOverflow | fp::kInexact
                                  : (m < 0x1p-1022 && m != 0.0 ? fp::kUnderflow | fp::kInexact : fp::kInexact);
    }
    fp::release(held, flags);
    return r;
}

struct Gumbel2 {
    double shape, b;
    double log_cdf(double x) const noexcept {
        return g::evaluate_log<g::LogCdf>(fp::value_of(x), fp::value_of(shape), fp::value_of(b));
    }
    double log_sf(double x) const noexcept {
        return g::evaluate_log<g::LogSf>(fp::value_of(x), fp::value_of(shape), fp::value_of(b));
    }
};

struct Frechet {
    double shape, loc, s;
    double log_cdf(double x) const noexcept {
        return frechet::evaluate<frechet::kLogCdf>(fp::value_of(x), fp::value_of(shape), fp::value_of(loc),
                                                   fp::value_of(s));
    }
    double log_sf(double x) const noexcept {
        return frechet::evaluate<frechet::kLogSf>(fp::value_of(x), fp::value_of(shape), fp::value_of(loc),
                                                  fp::value_of(s));
    }
};

inline bool is_nan(fp::value v) noexcept {
    return fp::is_nan_bits(fp::bits_of(v));
}

// The cases every parameterisation shares, from where lo and hi lie
// against the support's start: true with the value in *r where the
// interval is not (lo, hi] inside the support with hi finite.
template <class Distribution>
inline bool outside(const Distribution& dist, double lo, double hi, bool lo_below, bool hi_below, double* r) noexcept {
    if (!(lo <= hi)) {
        *r = g::kNaN;
    } else if (lo == hi || hi_below) {
        *r = -g::kInfinity;
    } else if (lo_below) {
        *r = dist.log_cdf(hi);  // the lower tail at hi, +inf included
    } else if (hi == g::kInfinity) {
        *r = dist.log_sf(lo);
    } else {
        return false;
    }
    return true;
}

inline double gumbel2_point(fp::value lov, fp::value hiv, fp::value av, fp::value bv) noexcept {
    if (is_nan(lov) || is_nan(hiv) || !g::parameters_valid(fp::bits_of(av), fp::bits_of(bv))) {
        return g::kNaN;
    }
    const double lo = fp::double_of(lov);
    const double hi = fp::double_of(hiv);
    const Gumbel2 dist{fp::double_of(av), fp::double_of(bv)};
    double r;
    if (outside(dist, lo, hi, !(lo > 0.0), !(hi > 0.0), &r)) {
        return r;
    }
    const fp::Held held = fp::hold();
    Ratio ratio;
    {
        const fp::Binary64 binary64;
        ratio = ratio_of(fp::pin(hi - lo), lo);
    }
    return settled(held, on_support(dist, lo, hi, ratio), false);
}

// x - y for x > y finite, halved where it may overflow; and whether it was.
inline double difference(double x, double y, bool halve) noexcept {
    return halve ? fp::pin(fp::pin(x * 0.5) - fp::pin(y * 0.5)) : fp::pin(x - y);
}

inline double frechet_point(fp::value lov, fp::value hiv, fp::value cv, fp::value locv, fp::value sv) noexcept {
    if (is_nan(lov) || is_nan(hiv) ||
        !frechet::parameters_valid(fp::double_of(cv), fp::double_of(locv), fp::double_of(sv))) {
        return g::kNaN;
    }
    const double lo = fp::double_of(lov);
    const double hi = fp::double_of(hiv);
    const double loc = fp::double_of(locv);
    const Frechet dist{fp::double_of(cv), loc, fp::double_of(sv)};
    double r;
    if (outside(dist, lo, hi, !(lo > loc), !(hi > loc), &r)) {
        return r;
    }
    const fp::Held held = fp::hold();
    Ratio ratio;
    {
        // Both differences halved where either may overflow: their ratio,
        // and the difference of their logs, stay as they are.
        const fp::Binary64 binary64;
        const bool halve = frechet::difference_may_overflow(fp::bits_of(hiv), fp::bits_of(lov)) ||
                           frechet::difference_may_overflow(fp::bits_of(lov), fp::bits_of(locv));
        ratio = ratio_of(difference(hi, lo, halve), difference(lo, loc, halve));
    }
    return settled(held, on_support(dist, lo, hi, ratio), false);
}

// Blocks of n points of four and of five inputs, point by point.
inline void gumbel2_block(std::ptrdiff_t count, const array::Arrays<4>& arrays) noexcept {
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        fp::store(
            arrays.out + i * arrays.out_step,
            gumbel2_point(fp::load(arrays.in[0] + i * arrays.step[0]), fp::load(arrays.in[1] + i * arrays.step[1]),
                          fp::load(arrays.in[2] + i * arrays.step[2]), fp::load(arrays.in[3] + i * arrays.step[3])));
    }
}

inline void frechet_block(std::ptrdiff_t count, const array::Arrays<5>& arrays) noexcept {
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        fp::store(
            arrays.out + i * arrays.out_step,
            frechet_point(fp::load(arrays.in[0] + i * arrays.step[0]), fp::load(arrays.in[1] + i * arrays.step[1]),
                          fp::load(arrays.in[2] + i * arrays.step[2]), fp::load(arrays.in[3] + i * arrays.step[3]),
                          fp::load(arrays.in[4] + i * arrays.step[4])));
    }
}

}  // namespace
}  // namespace interval
}  // namespace vorn

#endif  // VORN_SRC_INTERVAL_LOG_INTERVAL_H
