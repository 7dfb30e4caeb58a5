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
namespace dist {

using EvFunction = double (*)(int, double, double, double, double, int*) noexcept;
using EvInterval = double (*)(double, double, double, double, double, int*) noexcept;

// One point, with the environment set around it.
template <EvFunction Family>
inline double ev_point(int kind, double x, double xi, double loc, double s) noexcept {
    simd::Environment env;
    int flags;
    const double v = Family(kind, x, xi, loc, s, &flags);
    env.raise(flags);
    return v;
}

template <EvInterval Interval>
inline double ev_interval_point(double lo, double hi, double xi, double loc, double s) noexcept {
    simd::Environment env;
    int flags;
    const double v = Interval(lo, hi, xi, loc, s, &flags);
    env.raise(flags);
    return v;
}

// One block of the GEV's or GPD's function kKind on the given unit (the
// scalar unit through the scalar functions).
template <bool kGpd, int kKind>
inline int ev_block_on(int unit, std::ptrdiff_t n, const double* x, const double* xi, const double* loc,
                       const double* s, double* out) noexcept {
    {
        switch (unit) {
#if defined(VORN_SIMD_X86)
            case kSse2Unit: return simd::sse2::ev_block<kGpd, kKind>(n, x, xi, loc, s, out);
            case kAvx2Unit: return simd::avx2::x2::ev_block<kGpd, kKind>(n, x, xi, loc, s, out);
            case kAvx512Unit: return simd::avx512::x2::ev_block<kGpd, kKind>(n, x, xi, loc, s, out);
#elif defined(VORN_SIMD_NEON)
            case kNeonUnit: return simd::neon::ev_block<kGpd, kKind>(n, x, xi, loc, s, out);
#endif
            default: break;
        }
    }
    int flags = 0;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        int f;
        out[i] = kGpd ? gpd(kKind, x[i], xi[i], loc[i], s[i], &f) : gev(kKind, x[i], xi[i], loc[i], s[i], &f);
        flags |= f;
    }
    return flags;
}

// n points of strided arrays of a family's function kKind, in blocks on
// the program's vector unit.
template <bool kGpd, int kKind>
inline void ev_function_array(std::ptrdiff_t n, const void* const (&in)[4], const std::ptrdiff_t (&step)[4], void* out,
                              std::ptrdiff_t out_step) noexcept {
    const int unit = array_unit();
    const char* p[4];
    for (std::size_t k = 0; k < 4; ++k) {
        p[k] = static_cast<const char*>(in[k]);
    }
    for_each_block<4>(n, p, step, static_cast<char*>(out), out_step,
                      [unit](std::ptrdiff_t count, const double* const* a, double* o) {
                          return ev_block_on<kGpd, kKind>(unit, count, a[0], a[1], a[2], a[3], o);
                      });
}

// n points of strided arrays through the scalar function of each.
template <auto Fn, std::size_t N>
inline void ev_array(std::ptrdiff_t n, const void* const (&in)[N], const std::ptrdiff_t (&step)[N], void* out,
                     std::ptrdiff_t out_step) noexcept {
    const char* p[N];
    for (std::size_t k = 0; k < N; ++k) {
        p[k] = static_cast<const char*>(in[k]);
    }
    for_each_block<N>(n, p, step, static_cast<char*>(out), out_step,
                      [](std::ptrdiff_t count, const double* const* a, double* o) {
                          int flags = 0;
                          for (std::ptrdiff_t i = 0; i < count; ++i) {
                              int f;
                              o[i] = Fn(a[0][i], a[1][i], a[2][i], a[3][i], a[4][i], &f);
                              flags |= f;
                          }
                          return flags;
                      });
}

}  // namespace dist

namespace gev {
inline double pdf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kPdf, x, xi, loc, s);
}
inline double log_pdf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kLogPdf, x, xi, loc, s);
}
inline double cdf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kCdf, x, xi, loc, s);
}
inline double sf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kSf, x, xi, loc, s);
}
inline double log_cdf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kLogCdf, x, xi, loc, s);
}
inline double log_sf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kLogSf, x, xi, loc, s);
}
inline double ppf(double p, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kPpf, p, xi, loc, s);
}
inline double isf(double q, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kIsf, q, xi, loc, s);
}
inline double ppf_from_log(double log_p, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kPpfFromLog, log_p, xi, loc, s);
}
inline double isf_from_log(double log_q, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gev>(dist::kIsfFromLog, log_q, xi, loc, s);
}

// log(F(hi) - F(lo)), the log of the probability of (lo, hi].
inline double log_interval(double lo, double hi, double xi, double loc, double s) noexcept {
    return dist::ev_interval_point<dist::gev_log_interval>(lo, hi, xi, loc, s);
}

inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* xi, std::ptrdiff_t xi_step, const void* loc,
                         std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                         std::ptrdiff_t out_step) noexcept {
    dist::ev_array<dist::gev_log_interval, 5>(n, {lo, hi, xi, loc, s}, {lo_step, hi_step, xi_step, loc_step, s_step},
                                              out, out_step);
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
    dist::ev_function_array<false, static_cast<int>(F)>(n, {x, xi, loc, s}, {x_step, xi_step, loc_step, s_step}, out,
                                                        out_step);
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
    return dist::ev_point<dist::gpd>(dist::kPdf, x, xi, loc, s);
}
inline double log_pdf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kLogPdf, x, xi, loc, s);
}
inline double cdf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kCdf, x, xi, loc, s);
}
inline double sf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kSf, x, xi, loc, s);
}
inline double log_cdf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kLogCdf, x, xi, loc, s);
}
inline double log_sf(double x, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kLogSf, x, xi, loc, s);
}
inline double ppf(double p, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kPpf, p, xi, loc, s);
}
inline double isf(double q, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kIsf, q, xi, loc, s);
}
inline double ppf_from_log(double log_p, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kPpfFromLog, log_p, xi, loc, s);
}
inline double isf_from_log(double log_q, double xi, double loc, double s) noexcept {
    return dist::ev_point<dist::gpd>(dist::kIsfFromLog, log_q, xi, loc, s);
}

// log(F(hi) - F(lo)), the log of the probability of (lo, hi].
inline double log_interval(double lo, double hi, double xi, double loc, double s) noexcept {
    return dist::ev_interval_point<dist::gpd_log_interval>(lo, hi, xi, loc, s);
}

inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* xi, std::ptrdiff_t xi_step, const void* loc,
                         std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                         std::ptrdiff_t out_step) noexcept {
    dist::ev_array<dist::gpd_log_interval, 5>(n, {lo, hi, xi, loc, s}, {lo_step, hi_step, xi_step, loc_step, s_step},
                                              out, out_step);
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
    dist::ev_function_array<true, static_cast<int>(F)>(n, {x, xi, loc, s}, {x_step, xi_step, loc_step, s_step}, out,
                                                       out_step);
}

template <Function F>
inline void apply(std::ptrdiff_t n, const double* x, const double* xi, const double* loc, const double* s,
                  double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    apply<F>(n, static_cast<const void*>(x), kStep, static_cast<const void*>(xi), kStep, static_cast<const void*>(loc),
             kStep, static_cast<const void*>(s), kStep, static_cast<void*>(out), kStep);
}

}  // namespace gpd
}  // namespace vorn

#endif  // VORN_EXTREMES_HPP
