// log Q = log(1 - e^t) of the type-2 Gumbel distribution from its exponent
// t = (-b) / x^a, in the ways that keep its digits, in every rounding mode.
//
// log Q, from a normal t:
//
//   t <= -ln 2:  log1p(-exp(t)).  P = exp(t) <= 1/2; below t = -37.5 log1p
//       returns -P, and below -745.25 log Q = -e^t is taken as the value
//       rounded, with its flags.
//   t > -ln 2:  log(-expm1(t)), down to the least normal |t| (expm1 returns
//       t itself there, without the underflow of t * 0.5).
//   |t| < 2^-1022:  Q is subnormal, but log Q = log|t| - |t|/2 ... is -708
//       or less: log|t| from |t| = m 2^e, never formed (fp::log_of), the
//       division that would make a subnormal t not made.  |t|/2 is far
//       below an ulp.
//   |t| >= 2^1024:  log Q = -e^t rounds to -0 (or the least subnormal).
//
// Where two ways meet, consecutive points may take either, and their
// roundings differ.  At t = -ln 2 and at |t| = 2^-1022 the math libraries
// the library is tested on keep log Q non-increasing in t in every rounding
// mode without help (log_monotone_test scans consecutive t across -ln 2 and
// consecutive x across |t| = 2^-1022 at every level).  Near -745.25 they do
// not: see kNegligibleBelow.
#ifndef VORN_DETAIL_FORMULA_GUMBEL2_LOG_UPPER_H
#define VORN_DETAIL_FORMULA_GUMBEL2_LOG_UPPER_H

#include "binary64.h"
#include "gumbel2_domain.h"
#include "scaled.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace gumbel2 {
inline namespace VORN_FP_UNIT {

inline constexpr double kMinusLn2 = -0x1.62e42fefa39efp-1;

// Below t = -745.25, e^t < 2^-1075 and log Q = -e^t rounds to -0 (to minus
// the least subnormal downward), which is taken rather than computed: exp
// would underflow on the way, which costs a processor thousands of
// cycles.  Just above, log1p(-exp(t)) is held below that value, so that
// log Q keeps its order across the switch (downward, exp rounds e^t to 0
// there, where the value taken is the exact one rounded).
inline constexpr double kNegligibleBelow = -745.25;
inline constexpr double kNegligibleWindowTop = -740.0;

inline double negligible() noexcept {
    return fp::beyond_range(true, false);
}

inline double log1p_minus_exp(double t) noexcept {
    const double q = fp::log1p(fp::negate(fp::exp(t)));
    if (t < kNegligibleWindowTop) {
        const double bound = negligible();
        return q < bound ? q : bound;
    }
    return q;
}

inline double log_minus_expm1(double t) noexcept {
    return fp::log(fp::negate(fp::expm1(t)));
}

// The ways of log Q from a t, in the order of t.  t = -inf, where Q = 1,
// takes log1p, which gives -0 and raises nothing.
enum Way : int { kNegligible, kBelowHalf, kAboveHalf };

// The comparisons are the quiet ones, so that a NaN t (above) raises
// nothing, and their results are counted rather than branched on.
inline int way_of(double t) noexcept {
    const int below_half = __builtin_islessequal(t, kMinusLn2);
    const int negligible = __builtin_isless(t, kNegligibleBelow) & __builtin_isgreater(t, -kInfinity);
    return kAboveHalf - below_half - negligible;
}

// log Q from t: normal, or -inf (where Q = 1), or off the support anything.
inline double log_upper_of(double t) noexcept {
    switch (way_of(t)) {
        case kNegligible: return negligible();
        case kBelowHalf: return log1p_minus_exp(t);
        default: return log_minus_expm1(t);
    }
}

// -0, rounded from a negative value below the least subnormal (the least
// subnormal itself downward), with underflow and inexact; -inf, or the
// largest finite number in the modes that round toward zero, with overflow.
inline double tiny_negative() noexcept {
    return fp::scale(-1.0, -2200.0);
}
inline double huge_negative() noexcept {
    return fp::scale(-1.0, 2200.0);
}

// log Q from |t| = m 2^e.
inline double log_upper_scaled(fp::Scaled t) noexcept {
    if (t.e >= 1024.0) {
        return tiny_negative();
    }
    if (t.e <= -1023.0) {
        return fp::log_of(t);
    }
    return log_upper_of(fp::scale(-t.m, t.e));
}

}  // namespace VORN_FP_UNIT
}  // namespace gumbel2
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_GUMBEL2_LOG_UPPER_H
