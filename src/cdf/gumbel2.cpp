// Type-2 Gumbel CDF: P = exp(t), Q = -expm1(t), with t = (-b) / pow(x, a).

#include <vorn/cdf/gumbel2.h>

#include <cfloat>
#include <cmath>

// The results are defined by IEEE 754 arithmetic: NaNs propagate, the sign of
// zero is kept, and every flag raised by pow, exp, expm1 or the division
// reaches the caller.  Value-changing optimisation modes would silently break
// that, so refuse them outright.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) ||             \
    defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__) || defined(__NO_SIGNED_ZEROS__) || \
    defined(__NO_TRAPPING_MATH__)
#  error "vorn needs IEEE 754 semantics: build it without -ffast-math, -Ofast or value-changing FP flags"
#endif

namespace {

// Each intermediate is a binary64 value.  Where the compiler evaluates in a
// wider format (x87, FLT_EVAL_METHOD != 0) or may do so (-1), a store to
// memory is the only portable way to force the rounding; elsewhere this is
// the identity.
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
inline double binary64(double v) noexcept {
    volatile double r = v;
    return r;
}
#else
constexpr double binary64(double v) noexcept {
    return v;
}
#endif

// Hides a value from the optimiser without emitting an instruction: the
// compiler must take it as it comes, not as the expression that produced it.
inline double opaque(double v) noexcept {
#if defined(__GNUC__) && defined(__SSE2_MATH__)
    __asm__("" : "+x"(v));
#elif defined(__GNUC__) && defined(__aarch64__)
    __asm__("" : "+w"(v));
#elif defined(__GNUC__)
    __asm__("" : "+m"(v));
#else
    v = binary64(v);  // compilers that honour the rounding mode as asked (/fp:strict)
#endif
    return v;
}

// t = (-b) / x^a.  The sign of b is flipped before the division, not after:
// under directed rounding (-b)/u and -(b/u) differ by an ulp.  Compilers
// treat the two as the same expression unless told that the rounding mode
// may change (-frounding-math), which would be a per-function option and bar
// inlining into callers built without it; hiding -b from the optimiser keeps
// the order in every build, LTO included.  (Negation is exact and raises
// nothing, so forming -b before calling pow changes nothing observable, and
// lets -b rather than b wait across the call.)  A zero power is not guarded:
// it gives -inf, or NaN for b == 0, as IEEE division does.
inline double exponent(double x, double a, double b) noexcept {
    const double minus_b = opaque(-b);
    const double u = binary64(std::pow(x, a));
    return binary64(minus_b / u);
}

}  // namespace

extern "C" double vorn_cdf_gumbel2_P(double x, double a, double b) noexcept {
    if (x == 0.0) {
        return 0.0;
    }
    return binary64(std::exp(exponent(x, a, b)));
}

extern "C" double vorn_cdf_gumbel2_Q(double x, double a, double b) noexcept {
    if (x == 0.0) {
        return 1.0;
    }
    return -binary64(std::expm1(exponent(x, a, b)));
}
