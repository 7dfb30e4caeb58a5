// cdf and sf, the distribution's tails (gumbel2_domain.h for its
// semantics): where pow(x, a) is normal, P and Q of the formula bit for bit,
// with their steps' flags; elsewhere on the support from |t| of
// gumbel2_power.h, so that they keep their digits where the formula's power
// has left binary64's range (x = 1e155, a = 2, b = 1e300: P = exp(-1e-10)).
#ifndef VORN_SRC_CDF_GUMBEL2_TAILS_H
#define VORN_SRC_CDF_GUMBEL2_TAILS_H

#include <cstddef>

#include "../array/blocks.h"
#include "../fp/binary64.h"
#include "../fp/scaled.h"
#include "gumbel2_domain.h"
#include "gumbel2_formula.h"
#include "gumbel2_power.h"

namespace vorn {
namespace gumbel2 {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

// 1 - d for a d > 0 below 2^-1000, rounded: 1, or 1 - 2^-53 in the modes
// that round down; and a positive value below the least subnormal, rounded
// (with underflow).
inline double nearly_one() noexcept {
    return fp::pin(fp::pin(1.0) - fp::pin(0x1p-1000));
}
inline double tiny_positive() noexcept {
    return fp::scale(1.0, -2200.0);
}

// e^t and -expm1(t) as the tails take them, in a scope of binary64
// arithmetic: through fp/, which calls an x87 math library at the extended
// precision it computes in (the formula's steps call it in the caller's
// environment).
template <class Tail>
inline double tail_of(double t) noexcept {
    return Tail::kUpper ? fp::negate(fp::expm1(t)) : fp::exp(t);
}

// exp(-|t|) and 1 - exp(-|t|) from |t| = m 2^e.
inline double lower_scaled(fp::Scaled t) noexcept {
    if (t.e >= 1024.0) {
        return tiny_positive();
    }
    if (t.e < -1022.0) {
        return nearly_one();
    }
    return tail_of<Lower>(fp::scale(-t.m, t.e));
}

inline double upper_scaled(fp::Scaled t) noexcept {
    if (t.e >= 1024.0) {
        return nearly_one();
    }
    if (t.e < -1022.0) {
        return fp::scale(t.m, t.e);  // |t| (1 - |t|/2 ...) rounds as |t|
    }
    return tail_of<Upper>(fp::scale(-t.m, t.e));
}

template <class Tail>
__attribute__((__noinline__)) double tail_located(double x, double a, double b) noexcept {
    const fp::Binary64 binary64;
    const Located p = locate(x, a, b);
    switch (p.level) {
        case kFormula: return tail_of<Tail>(fp::pin(fp::negated_quotient(fp::value_of(b), fp::value_of(p.u))));
        case kBeyond:
            // |t| below 2^-3000 (x > 1) or above 2^3000, rounded.
            return tail_of<Tail>(p.large ? fp::scale(-1.0, -2200.0) : fp::scale(-1.0, 2200.0));
        default:
            // The formula's steps on t rounded once from its quotient: the
            // same roundings as at level 0, so that the tails keep their
            // order across the levels' edges in every mode.
            return tail_of<Tail>(minus_t(p));
    }
}

// The distribution's tails: Cdf and Sf.
template <class Tail>
struct DistributionTail {
    static constexpr Limits kLimits = Tail::kUpper ? Limits{1.0, 0.0} : Limits{0.0, 1.0};

    // A point's value where it needs no exp or expm1, else false and t.
    static bool first(fp::value x, fp::value a, fp::value b, double* v) noexcept {
        const int place = place_of(fp::bits_of(x), fp::bits_of(a), fp::bits_of(b));
        if (place != kInside) {
            *v = limit_of(place, kLimits);
            return true;
        }
        if (!surely_formula(fp::bits_of(x), fp::bits_of(a))) {
            *v = tail_located<Tail>(fp::double_of(x), fp::double_of(a), fp::double_of(b));
            return true;
        }
        *v = exponent(x, a, b);
        return false;
    }

    static double point(fp::value x, fp::value a, fp::value b) noexcept {
        double v;
        return first(x, a, b, &v) ? v : Tail::from_exponent(v);
    }

    // One block, in two passes as for P and Q.
    __attribute__((__always_inline__)) static void block(std::ptrdiff_t count, const char* x, std::ptrdiff_t x_step,
                                                         const char* a, std::ptrdiff_t a_step, const char* b,
                                                         std::ptrdiff_t b_step, char* out,
                                                         std::ptrdiff_t out_step) noexcept {
        array::in_two_passes(
            count, out, out_step,
            [=](std::ptrdiff_t i, double* v) {
                return first(fp::load(x + i * x_step), fp::load(a + i * a_step), fp::load(b + i * b_step), v);
            },
            [](std::ptrdiff_t, double v) { return Tail::from_exponent(v); });
    }
};

using Cdf = DistributionTail<Lower>;
using Sf = DistributionTail<Upper>;

}  // namespace
}  // namespace gumbel2
}  // namespace vorn

#endif  // VORN_SRC_CDF_GUMBEL2_TAILS_H
