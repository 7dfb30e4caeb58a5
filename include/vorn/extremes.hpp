// vorn's generalized extreme-value (GEV) and generalized Pareto (GPD)
// distributions for C++ callers, header-only, on the same arithmetic as
// <vorn/gumbel2.hpp> (include/vorn/detail/arith/, include/vorn/detail/dist/extremes.h), with the shape xi
// as Coles and evd take it:
//
//   vorn::gev  F(x) = exp(-(1 + xi z)^(-1/xi)), exp(-e^-z) at xi = 0
//   vorn::gpd  F(x) = 1 - (1 + xi z)^(-1/xi),   1 - e^-z at xi = 0
//
// z = (x - loc) / s, arguments (x, xi, loc, s), and the functions of the
// Frechet distribution's namespace: pdf, log_pdf, cdf, sf, log_cdf,
// log_sf, ppf, isf, ppf_from_log, isf_from_log, log_interval, with array
// forms apply<F>(...) and log_interval(n, ...) (strides in bytes).
//
// The array forms run on the widest vector unit the processor has, as the
// Frechet's do (VORN_SIMD restricts it), each lane with the scalar
// function's bits; the intervals' go through the scalar functions.
//
// Semantics: xi and loc finite and s positive and finite, else NaN; any NaN
// argument gives NaN; outside the support (x below it, or above the end loc
// - s/xi of a negative shape, and x = -inf, +inf) the function's limits; at
// a negative shape's end the density's limit (0 for xi > -1, 1/s at -1,
// +inf below); the quantiles' ends are the support's.  Within an ulp of the
// exact value at the binary64 arguments for every xi (0, subnormal and
// huge included, continuous through 0), the same bits on every platform,
// vector unit and rounding mode, computed in round to nearest with the
// caller's environment put back.
#ifndef VORN_EXTREMES_HPP
#define VORN_EXTREMES_HPP

#include <cstddef>

#include "detail/dist/dispatch.h"
#include "detail/dist/extremes.h"

namespace vorn {
inline namespace VORN_ABI {

namespace gev {
inline double pdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGev>(dist::kPdf, v);
}
inline double log_pdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGev>(dist::kLogPdf, v);
}
inline double cdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGev>(dist::kCdf, v);
}
inline double sf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGev>(dist::kSf, v);
}
inline double log_cdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGev>(dist::kLogCdf, v);
}
inline double log_sf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGev>(dist::kLogSf, v);
}
inline double ppf(double p, double xi, double loc, double s) noexcept {
    const double v[] = {p, xi, loc, s};
    return dist::point<dist::kGev>(dist::kPpf, v);
}
inline double isf(double q, double xi, double loc, double s) noexcept {
    const double v[] = {q, xi, loc, s};
    return dist::point<dist::kGev>(dist::kIsf, v);
}
inline double ppf_from_log(double log_p, double xi, double loc, double s) noexcept {
    const double v[] = {log_p, xi, loc, s};
    return dist::point<dist::kGev>(dist::kPpfFromLog, v);
}
inline double isf_from_log(double log_q, double xi, double loc, double s) noexcept {
    const double v[] = {log_q, xi, loc, s};
    return dist::point<dist::kGev>(dist::kIsfFromLog, v);
}

// log(F(hi) - F(lo)), the log of the probability of (lo, hi].
inline double log_interval(double lo, double hi, double xi, double loc, double s) noexcept {
    const double v[] = {lo, hi, xi, loc, s};
    return dist::interval_point<dist::kGev>(v);
}

inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* xi, std::ptrdiff_t xi_step, const void* loc,
                         std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                         std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, xi, loc, s};
    const std::ptrdiff_t step[] = {lo_step, hi_step, xi_step, loc_step, s_step};
    dist::interval_apply<dist::kGev>(n, in, step, out, out_step);
}

inline void log_interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* xi, const double* loc,
                         const double* s, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    log_interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep,
                 static_cast<const void*>(xi), kStep, static_cast<const void*>(loc), kStep, static_cast<const void*>(s),
                 kStep, static_cast<void*>(out), kStep);
}

enum class Function { pdf, log_pdf, cdf, sf, log_cdf, log_sf, ppf, isf, ppf_from_log, isf_from_log };

// n points: out[i] = F(x[i], xi[i], loc[i], s[i]), strides in bytes as for
// gumbel2::apply.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* xi, std::ptrdiff_t xi_step,
                  const void* loc, std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                  std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {x, xi, loc, s};
    const std::ptrdiff_t step[] = {x_step, xi_step, loc_step, s_step};
    dist::apply<dist::kGev, static_cast<int>(F)>(n, in, step, out, out_step);
}

template <Function F>
inline void apply(std::ptrdiff_t n, const double* x, const double* xi, const double* loc, const double* s,
                  double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    apply<F>(n, static_cast<const void*>(x), kStep, static_cast<const void*>(xi), kStep, static_cast<const void*>(loc),
             kStep, static_cast<const void*>(s), kStep, static_cast<void*>(out), kStep);
}

}  // namespace gev

namespace gpd {
inline double pdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kPdf, v);
}
inline double log_pdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kLogPdf, v);
}
inline double cdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kCdf, v);
}
inline double sf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kSf, v);
}
inline double log_cdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kLogCdf, v);
}
inline double log_sf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kLogSf, v);
}
inline double ppf(double p, double xi, double loc, double s) noexcept {
    const double v[] = {p, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kPpf, v);
}
inline double isf(double q, double xi, double loc, double s) noexcept {
    const double v[] = {q, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kIsf, v);
}
inline double ppf_from_log(double log_p, double xi, double loc, double s) noexcept {
    const double v[] = {log_p, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kPpfFromLog, v);
}
inline double isf_from_log(double log_q, double xi, double loc, double s) noexcept {
    const double v[] = {log_q, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kIsfFromLog, v);
}

// log(F(hi) - F(lo)), the log of the probability of (lo, hi].
inline double log_interval(double lo, double hi, double xi, double loc, double s) noexcept {
    const double v[] = {lo, hi, xi, loc, s};
    return dist::interval_point<dist::kGpd>(v);
}

inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* xi, std::ptrdiff_t xi_step, const void* loc,
                         std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                         std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, xi, loc, s};
    const std::ptrdiff_t step[] = {lo_step, hi_step, xi_step, loc_step, s_step};
    dist::interval_apply<dist::kGpd>(n, in, step, out, out_step);
}

inline void log_interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* xi, const double* loc,
                         const double* s, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    log_interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep,
                 static_cast<const void*>(xi), kStep, static_cast<const void*>(loc), kStep, static_cast<const void*>(s),
                 kStep, static_cast<void*>(out), kStep);
}

enum class Function { pdf, log_pdf, cdf, sf, log_cdf, log_sf, ppf, isf, ppf_from_log, isf_from_log };

// n points: out[i] = F(x[i], xi[i], loc[i], s[i]), strides in bytes as for
// gumbel2::apply.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* xi, std::ptrdiff_t xi_step,
                  const void* loc, std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                  std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {x, xi, loc, s};
    const std::ptrdiff_t step[] = {x_step, xi_step, loc_step, s_step};
    dist::apply<dist::kGpd, static_cast<int>(F)>(n, in, step, out, out_step);
}

template <Function F>
inline void apply(std::ptrdiff_t n, const double* x, const double* xi, const double* loc, const double* s,
                  double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    apply<F>(n, static_cast<const void*>(x), kStep, static_cast<const void*>(xi), kStep, static_cast<const void*>(loc),
             kStep, static_cast<const void*>(s), kStep, static_cast<void*>(out), kStep);
}

}  // namespace gpd
}  // namespace VORN_ABI
}  // namespace vorn

#endif  // VORN_EXTREMES_HPP
