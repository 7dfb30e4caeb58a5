// The Frechet distribution's functions, F(x) = exp(-((x - loc)/scale)**-c):
// one point, and n points of strided arrays.  Written by table/generate.py from table/functions.toml: do not edit.
#ifndef VORN_DETAIL_API_FRECHET_H
#define VORN_DETAIL_API_FRECHET_H

#include <cstddef>

#include "../dist/dispatch.h"

VORN_HEADER_PUSH
namespace vorn {
inline namespace VORN_ABI {
namespace frechet {

// Density.
inline double pdf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kPdf, v);
}

// Log of the density.
inline double log_pdf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kLogPdf, v);
}

// Lower tail.
inline double cdf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kCdf, v);
}

// Upper tail, through expm1.
inline double sf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kSf, v);
}

// Log of the lower tail.
inline double log_cdf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kLogCdf, v);
}

// Log of the upper tail.
inline double log_sf(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kLogSf, v);
}

// Quantile of the lower tail.
inline double ppf(double p, double c, double loc, double s) noexcept {
    const double v[] = {p, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kPpf, v);
}

// Quantile of the upper tail.
inline double isf(double q, double c, double loc, double s) noexcept {
    const double v[] = {q, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kIsf, v);
}

// Quantile of the lower tail from log p.
inline double ppf_from_log(double log_p, double c, double loc, double s) noexcept {
    const double v[] = {log_p, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kPpfFromLog, v);
}

// Quantile of the upper tail from log q.
inline double isf_from_log(double log_q, double c, double loc, double s) noexcept {
    const double v[] = {log_q, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kIsfFromLog, v);
}

// Hazard, the density over the upper tail.
inline double hazard(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kHazard, v);
}

// Log of the hazard.
inline double log_hazard(double x, double c, double loc, double s) noexcept {
    const double v[] = {x, c, loc, s};
    return dist::point<dist::kFrechet>(dist::kLogHazard, v);
}

// log(F(hi) - F(lo)), the log of the probability of (lo, hi]: accurate
// where both ends lie far in one tail.
inline double log_interval(double lo, double hi, double c, double loc, double s) noexcept {
    const double v[] = {lo, hi, c, loc, s};
    return dist::interval_point<dist::kFrechet, false>(v);
}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* c, std::ptrdiff_t c_step, const void* loc,
                         std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                         std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, c, loc, s};
    const std::ptrdiff_t step[] = {lo_step, hi_step, c_step, loc_step, s_step};
    dist::interval_apply<dist::kFrechet, false>(n, in, step, out, out_step);
}

inline void log_interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* c, const double* loc,
                         const double* s, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    log_interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep,
                 static_cast<const void*>(c), kStep, static_cast<const void*>(loc), kStep, static_cast<const void*>(s),
                 kStep, static_cast<void*>(out), kStep);
}

// F(hi) - F(lo), the probability of (lo, hi]: e to the power of the
// unrounded log_interval, so as accurate where both ends lie far in
// one tail.
inline double interval(double lo, double hi, double c, double loc, double s) noexcept {
    const double v[] = {lo, hi, c, loc, s};
    return dist::interval_point<dist::kFrechet, true>(v);
}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi, std::ptrdiff_t hi_step,
                     const void* c, std::ptrdiff_t c_step, const void* loc, std::ptrdiff_t loc_step, const void* s,
                     std::ptrdiff_t s_step, void* out, std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {lo, hi, c, loc, s};
    const std::ptrdiff_t step[] = {lo_step, hi_step, c_step, loc_step, s_step};
    dist::interval_apply<dist::kFrechet, true>(n, in, step, out, out_step);
}

inline void interval(std::ptrdiff_t n, const double* lo, const double* hi, const double* c, const double* loc,
                     const double* s, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    interval(n, static_cast<const void*>(lo), kStep, static_cast<const void*>(hi), kStep, static_cast<const void*>(c),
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

// n points: out[i] = F(x[i], c[i], loc[i], s[i]), with x[i] at x + i * x_step
// bytes, and so on (any alignment; a stride of 0 repeats one value); each
// result bit for bit F's scalar function of its point.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* c, std::ptrdiff_t c_step,
                  const void* loc, std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                  std::ptrdiff_t out_step) noexcept {
    const void* const in[] = {x, c, loc, s};
    const std::ptrdiff_t step[] = {x_step, c_step, loc_step, s_step};
    dist::apply<dist::kFrechet, detail::kind_of(F)>(n, in, step, out, out_step);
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
VORN_HEADER_POP

#endif  // VORN_DETAIL_API_FRECHET_H
