// The density of the type-2 Gumbel distribution and its logarithm, with
// the distribution's semantics (cdf/gumbel2_domain.h):
//
//     f(x) = a b x^(-a-1) exp(-b x^-a) = (a / x) |t| e^t,
//     log f(x) = log((a / x) |t|) + t,      t = (-b) / x^a.
//
// Where a, x and |t| lie within 2^+-300 (and t > -700 for f), the factors
// are products of binary64 values in range: f = ((a / x) |t|) exp(t), log f
// = t + log((a / x) |t|).  Elsewhere every factor is taken as m 2^e
// (fp/scaled.h), |t| from cdf/gumbel2_power.h where x^a leaves binary64's
// range, and e^t as e^s 2^k, t = k ln 2 + s, so that f is rounded once at
// the end, into the subnormals too; log f is log(c 2^N) + t with c 2^N =
// (a / x) |t| never formed.
//
// Beside a few roundings, f carries t's relative error multiplied by
// 1 + |t| (exp's condition number, as for P), and log f an absolute error
// of about an ulp of its largest term, t or log((a / x) |t|): where they
// cancel (f near 1) that is the problem's own condition.
#ifndef VORN_SRC_PDF_GUMBEL2_H
#define VORN_SRC_PDF_GUMBEL2_H

#include <cstddef>
#include <cstdint>

#include "../array/blocks.h"
#include "../cdf/gumbel2_domain.h"
#include "../cdf/gumbel2_log.h"
#include "../cdf/gumbel2_power.h"
#include "../cdf/gumbel2_tails.h"
#include "../fp/binary64.h"
#include "../fp/scaled.h"

namespace vorn {
namespace gumbel2 {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

constexpr double kInverseLn2 = 0x1.71547652b82fep0;
// ln 2 in 32 significant bits, so that k ln2_hi is exact for |k| < 2^21,
// and the rest.
constexpr double kLn2Hi32 = 0x1.62e42feep-1;
constexpr double kLn2Lo32 = 0x1.a39ef35793c76p-33;

// Exponent fields of 2^-300 and 2^300: a, x and |t| within these are
// factors in range.
constexpr int kFieldLow = 1023 - 300;
constexpr int kFieldHigh = 1023 + 300;

inline bool factor_in_range(std::uint64_t v) noexcept {
    const int f = fp::exponent_field(v);
    return f >= kFieldLow && f < kFieldHigh;
}

// e^t = e^s 2^k for a normal t, -2^13 < t < 0: k the integer nearest t /
// ln 2 (a neighbour of it in the directed modes), s = t - k ln 2 with
// k ln2_hi exact and t - k ln2_hi exact (Sterbenz).
struct Reduced {
    double es;
    double k;
};

inline Reduced exp_reduced(double t) noexcept {
    const double k = fp::round_to_integer(fp::pin(t * kInverseLn2));
    const double s = fp::pin(fp::pin(t - fp::pin(k * kLn2Hi32)) - fp::pin(k * kLn2Lo32));
    return {fp::exp(s), k};
}

// f from x, a and |t| as m 2^e.
inline double density_scaled(fp::Scaled x, double a, fp::Scaled t) noexcept {
    if (t.e >= 13.0) {
        return tiny_positive();  // e^t < 2^-11818, and (a / x) |t| < 2^4200
    }
    Reduced r{1.0, 0.0};  // below 2^-60, e^t is 1 to within 2^-60
    if (t.e >= -60.0) {
        r = exp_reduced(fp::scale(-t.m, t.e));
    }
    const fp::Scaled as = fp::decompose(a);
    const fp::Scaled c = fp::decompose(fp::pin(fp::pin(fp::pin(as.m * t.m) * r.es) / x.m));
    return fp::scale(c.m, c.e + as.e + t.e + r.k - x.e);
}

// log f from x, a and |t| as m 2^e.
inline double log_density_scaled(fp::Scaled x, double a, fp::Scaled t) noexcept {
    if (t.e >= 1024.0) {
        return huge_negative();  // -|t|, beside which log((a / x) |t|) is nothing
    }
    const fp::Scaled as = fp::decompose(a);
    const fp::Scaled c = fp::decompose(fp::pin(fp::pin(as.m * t.m) / x.m));
    const double log_factor = fp::log_of({c.m, c.e + as.e + t.e - x.e});
    return fp::pin(log_factor + fp::scale(-t.m, t.e));
}

// log f where |t| is below 2^-3000 (beyond level 2, x > 1): log a - log d
// + log|t|, log|t| = log b - a log x.
inline double log_density_beyond(double x, double d, double a, double b) noexcept {
    const double power = fp::pin(a * fp::log(x));
    if (!(power < 0x1.fffffffffffffp1023)) {
        return huge_negative();
    }
    return fp::pin(fp::pin(fp::log(a) - fp::log(d)) + fp::pin(fp::log(b) - power));
}

template <bool kLog>
inline double density_of_scaled(fp::Scaled x, double a, fp::Scaled t) noexcept {
    return kLog ? log_density_scaled(x, a, t) : density_scaled(x, a, t);
}

// f or log f of a point of the support at level 0 whose factors are not all
// in range, from its normal power u.
// (d is the point of the factor a / d: x itself, or the Frechet
// distribution's x - loc.)
template <bool kLog>
__attribute__((__noinline__)) double density_from_power(double d, double a, double b, double u) noexcept {
    const fp::Binary64 binary64;
    return density_of_scaled<kLog>(fp::decompose(d), a, fp::quotient(fp::decompose(b), fp::decompose(u)));
}

template <bool kLog>
__attribute__((__noinline__)) double density_located(double x, double d, double a, double b) noexcept {
    const fp::Binary64 binary64;
    const Located p = locate(x, a, b);
    if (p.level == kFormula) {
        return density_from_power<kLog>(d, a, b, p.u);
    }
    if (p.level == kBeyond) {
        if (!kLog) {
            return tiny_positive();
        }
        return p.large ? log_density_beyond(x, d, a, b) : huge_negative();
    }
    return density_of_scaled<kLog>(fp::decompose(d), a, exponent_of(p));
}

// The density (kLog false) and its logarithm.
template <bool kLog>
struct Density {
    static constexpr Limits kLimits = kLog ? Limits{-kInfinity, -kInfinity} : Limits{0.0, 0.0};

    // A point of the support, x for the power and d for the factor a / d (x
    // itself here; the Frechet distribution's x - loc): its value where it
    // needs no more than pow and the division, else false and t, whose
    // factors are in range.
    static bool first_inside(fp::value x, double d, fp::value a, fp::value b, double* v) noexcept {
        const double ad = fp::double_of(a);
        if (!surely_formula(fp::bits_of(x), fp::bits_of(a))) {
            *v = density_located<kLog>(fp::double_of(x), d, ad, fp::double_of(b));
            return true;
        }
        const fp::value u = fp::power(x, a);
        if (!quotient_out_of_range(fp::bits_of(b), fp::bits_of(u)) && factor_in_range(fp::bits_of(d)) &&
            factor_in_range(fp::bits_of(a))) {
            const double t = fp::pin(fp::negated_quotient(b, u));
            if (factor_in_range(fp::bits_of(t)) && (kLog || t > -700.0)) {
                *v = t;
                return false;
            }
        }
        *v = density_from_power<kLog>(d, ad, fp::double_of(b), fp::double_of(u));
        return true;
    }

    static bool first(fp::value x, fp::value a, fp::value b, double* v) noexcept {
        const int place = place_of(fp::bits_of(x), fp::bits_of(a), fp::bits_of(b));
        if (place != kInside) {
            *v = limit_of(place, kLimits);
            return true;
        }
        return first_inside(x, fp::double_of(x), a, b, v);
    }

    // (In a scope of binary64 arithmetic of its own, which pow, above, must
    // not run in: an x87 math library computes in extended precision.)
    static double second(double t, double d, double a) noexcept {
        const fp::Binary64 binary64;
        const double factor = fp::pin(fp::pin(a / d) * fp::negate(t));
        return kLog ? fp::pin(t + fp::log(factor)) : fp::pin(factor * fp::exp(t));
    }

    static double point(fp::value x, fp::value a, fp::value b) noexcept {
        double v;
        return first(x, a, b, &v) ? v : second(v, fp::double_of(x), fp::double_of(a));
    }

    // One block in two passes: pow and the division, then log or exp.
    __attribute__((__always_inline__)) static void block(std::ptrdiff_t count, const char* x, std::ptrdiff_t x_step,
                                                         const char* a, std::ptrdiff_t a_step, const char* b,
                                                         std::ptrdiff_t b_step, char* out,
                                                         std::ptrdiff_t out_step) noexcept {
        array::in_two_passes(
            count, out, out_step,
            [=](std::ptrdiff_t i, double* v) {
                return first(fp::load(x + i * x_step), fp::load(a + i * a_step), fp::load(b + i * b_step), v);
            },
            [=](std::ptrdiff_t i, double v) {
                return second(v, fp::double_of(fp::load(x + i * x_step)), fp::double_of(fp::load(a + i * a_step)));
            });
    }
};

using Pdf = Density<false>;
using LogPdf = Density<true>;

}  // namespace
}  // namespace gumbel2
}  // namespace vorn

#endif  // VORN_SRC_PDF_GUMBEL2_H
