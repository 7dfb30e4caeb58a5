// vorn's type-2 Gumbel distribution for C++ callers, header-only: the very
// arithmetic of libvorn and of the Python and R packages (docs/cpp.md).
// Nothing here needs the library itself, and the refusal of value-changing
// floating-point flags covers the code that includes this.
//
// In namespace vorn::gumbel2, for x, a, b in binary64, two semantics:
//
//   the formula's       P, Q, log_P, log_Q: P and Q are vorn_cdf_gumbel2_P
//                       and _Q bit for bit (the platform's pow, exp and
//                       expm1), log P and log Q their logarithms, finite
//                       where P and Q underflow; arguments are not checked
//                       (docs/gumbel2.md);
//   the distribution's  pdf, log_pdf, cdf, sf, log_cdf, log_sf, the
//                       quantiles ppf (of p), isf (of q), ppf_from_log (of
//                       log p), isf_from_log (of log q), and log_interval:
//                       a > 0 and b > 0 finite, else NaN; outside the
//                       support (x <= 0, and x = +inf) the limits; any NaN
//                       argument gives NaN; p outside [0, 1], NaN.  They are
//                       vorn's own arithmetic (include/vorn/detail/arith/, include/vorn/detail/dist/): within
//                       an ulp of the exact value at the binary64 arguments,
//                       the same bits on every platform, vector unit and
//                       rounding mode, computed in round to nearest with the
//                       caller's environment put back.
//
// In namespace vorn::frechet, the same distribution with shape c, location
// loc and scale s, F(x) = exp(-((x - loc) / s)^-c), with the distribution's
// semantics (and loc finite).
//
// The array forms, apply<F>(n, x, x_step, ...), take n points of strided
// arrays (strides in bytes, any alignment; a stride of 0 repeats one value)
// and give each point's value bit for bit.  The distribution's run on the
// widest vector unit the processor has (dispatch.h; VORN_SIMD restricts the
// choice), the formula's through the blocked loop of its math calls.
//
// log_interval(lo, hi, ...) in both namespaces is log(P(hi) - P(lo)), the
// log of the probability of (lo, hi], accurate where both ends lie far in
// one tail (interval-censored likelihoods), with an array form of its own.
#ifndef VORN_GUMBEL2_HPP
#define VORN_GUMBEL2_HPP

#include <cstddef>
#include <type_traits>

#include "detail/dist/dispatch.h"
#include "detail/formula/blocks.h"
#include "detail/formula/gumbel2_formula.h"
#include "detail/formula/gumbel2_log.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace gumbel2 {
inline namespace VORN_FP_UNIT {

// The formula's semantics.
inline double P(double x, double a, double b) noexcept {
    return evaluate<Lower>(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double Q(double x, double a, double b) noexcept {
    return evaluate<Upper>(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double log_P(double x, double a, double b) noexcept {
    return evaluate_log<LogLower>(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double log_Q(double x, double a, double b) noexcept {
    return evaluate_log<LogUpper>(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}

// The formula's block of a tail (Lower, Upper, LogLower, LogUpper).
template <class Tail>
inline constexpr auto kFormulaBlock = [] {
    if constexpr (std::is_same_v<Tail, Lower> || std::is_same_v<Tail, Upper>) {
        return &evaluate_block<Tail>;
    } else {
        return &evaluate_log_block<Tail>;
    }
}();

// n points of a formula's function, through the blocked loop of its math
// calls (the array forms of P, Q, log_P and log_Q).
template <class Tail>
inline void formula_apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* a, std::ptrdiff_t a_step,
                          const void* b, std::ptrdiff_t b_step, void* out, std::ptrdiff_t out_step) noexcept {
    array::for_each_block<array::BlockShapes<kFormulaBlock<Tail>>>(
        n, static_cast<const char*>(x), x_step, static_cast<const char*>(a), a_step, static_cast<const char*>(b),
        b_step, static_cast<char*>(out), out_step);
}

}  // namespace VORN_FP_UNIT
}  // namespace gumbel2
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

// The distribution's semantics, and the array forms of both.
#include "detail/api/frechet.h"
#include "detail/api/gumbel2.h"

#endif  // VORN_GUMBEL2_HPP
