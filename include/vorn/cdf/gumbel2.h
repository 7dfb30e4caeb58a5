/*
 * Type-2 Gumbel cumulative distribution function.
 *
 * For x > 0 the distribution with shape a and factor b has
 *
 *     P(x) = exp(-b * x^(-a))          (lower tail, Pr[X <= x])
 *     Q(x) = 1 - P(x)                  (upper tail, Pr[X >  x])
 *
 * It is the Frechet distribution with shape alpha = a and scale s, where
 * b = s^alpha: P(x) = exp(-(x/s)^(-alpha)).  SciPy's
 * invweibull.cdf(x, c=a, scale=b**(1/a)) and R's
 * pfrechet(q, loc=0, scale=b^(1/a), shape=a) are the same lower tail.
 *
 * Both tails are computed from t = (-b) / pow(x, a); Q is -expm1(t), so it
 * keeps full relative precision far into the upper tail, where 1 - P would
 * round to zero.
 */
#ifndef VORN_CDF_GUMBEL2_H
#define VORN_CDF_GUMBEL2_H

#include <vorn/export.h>

#if defined(__cplusplus)
extern "C" {
#endif

/*
 * Lower tail P(x) = exp(-b / x^a) of the type-2 Gumbel distribution at x,
 * with shape a (the Frechet shape) and factor b (the Frechet scale to the
 * power a).
 *
 * At x == 0 (either sign) the result is +0.0 for every a and b, NaN
 * included, and no math function is called.  Arguments outside the
 * distribution's domain (x < 0, a <= 0, b < 0, NaN, infinities) are not
 * rejected: they get whatever the formula yields, IEEE special values
 * included.  Floating-point flags and errno set by pow and exp reach the
 * caller unchanged.  Pure and reentrant: no state, no allocation, safe to
 * call from any number of threads at once.
 */
VORN_API VORN_CALL double vorn_cdf_gumbel2_P(double x, double a, double b) VORN_NOEXCEPT;

/*
 * Upper tail Q(x) = 1 - P(x) = -expm1(-b / x^a) of the type-2 Gumbel
 * distribution at x, with shape a and factor b as for P.
 *
 * At x == 0 (either sign) the result is 1.0 for every a and b, NaN
 * included, and no math function is called.  Arguments outside the
 * distribution's domain are not rejected: they get whatever the formula
 * yields.  Floating-point flags and errno set by pow and expm1 reach the
 * caller unchanged.  Pure and reentrant.
 */
VORN_API VORN_CALL double vorn_cdf_gumbel2_Q(double x, double a, double b) VORN_NOEXCEPT;

#if defined(__cplusplus)
} /* extern "C" */
#endif

#endif /* VORN_CDF_GUMBEL2_H */
