// Type-2 Gumbel CDF: P = exp(t), Q = -expm1(t), with t = (-b) / pow(x, a).

#include <vorn/cdf/gumbel2.h>

#include "gumbel2_formula.h"

extern "C" double vorn_cdf_gumbel2_P(double x, double a, double b) noexcept {
    return vorn::gumbel2::evaluate<vorn::gumbel2::Lower>(x, a, b);
}

extern "C" double vorn_cdf_gumbel2_Q(double x, double a, double b) noexcept {
    return vorn::gumbel2::evaluate<vorn::gumbel2::Upper>(x, a, b);
}
