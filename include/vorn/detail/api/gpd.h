// The generalized Pareto distribution's functions, F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x -
// loc)/scale: one point, and n points of strided arrays.  Written by table/generate.py from table/functions.toml: do
// not edit.
#ifndef VORN_DETAIL_API_GPD_H
#define VORN_DETAIL_API_GPD_H

#include <cstddef>

#include "../dist/dispatch.h"

VORN_HEADER_PUSH
namespace vorn {
inline namespace VORN_ABI {
namespace gpd {

// Density.
inline double pdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kPdf, v);
}

// Log of the density.
inline double log_pdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kLogPdf, v);
}

// Lower tail.
inline double cdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kCdf, v);
}

// Upper tail, through expm1.
inline double sf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kSf, v);
}

// Log of the lower tail.
inline double log_cdf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kLogCdf, v);
}

// Log of the upper tail.
inline double log_sf(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kLogSf, v);
}

// Quantile of the lower tail.
inline double ppf(double p, double xi, double loc, double s) noexcept {
    const double v[] = {p, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kPpf, v);
}

// Quantile of the upper tail.
inline double isf(double q, double xi, double loc, double s) noexcept {
    const double v[] = {q, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kIsf, v);
}

// Quantile of the lower tail from log p.
inline double ppf_from_log(double log_p, double xi, double loc, double s) noexcept {
    const double v[] = {log_p, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kPpfFromLog, v);
}

// Quantile of the upper tail from log q.
inline double isf_from_log(double log_q, double xi, double loc, double s) noexcept {
    const double v[] = {log_q, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kIsfFromLog, v);
}

// Hazard, the density over the upper tail.
inline double hazard(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kHazard, v);
}

// Log of the hazard.
inline double log_hazard(double x, double xi, double loc, double s) noexcept {
    const double v[] = {x, xi, loc, s};
    return dist::point<dist::kGpd>(dist::kLogHazard, v);
}

// log(F(hi) - F(lo)), the log of the probability of (lo, hi]: accurate
// where both ends lie far in one tail.
inline double log_interval(double lo, double hi, double xi, double loc, double s) noexcept {
    const double v[] = {lo, hi, xi, loc, s};
    return dist::interval_point<dist::kGpd, false>(v);
}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* xi, std::ptrdiff_t xi_step, const void* loc,
                         std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                         std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, xi, loc, s};
    const std::ptrdiff_t step[] = {lo_step, hi_step, xi_step, loc_step, s_step};
    dist::interval_apply<dist::kGpd, false>(n, in, step, out, out_step);
}

inline void log_interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* xi, const double* loc,
                         const double* s, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    log_interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep,
                 static_cast<const void*>(xi), kStep, static_cast<const void*>(loc), kStep, static_cast<const void*>(s),
                 kStep, static_cast<void*>(out), kStep);
}

// F(hi) - F(lo), the probability of (lo, hi]: e to the power of the
// unrounded log_interval, so as accurate where both ends lie far in
// one tail.
inline double interval(double lo, double hi, double xi, double loc, double s) noexcept {
    const double v[] = {lo, hi, xi, loc, s};
    return dist::interval_point<dist::kGpd, true>(v);
}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi, std::ptrdiff_t hi_step,
                     const void* xi, std::ptrdiff_t xi_step, const void* loc, std::ptrdiff_t loc_step, const void* s,
                     std::ptrdiff_t s_step, void* out, std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, xi, loc, s};
    const std::ptrdiff_t step[] = {lo_step, hi_step, xi_step, loc_step, s_step};
    dist::interval_apply<dist::kGpd, true>(n, in, step, out, out_step);
}

inline void interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* xi, const double* loc,
                     const double* s, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep, static_cast<const void*>(xi),
             kStep, static_cast<const void*>(loc), kStep, static_cast<const void*>(s), kStep, static_cast<void*>(out),
             kStep);
}

// The functions of the array forms.
enum class Function {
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

// n points: out[i] = F(x[i], xi[i], loc[i], s[i]), with x[i] at x + i * x_step
// bytes, and so on (any alignment; a stride of 0 repeats one value); each
// result bit for bit F's scalar function of its point.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* xi, std::ptrdiff_t xi_step,
                  const void* loc, std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                  std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {x, xi, loc, s};
    const std::ptrdiff_t step[] = {x_step, xi_step, loc_step, s_step};
    dist::apply<dist::kGpd, detail::kind_of(F)>(n, in, step, out, out_step);
}

// Contiguous arrays of n points.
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
VORN_HEADER_POP

#endif  // VORN_DETAIL_API_GPD_H
