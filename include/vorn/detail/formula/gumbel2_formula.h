// The arithmetic of the type-2 Gumbel tails, once for every caller: the
// exported functions evaluate it one point at a time, array bindings a block
// at a time, and both get the same bits for the same point.
//
//     x == 0:  P = +0, Q = 1, and nothing is evaluated;
//     else:    u = pow(x, a),  t = (-b) / u,  P = exp(t),  Q = -expm1(t).
#ifndef VORN_DETAIL_FORMULA_GUMBEL2_FORMULA_H
#define VORN_DETAIL_FORMULA_GUMBEL2_FORMULA_H

#include <cmath>
#include <cstddef>

#include "binary64.h"
#include "blocks.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace gumbel2 {
inline namespace VORN_FP_UNIT {

inline bool at_zero(fp::value x) noexcept {
    return fp::is_zero(x);
}

// t = (-b) / u: the sign flips first, then one division, rounded in the
// current mode, so that under directed rounding t is not -(b / u).  A zero u
// is not guarded: it gives an infinity, or NaN for b = 0.
inline double exponent(fp::value x, fp::value a, fp::value b) noexcept {
    return fp::pin(fp::negated_quotient(b, fp::power(x, a)));
}

struct Lower {
    static constexpr bool kUpper = false;
    static constexpr double kAtZero = 0.0;
    static double from_exponent(double t) noexcept { return fp::pin(std::exp(t)); }
};

// Q through expm1, never as 1 - P: it keeps its relative precision far into
// the upper tail, where P has rounded to one.
struct Upper {
    static constexpr bool kUpper = true;
    static constexpr double kAtZero = 1.0;
    static double from_exponent(double t) noexcept { return fp::negate(fp::pin(std::expm1(t))); }
};

// One point.  x is tested before a or b is read at all.
template <class Tail>
inline double evaluate(fp::value x, fp::value a, fp::value b) noexcept {
    if (at_zero(x)) {
        return Tail::kAtZero;
    }
    return Tail::from_exponent(exponent(x, a, b));
}

// One block of at most kBlock points, in two passes.  The first makes the
// pow calls back to back, each followed by its division; they do not depend
// on each other, so the processor overlaps them, and the division's latency
// hides behind the next pow.  b is read after pow returns, so that it need
// not be kept across the call.  The second pass calls exp or expm1, which a
// point-at-a-time loop would have waited for in between.
//
// A zero x ends the first loop, and the rest of the block goes through loops
// that test x again: the common block, without a zero, keeps no flag, so its
// loop has a register for every array it reads across the calls, and its
// second pass walks the exponents with a pointer of their own.
template <class Tail>
__attribute__((__always_inline__)) inline void evaluate_block(std::ptrdiff_t count, const char* x,
                                                              std::ptrdiff_t x_step, const char* a,
                                                              std::ptrdiff_t a_step, const char* b,
                                                              std::ptrdiff_t b_step, char* out,
                                                              std::ptrdiff_t out_step) noexcept {
    double t[array::kBlock];
    const auto exponent_at = [&](std::ptrdiff_t i, fp::value xi) {
        const fp::value u = fp::power(xi, fp::load(a + i * a_step));
        t[i] = fp::pin(fp::negated_quotient(fp::load(b + i * b_step), u));
    };
    std::ptrdiff_t i = 0;
    for (; i < count; ++i) {
        const fp::value xi = fp::load(x + i * x_step);
        if (at_zero(xi)) {
            break;
        }
        exponent_at(i, xi);
    }
    if (i == count) {
        const double* const end = t + count;
        for (const double* ti = t; ti != end; ++ti, out += out_step) {
            fp::store(out, Tail::from_exponent(*ti));
        }
        return;
    }
    for (; i < count; ++i) {
        const fp::value xi = fp::load(x + i * x_step);
        if (!at_zero(xi)) {
            exponent_at(i, xi);
        }
    }
    for (i = 0; i < count; ++i) {
        fp::store(out + i * out_step, at_zero(fp::load(x + i * x_step)) ? Tail::kAtZero : Tail::from_exponent(t[i]));
    }
}

}  // namespace VORN_FP_UNIT
}  // namespace gumbel2
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_GUMBEL2_FORMULA_H
