// The quantiles of the type-2 Gumbel distribution, with the distribution's
// semantics (cdf/gumbel2_domain.h for a and b): the point x where the lower
// tail is p, or the upper tail q, given directly or by its logarithm:
//
//     x = (b / w)^(1/a),   w = -log P(x): -log p, -log1p(-q), -lp, -log(1 - e^lq).
//
// x = 2^(L/a) with L = log2(b / w) = n + l, n an integer and l = log2 r
// for b / w = r 2^n, never formed as a double (it may lie beyond binary64's
// range where x does not).  L/a is taken in two parts, n/a = q1 + q1lo
// exactly to first order (q1lo from the residual n - a q1, exact with
// Dekker's product), and l/a; then x = exp2(f) 2^K with K the integer
// nearest L/a, rounded once at the end.  No 1/a is rounded on the way, so
// the error does not grow with |log x| as pow(b / w, 1 / a)'s does: x
// carries the relative errors of w and of r (a few 2^-53) divided by a,
// the problem's condition number in p and b, and exp2's own.
//
// p outside [0, 1] (log p > 0) is NaN; p = 0 and 1 are the ends of the
// support, 0 and +inf.
#ifndef VORN_SRC_QUANTILE_GUMBEL2_H
#define VORN_SRC_QUANTILE_GUMBEL2_H

#include <cstddef>
#include <cstdint>

#include "../array/blocks.h"
#include "../cdf/gumbel2_domain.h"
#include "../cdf/gumbel2_log.h"
#include "../cdf/gumbel2_tails.h"
#include "../fp/binary64.h"
#include "../fp/scaled.h"

namespace vorn {
namespace gumbel2 {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

// log2 of a positive number as n + l, n an integer.
struct Log2 {
    double n;
    double l;
};

// log2(b / w) for b and w as m 2^e.
inline Log2 log2_of_ratio(fp::Scaled b, fp::Scaled w) noexcept {
    return {b.e - w.e, fp::log2(fp::pin(b.m / w.m))};
}

// L / a split as k + f, k the integer nearest, |f| <= 1/2 to within the
// parts' roundings; or, where |L/a| passes 2200, saturated, 2^(L/a) then
// taken as 1 2^k with k = +-2200, beyond every rounding.
struct Split {
    double f;
    double k;
    bool saturated;
};

inline Split split_of(Log2 L, double a) noexcept {
    double q1;
    double q1lo = 0.0;
    if (a >= 0x1p-500 && a <= 0x1p500) {
        q1 = fp::pin(L.n / a);
        const fp::TwoProduct p = fp::two_product(a, q1);
        q1lo = fp::pin(fp::pin(fp::pin(L.n - p.hi) - p.lo) / a);
    } else {
        q1 = fp::pin(L.n / a);  // a huge: q1 tiny; a tiny: x is 0, 1 or +inf
    }
    const double q2 = fp::pin(L.l / a);
    const double sum = fp::pin(q1 + q2);
    if (!(sum < 2200.0)) {
        return {0.0, 2200.0, true};
    }
    if (!(sum > -2200.0)) {
        return {0.0, -2200.0, true};
    }
    const double k = fp::round_to_integer(sum);
    return {fp::pin(fp::pin(fp::pin(q1 - k) + q2) + q1lo), k, false};
}

// 2^(L / a) before its last rounding: m 2^e, 1/4 < m < 4.
inline fp::Scaled power_of_split(Split s) noexcept {
    return s.saturated ? fp::Scaled{1.0, s.k} : fp::Scaled{fp::exp2(s.f), s.k};
}

inline fp::Scaled power_of_two_over(Log2 L, double a) noexcept {
    return power_of_split(split_of(L, a));
}

// What w is given as: the value, or (for upper tails beyond e^-37.5) its
// logarithm, for w = -log1p(-q) = q (1 + q/2 ...) with q = e^lq.
struct W {
    double value;  // 0 < w < +inf, or 0 for x = +inf, +inf for x = 0
    double log;    // log w, where value is not used (NaN)
};

constexpr double kLog2eHi = 0x1.71547652b82fep0;
constexpr double kLog2eLo = 0x1.777d0ffda0d24p-56;

// L = log2(b / w), for a w strictly between 0 and +inf.
inline Log2 log2_of(W w, fp::Scaled b) noexcept {
    if (w.value == w.value) {
        return log2_of_ratio(b, fp::decompose(w.value));
    }
    // log2 w = lq log2 e as H + lo, H split into an integer k and the rest.
    double h;
    double lo;
    if (w.log > -0x1p900) {
        const fp::TwoProduct p = fp::two_product(w.log, kLog2eHi);
        h = p.hi;
        lo = fp::pin(p.lo + fp::pin(w.log * kLog2eLo));
    } else {
        h = fp::pin(w.log * kLog2eHi);
        lo = 0.0;
    }
    const double k = h > -0x1p51 ? fp::round_to_integer(h) : h;
    const double l = fp::pin(fp::pin(fp::log2(b.m) - fp::pin(h - k)) - lo);
    return {fp::pin(b.e - k), l};
}

// x before its last rounding, for a w strictly between 0 and +inf.
inline fp::Scaled quantile_unrounded(W w, double a, fp::Scaled b) noexcept {
    return power_of_two_over(log2_of(w, b), a);
}

// The four ways in: from p, q, log p and log q to w.
enum Given : int { kFromP, kFromQ, kFromLogP, kFromLogQ };

// w from the given value, or false and the quantile itself where the
// value settles it: NaN outside [0, 1], the support's ends at 0 and 1.
template <int kGiven>
inline bool w_of(double v, W* w, double* x) noexcept {
    const bool from_log = kGiven == kFromLogP || kGiven == kFromLogQ;
    const bool upper = kGiven == kFromQ || kGiven == kFromLogQ;
    const double top = from_log ? 0.0 : 1.0;
    const double bottom = from_log ? -kInfinity : 0.0;
    if (!(v >= bottom && v <= top)) {
        *x = kNaN;  // a NaN, or outside
        return false;
    }
    if (v == bottom || v == top) {
        *x = (v == top) != upper ? kInfinity : 0.0;
        return false;
    }
    *w = {kNaN, kNaN};
    switch (kGiven) {
        case kFromP: w->value = fp::negate(fp::log(v)); break;
        case kFromQ: w->value = v < 0x1p-54 ? v : fp::negate(fp::log1p(fp::negate(v))); break;
        case kFromLogP: w->value = fp::negate(v); break;
        default:
            if (v <= -37.5) {
                w->log = v;  // w = q to within q/2
            } else {
                w->value = fp::negate(v > kMinusLn2 ? log_minus_expm1(v) : log1p_minus_exp(v));
            }
    }
    return true;
}

template <int kGiven>
struct Quantile {
    static double point(fp::value p, fp::value a, fp::value b) noexcept {
        if (fp::is_nan_bits(fp::bits_of(p)) || !parameters_valid(fp::bits_of(a), fp::bits_of(b))) {
            return kNaN;
        }
        const fp::Binary64 binary64;
        W w;
        double x;
        if (!w_of<kGiven>(fp::double_of(p), &w, &x)) {
            return x;
        }
        const fp::Scaled r = quantile_unrounded(w, fp::double_of(a), fp::decompose(fp::double_of(b)));
        return fp::scale(r.m, r.e);
    }

    // A block in three passes, each a loop of independent points, so that
    // one point's math calls overlap the next one's instead of waiting, as
    // one point's chain of log, log2, divisions and exp2 does: w, or the
    // point settled; log2(b / w) split by a; exp2 and the last rounding.
    // Each point goes through the steps of point(), in its order.
    __attribute__((__always_inline__)) static void block(std::ptrdiff_t count, const char* p, std::ptrdiff_t p_step,
                                                         const char* a, std::ptrdiff_t a_step, const char* b,
                                                         std::ptrdiff_t b_step, char* out,
                                                         std::ptrdiff_t out_step) noexcept {
        W w[array::kBlock];
        Split split[array::kBlock];
        std::ptrdiff_t index[array::kBlock];
        std::ptrdiff_t m = 0;
        const fp::Binary64 binary64;
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const fp::value pi = fp::load(p + i * p_step);
            const fp::value ai = fp::load(a + i * a_step);
            const fp::value bi = fp::load(b + i * b_step);
            double x = kNaN;
            if (!fp::is_nan_bits(fp::bits_of(pi)) && parameters_valid(fp::bits_of(ai), fp::bits_of(bi)) &&
                w_of<kGiven>(fp::double_of(pi), &w[m], &x)) {
                index[m++] = i;
            } else {
                fp::store(out + i * out_step, x);
            }
        }
        for (std::ptrdiff_t j = 0; j < m; ++j) {
            const std::ptrdiff_t i = index[j];
            const double aj = fp::double_of(fp::load(a + i * a_step));
            split[j] = split_of(log2_of(w[j], fp::decompose(fp::double_of(fp::load(b + i * b_step)))), aj);
        }
        for (std::ptrdiff_t j = 0; j < m; ++j) {
            const fp::Scaled r = power_of_split(split[j]);
            fp::store(out + index[j] * out_step, fp::scale(r.m, r.e));
        }
    }
};

using Ppf = Quantile<kFromP>;
using Isf = Quantile<kFromQ>;
using PpfFromLog = Quantile<kFromLogP>;
using IsfFromLog = Quantile<kFromLogQ>;

}  // namespace
}  // namespace gumbel2
}  // namespace vorn

#endif  // VORN_SRC_QUANTILE_GUMBEL2_H
