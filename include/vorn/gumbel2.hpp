// vorn's type-2 Gumbel distribution for C++ callers, header-only: the very
// arithmetic of libvorn and of the Python and R packages (docs/cpp.md).
// Nothing here needs the library itself: every function is inline, with
// internal linkage, and the refusal of value-changing floating-point flags
// covers the code that includes this.
//
// In namespace vorn::gumbel2, for x, a, b in binary64, two semantics:
//
//   the formula's       P, Q, log_P, log_Q: P and Q are vorn_cdf_gumbel2_P
//                       and _Q bit for bit, log P and log Q their logarithms,
//                       finite where P and Q underflow; arguments are not
//                       checked (docs/gumbel2.md);
//   the distribution's  pdf, log_pdf, cdf, sf, log_cdf, log_sf, and the
//                       quantiles ppf (of p), isf (of q), ppf_from_log (of
//                       log p), isf_from_log (of log q): a > 0 and b > 0
//                       finite, else NaN; outside the support (x <= 0, and
//                       x = +inf) the limits; any NaN argument gives NaN;
//                       p outside [0, 1], NaN.
//
// In namespace vorn::frechet, the same distribution with shape c, location
// loc and scale s, F(x) = exp(-((x - loc) / s)^-c), with the distribution's
// semantics (and loc finite).
//
// log_interval(lo, hi, ...) in both namespaces is log(P(hi) - P(lo)), the
// log of the probability of (lo, hi], accurate where both ends lie far in
// one tail (interval-censored likelihoods), with an array form of its own.
//
// The array forms, apply<F>(n, x, x_step, ...), take n points of strided
// arrays (strides in bytes, any alignment; a stride of 0 repeats one value)
// and give each point's value bit for bit, through the blocked loop of the
// bindings.
#ifndef VORN_GUMBEL2_HPP
#define VORN_GUMBEL2_HPP

#include <cstddef>

#include "impl/array/blocks.h"
#include "impl/cdf/gumbel2_formula.h"
#include "impl/cdf/gumbel2_log.h"
#include "impl/cdf/gumbel2_tails.h"
#include "impl/frechet/frechet.h"
#include "impl/interval/log_interval.h"
#include "impl/pdf/gumbel2.h"
#include "impl/quantile/gumbel2.h"

namespace vorn {
namespace gumbel2 {
namespace {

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

// The distribution's semantics.
inline double pdf(double x, double a, double b) noexcept {
    return Pdf::point(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double log_pdf(double x, double a, double b) noexcept {
    return LogPdf::point(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double cdf(double x, double a, double b) noexcept {
    return Cdf::point(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double sf(double x, double a, double b) noexcept {
    return Sf::point(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double log_cdf(double x, double a, double b) noexcept {
    return evaluate_log<LogCdf>(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double log_sf(double x, double a, double b) noexcept {
    return evaluate_log<LogSf>(fp::value_of(x), fp::value_of(a), fp::value_of(b));
}
inline double ppf(double p, double a, double b) noexcept {
    return Ppf::point(fp::value_of(p), fp::value_of(a), fp::value_of(b));
}
inline double isf(double q, double a, double b) noexcept {
    return Isf::point(fp::value_of(q), fp::value_of(a), fp::value_of(b));
}
inline double ppf_from_log(double log_p, double a, double b) noexcept {
    return PpfFromLog::point(fp::value_of(log_p), fp::value_of(a), fp::value_of(b));
}
inline double isf_from_log(double log_q, double a, double b) noexcept {
    return IsfFromLog::point(fp::value_of(log_q), fp::value_of(a), fp::value_of(b));
}

// log(P(hi) - P(lo)), the log of the probability of (lo, hi]: accurate
// where both ends lie far in one tail; NaN for lo > hi, -inf for lo = hi,
// log P(hi) for lo <= 0.
inline double log_interval(double lo, double hi, double a, double b) noexcept {
    return interval::gumbel2_point(fp::value_of(lo), fp::value_of(hi), fp::value_of(a), fp::value_of(b));
}

// n intervals of strided arrays (strides in bytes, as for apply below).
inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* a, std::ptrdiff_t a_step, const void* b,
                         std::ptrdiff_t b_step, void* out, std::ptrdiff_t out_step) noexcept {
    const array::Arrays<4> arrays{{static_cast<const char*>(lo), static_cast<const char*>(hi),
                                   static_cast<const char*>(a), static_cast<const char*>(b)},
                                  {lo_step, hi_step, a_step, b_step},
                                  static_cast<char*>(out),
                                  out_step};
    array::for_each_block_of<&interval::gumbel2_block, 4>(n, arrays);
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

// The block function of each.
template <Function F>
constexpr auto kBlockOf = [] {
    if constexpr (F == Function::P) {
        return &evaluate_block<Lower>;
    } else if constexpr (F == Function::Q) {
        return &evaluate_block<Upper>;
    } else if constexpr (F == Function::log_P) {
        return &evaluate_log_block<LogLower>;
    } else if constexpr (F == Function::log_Q) {
        return &evaluate_log_block<LogUpper>;
    } else if constexpr (F == Function::pdf) {
        return &Pdf::block;
    } else if constexpr (F == Function::log_pdf) {
        return &LogPdf::block;
    } else if constexpr (F == Function::cdf) {
        return &Cdf::block;
    } else if constexpr (F == Function::sf) {
        return &Sf::block;
    } else if constexpr (F == Function::log_cdf) {
        return &evaluate_log_block<LogCdf>;
    } else if constexpr (F == Function::log_sf) {
        return &evaluate_log_block<LogSf>;
    } else if constexpr (F == Function::ppf) {
        return &Ppf::block;
    } else if constexpr (F == Function::isf) {
        return &Isf::block;
    } else if constexpr (F == Function::ppf_from_log) {
        return &PpfFromLog::block;
    } else {
        return &IsfFromLog::block;
    }
}();

// n points: out[i] = F(x[i], a[i], b[i]), with x[i] at x + i * x_step bytes,
// and so on; each result bit for bit F's scalar function of its point.
template <Function F>
inline void apply(std::ptrdiff_t n, const void* x, std::ptrdiff_t x_step, const void* a, std::ptrdiff_t a_step,
                  const void* b, std::ptrdiff_t b_step, void* out, std::ptrdiff_t out_step) noexcept {
    array::for_each_block<array::BlockShapes<kBlockOf<F>>>(
        n, static_cast<const char*>(x), x_step, static_cast<const char*>(a), a_step, static_cast<const char*>(b),
        b_step, static_cast<char*>(out), out_step);
}

// Contiguous arrays of n points.
template <Function F>
inline void apply(std::ptrdiff_t n, const double* x, const double* a, const double* b, double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    apply<F>(n, static_cast<const void*>(x), kStep, static_cast<const void*>(a), kStep, static_cast<const void*>(b),
             kStep, static_cast<void*>(out), kStep);
}

}  // namespace
}  // namespace gumbel2

namespace frechet {
namespace {

inline double pdf(double x, double c, double loc, double s) noexcept {
    return evaluate<kPdf>(fp::value_of(x), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double log_pdf(double x, double c, double loc, double s) noexcept {
    return evaluate<kLogPdf>(fp::value_of(x), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double cdf(double x, double c, double loc, double s) noexcept {
    return evaluate<kCdf>(fp::value_of(x), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double sf(double x, double c, double loc, double s) noexcept {
    return evaluate<kSf>(fp::value_of(x), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double log_cdf(double x, double c, double loc, double s) noexcept {
    return evaluate<kLogCdf>(fp::value_of(x), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double log_sf(double x, double c, double loc, double s) noexcept {
    return evaluate<kLogSf>(fp::value_of(x), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double ppf(double p, double c, double loc, double s) noexcept {
    return evaluate<kPpf>(fp::value_of(p), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double isf(double q, double c, double loc, double s) noexcept {
    return evaluate<kIsf>(fp::value_of(q), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double ppf_from_log(double log_p, double c, double loc, double s) noexcept {
    return evaluate<kPpfFromLog>(fp::value_of(log_p), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}
inline double isf_from_log(double log_q, double c, double loc, double s) noexcept {
    return evaluate<kIsfFromLog>(fp::value_of(log_q), fp::value_of(c), fp::value_of(loc), fp::value_of(s));
}

// log(F(hi) - F(lo)), as gumbel2::log_interval; lo <= loc gives log F(hi).
inline double log_interval(double lo, double hi, double c, double loc, double s) noexcept {
    return interval::frechet_point(fp::value_of(lo), fp::value_of(hi), fp::value_of(c), fp::value_of(loc),
                                   fp::value_of(s));
}

inline void log_interval(std::ptrdiff_t n, const void* lo, std::ptrdiff_t lo_step, const void* hi,
                         std::ptrdiff_t hi_step, const void* c, std::ptrdiff_t c_step, const void* loc,
                         std::ptrdiff_t loc_step, const void* s, std::ptrdiff_t s_step, void* out,
                         std::ptrdiff_t out_step) noexcept {
    const array::Arrays<5> arrays{
        {static_cast<const char*>(lo), static_cast<const char*>(hi), static_cast<const char*>(c),
         static_cast<const char*>(loc), static_cast<const char*>(s)},
        {lo_step, hi_step, c_step, loc_step, s_step},
        static_cast<char*>(out),
        out_step};
    array::for_each_block_of<&interval::frechet_block, 5>(n, arrays);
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
    const array::Arrays4 arrays{{static_cast<const char*>(x), static_cast<const char*>(c),
                                 static_cast<const char*>(loc), static_cast<const char*>(s)},
                                {x_step, c_step, loc_step, s_step},
                                static_cast<char*>(out),
                                out_step};
    array::for_each_block4<&block<static_cast<int>(F)>>(n, arrays);
}

// Contiguous arrays of n points.
template <Function F>
inline void apply(std::ptrdiff_t n, const double* x, const double* c, const double* loc, const double* s,
                  double* out) noexcept {
    constexpr std::ptrdiff_t kStep = sizeof(double);
    apply<F>(n, static_cast<const void*>(x), kStep, static_cast<const void*>(c), kStep, static_cast<const void*>(loc),
             kStep, static_cast<const void*>(s), kStep, static_cast<void*>(out), kStep);
}

}  // namespace
}  // namespace frechet
}  // namespace vorn

#endif  // VORN_GUMBEL2_HPP
