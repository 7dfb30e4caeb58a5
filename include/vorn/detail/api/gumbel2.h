// The type-2 Gumbel distribution's functions, P(x) = exp(-b * x**-a):
// one point, and n points of strided arrays.  Written by table/generate.py from table/functions.toml: do not edit.
#ifndef VORN_DETAIL_API_GUMBEL2_H
#define VORN_DETAIL_API_GUMBEL2_H

#include <cstddef>

#include "../dist/dispatch.h"

VORN_HEADER_PUSH
namespace vorn {
inline namespace VORN_ABI {
namespace gumbel2 {

// Density.
inline double pdf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kPdf, v);
}

// Log of the density.
inline double log_pdf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kLogPdf, v);
}

// Lower tail.
inline double cdf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kCdf, v);
}

// Upper tail, through expm1.
inline double sf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kSf, v);
}

// Log of the lower tail.
inline double log_cdf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kLogCdf, v);
}

// Log of the upper tail.
inline double log_sf(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kLogSf, v);
}

// Quantile of the lower tail.
inline double ppf(double p, double a, double b) noexcept {
    const double v[] = {p, a, b};
    return dist::point<dist::kGumbel2>(dist::kPpf, v);
}

// Quantile of the upper tail.
inline double isf(double q, double a, double b) noexcept {
    const double v[] = {q, a, b};
    return dist::point<dist::kGumbel2>(dist::kIsf, v);
}

// Quantile of the lower tail from log p.
inline double ppf_from_log(double log_p, double a, double b) noexcept {
    const double v[] = {log_p, a, b};
    return dist::point<dist::kGumbel2>(dist::kPpfFromLog, v);
}

// Quantile of the upper tail from log q.
inline double isf_from_log(double log_q, double a, double b) noexcept {
    const double v[] = {log_q, a, b};
    return dist::point<dist::kGumbel2>(dist::kIsfFromLog, v);
}

// Hazard, the density over the upper tail.
inline double hazard(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kHazard, v);
}

// Log of the hazard.
inline double log_hazard(double x, double a, double b) noexcept {
    const double v[] = {x, a, b};
    return dist::point<dist::kGumbel2>(dist::kLogHazard, v);
}

// log(F(hi) - F(lo)), the log of the probability of (lo, hi]: accurate
// where both ends lie far in one tail.
inline double log_interval(double lo, double hi, double a, double b) noexcept {
    const double v[] = {lo, hi, a, b};
    return dist::interval_point<dist::kGumbel2, false>(v);
}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* a, std::ptrdiff_t a_step, const void* b,
                         std::ptrdiff_t b_step, void* out, std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, a, b};
    const std::ptrdiff_t step[] = {lo_step, hi_step, a_step, b_step};
    dist::interval_apply<dist::kGumbel2, false>(n, in, step, out, out_step);
}

inline void log_interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* a, const double* b,
                         double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    log_interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep,
                 static_cast<const void*>(a), kStep, static_cast<const void*>(b), kStep, static_cast<void*>(out),
                 kStep);
}

// F(hi) - F(lo), the probability of (lo, hi]: e to the power of the
// unrounded log_interval, so as accurate where both ends lie far in
// one tail.
inline double interval(double lo, double hi, double a, double b) noexcept {
    const double v[] = {lo, hi, a, b};
    return dist::interval_point<dist::kGumbel2, true>(v);
}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi, std::ptrdiff_t hi_step,
                     const void* a, std::ptrdiff_t a_step, const void* b, std::ptrdiff_t b_step, void* out,
                     std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, a, b};
    const std::ptrdiff_t step[] = {lo_step, hi_step, a_step, b_step};
    dist::interval_apply<dist::kGumbel2, true>(n, in, step, out, out_step);
}

inline void interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* a, const double* b,
                     double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep, static_cast<const void*>(a),
             kStep, static_cast<const void*>(b), kStep, static_cast<void*>(out), kStep);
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
    isf_from_log,
    hazard,
    log_hazard
};

namespace detail {
// The kernels' function of an array form (-1: one of the formula's).
constexpr int kind_of(Function f) noexcept {
    switch (f) {
        case Function::P:
        case Function::Q:
        case Function::log_P:
        case Function::log_Q: break;
        case Function::pdf: return dist::kPdf;
        case Function::log_pdf: return dist::kLogPdf;
        case Function::cdf: return dist::kCdf;
        case Function::sf: return dist::kSf;
        case Function::log_cdf: return dist::kLogCdf;
        case Function::log_sf: return dist::kLogSf;
        case Function::ppf: return dist::kPpf;
        case Function::isf: return dist::kIsf;
        case Function::ppf_from_log: return dist::kPpfFromLog;
        case Function::isf_from_log: return dist::kIsfFromLog;
        case Function::hazard: return dist::kHazard;
        case Function::log_hazard: return dist::kLogHazard;
    }
    return -1;
}
}  // namespace detail

// The array forms compute the formula's functions on the floating-point
// unit, so they live beside them.
inline namespace VORN_FP_UNIT {

// n points: out[i] = F(x[i], a[i], b[i]), with x[i] at x + i * x_step
// bytes, and so on (any alignment; a stride of 0 repeats one value); each
// result bit for bit F's scalar function of its point.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* a, std::ptrdiff_t a_step,
                  const void* b, std::ptrdiff_t b_step, void* out, std::ptrdiff_t out_step) noexcept {
    if constexpr (F == Function::P) {
        formula_apply<Lower>(n, x, x_step, a, a_step, b, b_step, out, out_step);
    } else if constexpr (F == Function::Q) {
        formula_apply<Upper>(n, x, x_step, a, a_step, b, b_step, out, out_step);
    } else if constexpr (F == Function::log_P) {
        formula_apply<LogLower>(n, x, x_step, a, a_step, b, b_step, out, out_step);
    } else if constexpr (F == Function::log_Q) {
        formula_apply<LogUpper>(n, x, x_step, a, a_step, b, b_step, out, out_step);
    } else {
        const void* const in[] = {x, a, b};
        const std::ptrdiff_t step[] = {x_step, a_step, b_step};
        dist::apply<dist::kGumbel2, detail::kind_of(F)>(n, in, step, out, out_step);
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
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_API_GUMBEL2_H
