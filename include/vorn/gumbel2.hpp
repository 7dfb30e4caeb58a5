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

#include "detail/dist/dispatch.h"
#include "detail/formula/blocks.h"
#include "detail/formula/gumbel2_formula.h"
#include "detail/formula/gumbel2_log.h"

namespace vorn {
inline namespace VORN_ABI {

// The vector unit the distribution's array forms run on in this program,
// chosen on first use: "avx512", "avx2", "sse2", "neon" or "scalar".
inline const char* vector_unit() noexcept {
    return dist::unit_name(dist::array_unit());
}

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

}  // namespace VORN_FP_UNIT

// The distribution's semantics.
inline double pdf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kPdf, v);
}
inline double log_pdf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kLogPdf, v);
}
inline double cdf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kCdf, v);
}
inline double sf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kSf, v);
}
inline double log_cdf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kLogCdf, v);
}
inline double log_sf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kLogSf, v);
}
inline double ppf(double p, double a, double b) noexcept {
    const double v[] = {p, a, b};
    return dist::point<dist::kGumbel2>(dist::kPpf, v);
}
inline double isf(double q, double a, double b) noexcept {
    const double v[] = {q, a, b};
    return dist::point<dist::kGumbel2>(dist::kIsf, v);
}
inline double ppf_from_log(double log_p, double a, double b) noexcept {
    const double v[] = {log_p, a, b};
    return dist::point<dist::kGumbel2>(dist::kPpfFromLog, v);
}
inline double isf_from_log(double log_q, double a, double b) noexcept {
    const double v[] = {log_q, a, b};
    return dist::point<dist::kGumbel2>(dist::kIsfFromLog, v);
}

// log(P(hi) - P(lo)), the log of the probability of (lo, hi]: accurate
// where both ends lie far in one tail; NaN for lo > hi, -inf for lo = hi,
// log P(hi) for lo <= 0.
inline double log_interval(double lo, double hi, double a, double b) noexcept {
    const double v[] = {lo, hi, a, b};
    return dist::interval_point<dist::kGumbel2>(v);
}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* a, std::ptrdiff_t a_step, const void* b,
                         std::ptrdiff_t b_step, void* out, std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, a, b};
    const std::ptrdiff_t step[] = {lo_step, hi_step, a_step, b_step};
    dist::interval_apply<dist::kGumbel2>(n, in, step, out, out_step);
}

inline void log_interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* a, const double* b,
                         double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    log_interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep,
                 static_cast<const void*>(a), kStep, static_cast<const void*>(b), kStep, static_cast<void*>(out),
                 kStep);
}

// The functions of the array forms.
enum class Function {
    P,
    Q,
    log_P,
    log_Q,
    pdf,
    log_pdf,
    cdf,
    sf,
    log_cdf,
    log_sf,
    ppf,
    isf,
    ppf_from_log,
    isf_from_log
};

// The array forms compute the formula's functions on the unit, so they live
// beside them.
inline namespace VORN_FP_UNIT {

// The formula's blocks.
template <Function F>
inline constexpr auto kBlockOf = [] {
    if constexpr (F == Function::P) {
        return &evaluate_block<Lower>;
    } else if constexpr (F == Function::Q) {
        return &evaluate_block<Upper>;
    } else if constexpr (F == Function::log_P) {
        return &evaluate_log_block<LogLower>;
    } else {
        return &evaluate_log_block<LogUpper>;
    }
}();

// n points: out[i] = F(x[i], a[i], b[i]), with x[i] at x + i * x_step bytes,
// and so on; each result bit for bit F's scalar function of its point.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* a, std::ptrdiff_t a_step,
                  const void* b, std::ptrdiff_t b_step, void* out, std::ptrdiff_t out_step) noexcept {
    if constexpr (F <= Function::log_Q) {
        array::for_each_block<array::BlockShapes<kBlockOf<F>>>(
            n, static_cast<const char*>(x), x_step, static_cast<const char*>(a), a_step, static_cast<const char*>(b),
            b_step, static_cast<char*>(out), out_step);
    } else {
        const void* const in[] = {x, a, b};
        const std::ptrdiff_t step[] = {x_step, a_step, b_step};
        dist::apply<dist::kGumbel2, static_cast<int>(F) - static_cast<int>(Function::pdf)>(n, in, step, out, out_step);
    }
}

// Contiguous arrays of n points.
template <Function F>
inline void apply(std::ptrdiff_t n, const double* x, const double* a, const double* b, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    apply<F>(n, static_cast<const void*>(x), kStep, static_cast<const void*>(a), kStep, static_cast<const void*>(b),
             kStep, static_cast<void*>(out), kStep);
}

}  // namespace VORN_FP_UNIT
}  // namespace gumbel2

namespace frechet {

inline double pdf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kPdf, v);
}
inline double log_pdf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kLogPdf, v);
}
inline double cdf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kCdf, v);
}
inline double sf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kSf, v);
}
inline double log_cdf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kLogCdf, v);
}
inline double log_sf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kLogSf, v);
}
inline double ppf(double p, double c, double loc, double s) noexcept {
    const double v[] = {p, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kPpf, v);
}
inline double isf(double q, double c, double loc, double s) noexcept {
    const double v[] = {q, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kIsf, v);
}
inline double ppf_from_log(double log_p, double c, double loc, double s) noexcept {
    const double v[] = {log_p, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kPpfFromLog, v);
}
inline double isf_from_log(double log_q, double c, double loc, double s) noexcept {
    const double v[] = {log_q, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kIsfFromLog, v);
}

// log(F(hi) - F(lo)), as gumbel2::log_interval; lo <= loc gives log F(hi).
inline double log_interval(double lo, double hi, double c, double loc, double s) noexcept {
    const double v[] = {lo, hi, c, loc, s};
    return dist::interval_point<dist::kFrechet>(v);
}

inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* c, std::ptrdiff_t c_step, const void* loc,
                         std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                         std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, c, loc, s};
    const std::ptrdiff_t step[] = {lo_step, hi_step, c_step, loc_step, s_step};
    dist::interval_apply<dist::kFrechet>(n, in, step, out, out_step);
}

inline void log_interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* c, const double* loc,
                         const double* s, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    log_interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep,
                 static_cast<const void*>(c), kStep, static_cast<const void*>(loc), kStep, static_cast<const void*>(s),
                 kStep, static_cast<void*>(out), kStep);
}

enum class Function { pdf, log_pdf, cdf, sf, log_cdf, log_sf, ppf, isf, ppf_from_log, isf_from_log };

// n points: out[i] = F(x[i], c[i], loc[i], s[i]), strides in bytes as for
// gumbel2::apply.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* c, std::ptrdiff_t c_step,
                  const void* loc, std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                  std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {x, c, loc, s};
    const std::ptrdiff_t step[] = {x_step, c_step, loc_step, s_step};
    dist::apply<dist::kFrechet, static_cast<int>(F)>(n, in, step, out, out_step);
}

// Contiguous arrays of n points.
template <Function F>
inline void apply(std::ptrdiff_t n, const double* x, const double* c, const double* loc, const double* s,
                  double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    apply<F>(n, static_cast<const void*>(x), kStep, static_cast<const void*>(c), kStep, static_cast<const void*>(loc),
             kStep, static_cast<const void*>(s), kStep, static_cast<void*>(out), kStep);
}

}  // namespace frechet
}  // namespace VORN_ABI
}  // namespace vorn

#endif  // VORN_GUMBEL2_HPP
