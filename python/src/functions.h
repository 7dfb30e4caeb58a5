// The ufuncs of vorn.dist and the C functions of vorn.capi, by family and
// function.  Written by table/generate.py from table/functions.toml: do not edit.
//
// Each part is for the file that asks for it by its macro, once: numpy's
// loops (VORN_PYTHON_LOOPS), vorn.dist's ufuncs (VORN_PYTHON_DIST_UFUNCS),
// the C functions of vorn.cdf (VORN_PYTHON_CDF_SCALARS) or of both modules
// (VORN_PYTHON_SCALARS).
#include <cstddef>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

#include "scalar.h"

#if defined(VORN_PYTHON_LOOPS) && !defined(VORN_PYTHON_LOOPS_DONE)
#  define VORN_PYTHON_LOOPS_DONE 1
namespace vorn_python {

// numpy's loops of the type-2 Gumbel distribution: the array forms on its strided arrays.
template <vorn::gumbel2::Function F>
void gumbel2_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gumbel2::apply<F>(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3]);
}

inline void gumbel2_loginterval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gumbel2::log_interval(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3],
                                steps[3], args[4], steps[4]);
}

inline void gumbel2_interval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gumbel2::interval(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                            args[4], steps[4]);
}

// numpy's loops of the Frechet distribution: the array forms on its strided arrays.
template <vorn::frechet::Function F>
void frechet_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::frechet::apply<F>(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                            args[4], steps[4]);
}

inline void frechet_loginterval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::frechet::log_interval(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3],
                                steps[3], args[4], steps[4], args[5], steps[5]);
}

inline void frechet_interval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::frechet::interval(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                            args[4], steps[4], args[5], steps[5]);
}

// numpy's loops of the generalized extreme-value distribution: the array forms on its strided arrays.
template <vorn::gev::Function F>
void gev_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gev::apply<F>(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                        args[4], steps[4]);
}

inline void gev_loginterval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gev::log_interval(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                            args[4], steps[4], args[5], steps[5]);
}

inline void gev_interval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gev::interval(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                        args[4], steps[4], args[5], steps[5]);
}

// numpy's loops of the generalized Pareto distribution: the array forms on its strided arrays.
template <vorn::gpd::Function F>
void gpd_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gpd::apply<F>(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                        args[4], steps[4]);
}

inline void gpd_loginterval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gpd::log_interval(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                            args[4], steps[4], args[5], steps[5]);
}

inline void gpd_interval_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    vorn::gpd::interval(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3],
                        args[4], steps[4], args[5], steps[5]);
}

}  // namespace vorn_python
#endif

#if defined(VORN_PYTHON_DIST_UFUNCS) && !defined(VORN_PYTHON_DIST_UFUNCS_DONE)
#  define VORN_PYTHON_DIST_UFUNCS_DONE 1
namespace {

const char gumbel2_pdf_doc[] =
    "Density of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "Accurate where b x**-a leaves binary64's range (every factor is scaled).";

const char gumbel2_log_pdf_doc[] =
    "Log of the density of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "Finite where the density underflows: log f = log(a b) - (a + 1) log x - b x**-a.";

const char gumbel2_cdf_doc[] =
    "Lower tail of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "Where pow(x, a) is a normal number, bit for bit vorn.cdf.gumbel2_P; where\n"
    "it leaves binary64's range the power is rescaled, so that x = 1e155,\n"
    "a = 2, b = 1e300 gives exp(-1e-10), not 1.";

const char gumbel2_sf_doc[] =
    "Upper tail, through expm1 of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "Where pow(x, a) is a normal number, bit for bit vorn.cdf.gumbel2_Q; where\n"
    "it leaves binary64's range the power is rescaled, so that x = 1e7, a = 50,\n"
    "b = 100**50 gives 1e-250 (to an ulp), not 0.";

const char gumbel2_log_cdf_doc[] =
    "Log of the lower tail of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "vorn.cdf.gumbel2_logP on the support.";

const char gumbel2_log_sf_doc[] =
    "Log of the upper tail of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "vorn.cdf.gumbel2_logQ on the support.";

const char gumbel2_ppf_doc[] =
    "Quantile of the lower tail of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    p, probabilities.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "x = (b / -log p)**(1/a); p = 0 gives 0 and p = 1 +inf.";

const char gumbel2_isf_doc[] =
    "Quantile of the upper tail of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    q, probabilities of the upper tail.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "x = (b / -log1p(-q))**(1/a); q = 0 gives +inf and q = 1 gives 0.";

const char gumbel2_ppf_from_log_doc[] =
    "Quantile of the lower tail from log p of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    log p, logarithms of probabilities.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "log p = -inf gives 0 and 0 gives +inf.";

const char gumbel2_isf_from_log_doc[] =
    "Quantile of the upper tail from log q of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    log q, logarithms of probabilities of the upper tail.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.\n"
    "log q = -inf gives +inf and 0 gives 0.  Finite where q underflows:\n"
    "log q = -2000, a = 2, b = 1 gives about e**1000.";

const char gumbel2_hazard_doc[] =
    "Hazard, the density over the upper tail of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.";

const char gumbel2_log_hazard_doc[] =
    "Log of the hazard of the type-2 Gumbel distribution,\n"
    "P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3 : array_like\n"
    "    a and b: the shape; the factor: b = s**a for a Frechet scale s.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.";

const char gumbel2_loginterval_doc[] =
    "Log of the probability of an interval, log(F(hi) - F(lo)), of the\n"
    "type-2 Gumbel distribution, P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4 : array_like\n"
    "    a and b, as for gumbel2_cdf.\n"
    "\n"
    "What an interval-censored observation contributes to a log likelihood:\n"
    "log P(hi) + log(1 - exp(-w)), w = b lo**-a - b hi**-a taken from a log1p\n"
    "of the relative gap, so that it keeps its digits where both ends lie far\n"
    "in one tail and P(hi) - P(lo) has none left or underflows (lo = 1e150,\n"
    "hi = 1e151, a = 2, b = 1: -690.785...).  lo = hi gives -inf, lo > hi NaN,\n"
    "lo <= 0 log P(hi), hi = +inf log Q(lo).\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.";

const char gumbel2_interval_doc[] =
    "The probability of an interval, F(hi) - F(lo), of the\n"
    "type-2 Gumbel distribution, P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4 : array_like\n"
    "    a and b, as for gumbel2_cdf.\n"
    "\n"
    "The exponential of gumbel2_loginterval's unrounded value, rounded\n"
    "once: as accurate far in a tail, where F(hi) - F(lo) by subtraction\n"
    "cancels and exp(loginterval) loses about |log P| / 2 ulp to the log's\n"
    "rounding.\n"
    "\n"
    "a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN; below the\n"
    "support (x <= 0) and at x = +inf, the function's limits; quantiles of p\n"
    "outside [0, 1] (log p > 0) are NaN.  No floating-point exception is raised\n"
    "for those.  float32 input gives float32, computed in float64 and rounded\n"
    "once; integers are computed in float64; long double and complex are\n"
    "refused: cast them to float64 first.";

const char frechet_pdf_doc[] =
    "Density of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_log_pdf_doc[] =
    "Log of the density of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_cdf_doc[] =
    "Lower tail of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_sf_doc[] =
    "Upper tail, through expm1 of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_log_cdf_doc[] =
    "Log of the lower tail of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_log_sf_doc[] =
    "Log of the upper tail of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_ppf_doc[] =
    "Quantile of the lower tail of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    p, probabilities.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_isf_doc[] =
    "Quantile of the upper tail of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    q, probabilities of the upper tail.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_ppf_from_log_doc[] =
    "Quantile of the lower tail from log p of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    log p, logarithms of probabilities.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_isf_from_log_doc[] =
    "Quantile of the upper tail from log q of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    log q, logarithms of probabilities of the upper tail.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_hazard_doc[] =
    "Hazard, the density over the upper tail of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_log_hazard_doc[] =
    "Log of the hazard of the Frechet distribution,\n"
    "F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    c, loc and scale: the shape; the location; the scale.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_loginterval_doc[] =
    "Log of the probability of an interval, log(F(hi) - F(lo)), of the\n"
    "Frechet distribution, F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4, x5 : array_like\n"
    "    c, loc and scale, as for frechet_cdf.\n"
    "\n"
    "As gumbel2_loginterval, with the gap hi - lo over lo - loc formed from the\n"
    "differences of the arguments (exact where the ends are close), so that a\n"
    "narrow interval far from loc keeps its digits.  lo <= loc gives log F(hi).\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char frechet_interval_doc[] =
    "The probability of an interval, F(hi) - F(lo), of the\n"
    "Frechet distribution, F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4, x5 : array_like\n"
    "    c, loc and scale, as for frechet_cdf.\n"
    "\n"
    "The exponential of frechet_loginterval's unrounded value, rounded\n"
    "once: as accurate far in a tail, where F(hi) - F(lo) by subtraction\n"
    "cancels and exp(loginterval) loses about |log P| / 2 ulp to the log's\n"
    "rounding.\n"
    "\n"
    "The same as scipy.stats.invweibull's function of that name, accurate where\n"
    "x - loc and (x - loc)/scale leave binary64's range.  c and scale must be\n"
    "positive and finite and loc finite, else NaN; below the support (x <= loc)\n"
    "and at x = +inf, the limits; any NaN argument, NaN.  float32 input gives\n"
    "float32, computed in float64 and rounded once.";

const char gev_pdf_doc[] =
    "Density of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_log_pdf_doc[] =
    "Log of the density of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_cdf_doc[] =
    "Lower tail of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_sf_doc[] =
    "Upper tail, through expm1 of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_log_cdf_doc[] =
    "Log of the lower tail of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_log_sf_doc[] =
    "Log of the upper tail of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_ppf_doc[] =
    "Quantile of the lower tail of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    p, probabilities.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_isf_doc[] =
    "Quantile of the upper tail of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    q, probabilities of the upper tail.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_ppf_from_log_doc[] =
    "Quantile of the lower tail from log p of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    log p, logarithms of probabilities.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_isf_from_log_doc[] =
    "Quantile of the upper tail from log q of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    log q, logarithms of probabilities of the upper tail.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_hazard_doc[] =
    "Hazard, the density over the upper tail of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_log_hazard_doc[] =
    "Log of the hazard of the generalized extreme-value distribution,\n"
    "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_loginterval_doc[] =
    "Log of the probability of an interval, log(F(hi) - F(lo)), of the\n"
    "generalized extreme-value distribution, F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - "
    "loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4, x5 : array_like\n"
    "    xi, loc and scale, as for gev_cdf.\n"
    "\n"
    "1 + xi z is taken at both ends from their exact differences, so that a\n"
    "narrow interval keeps its digits far in a tail and near the support's end.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gev_interval_doc[] =
    "The probability of an interval, F(hi) - F(lo), of the\n"
    "generalized extreme-value distribution, F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0, z = (x - "
    "loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4, x5 : array_like\n"
    "    xi, loc and scale, as for gev_cdf.\n"
    "\n"
    "The exponential of gev_loginterval's unrounded value, rounded\n"
    "once: as accurate far in a tail, where F(hi) - F(lo) by subtraction\n"
    "cancels and exp(loginterval) loses about |log P| / 2 ulp to the log's\n"
    "rounding.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_pdf_doc[] =
    "Density of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_log_pdf_doc[] =
    "Log of the density of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_cdf_doc[] =
    "Lower tail of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_sf_doc[] =
    "Upper tail, through expm1 of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_log_cdf_doc[] =
    "Log of the lower tail of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_log_sf_doc[] =
    "Log of the upper tail of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_ppf_doc[] =
    "Quantile of the lower tail of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    p, probabilities.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_isf_doc[] =
    "Quantile of the upper tail of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    q, probabilities of the upper tail.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_ppf_from_log_doc[] =
    "Quantile of the lower tail from log p of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    log p, logarithms of probabilities.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_isf_from_log_doc[] =
    "Quantile of the upper tail from log q of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    log q, logarithms of probabilities of the upper tail.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_hazard_doc[] =
    "Hazard, the density over the upper tail of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_log_hazard_doc[] =
    "Log of the hazard of the generalized Pareto distribution,\n"
    "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1 : array_like\n"
    "    x, the points.\n"
    "x2, x3, x4 : array_like\n"
    "    xi, loc and scale: the shape, as Coles and evd take it; the location; the scale.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_loginterval_doc[] =
    "Log of the probability of an interval, log(F(hi) - F(lo)), of the\n"
    "generalized Pareto distribution, F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4, x5 : array_like\n"
    "    xi, loc and scale, as for gpd_cdf.\n"
    "\n"
    "1 + xi z is taken at both ends from their exact differences, so that a\n"
    "narrow interval keeps its digits far in a tail and near the support's end.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

const char gpd_interval_doc[] =
    "The probability of an interval, F(hi) - F(lo), of the\n"
    "generalized Pareto distribution, F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0, z = (x - loc)/scale.\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4, x5 : array_like\n"
    "    xi, loc and scale, as for gpd_cdf.\n"
    "\n"
    "The exponential of gpd_loginterval's unrounded value, rounded\n"
    "once: as accurate far in a tail, where F(hi) - F(lo) by subtraction\n"
    "cancels and exp(loginterval) loses about |log P| / 2 ulp to the log's\n"
    "rounding.\n"
    "\n"
    "Within an ulp of the exact value for every shape, xi = 0 and the\n"
    "subnormals included (continuous through 0), and the support's end\n"
    "loc - scale/xi resolved to the last double.  The shape is Coles' and evd's\n"
    "(scipy.stats' genextreme has c = -xi, genpareto c = xi).  xi and loc must\n"
    "be finite and scale positive and finite, else NaN; any NaN argument, NaN;\n"
    "outside the support, the limits; at a negative shape's end the density's\n"
    "limit.  float32 input gives float32, computed in float64 and rounded once.";

vorn_python::Ufunc dist_ufuncs[] = {
    VORN_UFUNC("gumbel2_pdf", vorn_python::gumbel2_loop<vorn::gumbel2::Function::pdf>, 3, gumbel2_pdf_doc),
    VORN_UFUNC("gumbel2_logpdf", vorn_python::gumbel2_loop<vorn::gumbel2::Function::log_pdf>, 3, gumbel2_log_pdf_doc),
    VORN_UFUNC("gumbel2_cdf", vorn_python::gumbel2_loop<vorn::gumbel2::Function::cdf>, 3, gumbel2_cdf_doc),
    VORN_UFUNC("gumbel2_sf", vorn_python::gumbel2_loop<vorn::gumbel2::Function::sf>, 3, gumbel2_sf_doc),
    VORN_UFUNC("gumbel2_logcdf", vorn_python::gumbel2_loop<vorn::gumbel2::Function::log_cdf>, 3, gumbel2_log_cdf_doc),
    VORN_UFUNC("gumbel2_logsf", vorn_python::gumbel2_loop<vorn::gumbel2::Function::log_sf>, 3, gumbel2_log_sf_doc),
    VORN_UFUNC("gumbel2_ppf", vorn_python::gumbel2_loop<vorn::gumbel2::Function::ppf>, 3, gumbel2_ppf_doc),
    VORN_UFUNC("gumbel2_isf", vorn_python::gumbel2_loop<vorn::gumbel2::Function::isf>, 3, gumbel2_isf_doc),
    VORN_UFUNC("gumbel2_ppf_from_log", vorn_python::gumbel2_loop<vorn::gumbel2::Function::ppf_from_log>, 3,
               gumbel2_ppf_from_log_doc),
    VORN_UFUNC("gumbel2_isf_from_log", vorn_python::gumbel2_loop<vorn::gumbel2::Function::isf_from_log>, 3,
               gumbel2_isf_from_log_doc),
    VORN_UFUNC("gumbel2_hazard", vorn_python::gumbel2_loop<vorn::gumbel2::Function::hazard>, 3, gumbel2_hazard_doc),
    VORN_UFUNC("gumbel2_loghazard", vorn_python::gumbel2_loop<vorn::gumbel2::Function::log_hazard>, 3,
               gumbel2_log_hazard_doc),
    VORN_UFUNC("gumbel2_loginterval", vorn_python::gumbel2_loginterval_loop, 4, gumbel2_loginterval_doc),
    VORN_UFUNC("gumbel2_interval", vorn_python::gumbel2_interval_loop, 4, gumbel2_interval_doc),
    VORN_UFUNC("frechet_pdf", vorn_python::frechet_loop<vorn::frechet::Function::pdf>, 4, frechet_pdf_doc),
    VORN_UFUNC("frechet_logpdf", vorn_python::frechet_loop<vorn::frechet::Function::log_pdf>, 4, frechet_log_pdf_doc),
    VORN_UFUNC("frechet_cdf", vorn_python::frechet_loop<vorn::frechet::Function::cdf>, 4, frechet_cdf_doc),
    VORN_UFUNC("frechet_sf", vorn_python::frechet_loop<vorn::frechet::Function::sf>, 4, frechet_sf_doc),
    VORN_UFUNC("frechet_logcdf", vorn_python::frechet_loop<vorn::frechet::Function::log_cdf>, 4, frechet_log_cdf_doc),
    VORN_UFUNC("frechet_logsf", vorn_python::frechet_loop<vorn::frechet::Function::log_sf>, 4, frechet_log_sf_doc),
    VORN_UFUNC("frechet_ppf", vorn_python::frechet_loop<vorn::frechet::Function::ppf>, 4, frechet_ppf_doc),
    VORN_UFUNC("frechet_isf", vorn_python::frechet_loop<vorn::frechet::Function::isf>, 4, frechet_isf_doc),
    VORN_UFUNC("frechet_ppf_from_log", vorn_python::frechet_loop<vorn::frechet::Function::ppf_from_log>, 4,
               frechet_ppf_from_log_doc),
    VORN_UFUNC("frechet_isf_from_log", vorn_python::frechet_loop<vorn::frechet::Function::isf_from_log>, 4,
               frechet_isf_from_log_doc),
    VORN_UFUNC("frechet_hazard", vorn_python::frechet_loop<vorn::frechet::Function::hazard>, 4, frechet_hazard_doc),
    VORN_UFUNC("frechet_loghazard", vorn_python::frechet_loop<vorn::frechet::Function::log_hazard>, 4,
               frechet_log_hazard_doc),
    VORN_UFUNC("frechet_loginterval", vorn_python::frechet_loginterval_loop, 5, frechet_loginterval_doc),
    VORN_UFUNC("frechet_interval", vorn_python::frechet_interval_loop, 5, frechet_interval_doc),
    VORN_UFUNC("gev_pdf", vorn_python::gev_loop<vorn::gev::Function::pdf>, 4, gev_pdf_doc),
    VORN_UFUNC("gev_logpdf", vorn_python::gev_loop<vorn::gev::Function::log_pdf>, 4, gev_log_pdf_doc),
    VORN_UFUNC("gev_cdf", vorn_python::gev_loop<vorn::gev::Function::cdf>, 4, gev_cdf_doc),
    VORN_UFUNC("gev_sf", vorn_python::gev_loop<vorn::gev::Function::sf>, 4, gev_sf_doc),
    VORN_UFUNC("gev_logcdf", vorn_python::gev_loop<vorn::gev::Function::log_cdf>, 4, gev_log_cdf_doc),
    VORN_UFUNC("gev_logsf", vorn_python::gev_loop<vorn::gev::Function::log_sf>, 4, gev_log_sf_doc),
    VORN_UFUNC("gev_ppf", vorn_python::gev_loop<vorn::gev::Function::ppf>, 4, gev_ppf_doc),
    VORN_UFUNC("gev_isf", vorn_python::gev_loop<vorn::gev::Function::isf>, 4, gev_isf_doc),
    VORN_UFUNC("gev_ppf_from_log", vorn_python::gev_loop<vorn::gev::Function::ppf_from_log>, 4, gev_ppf_from_log_doc),
    VORN_UFUNC("gev_isf_from_log", vorn_python::gev_loop<vorn::gev::Function::isf_from_log>, 4, gev_isf_from_log_doc),
    VORN_UFUNC("gev_hazard", vorn_python::gev_loop<vorn::gev::Function::hazard>, 4, gev_hazard_doc),
    VORN_UFUNC("gev_loghazard", vorn_python::gev_loop<vorn::gev::Function::log_hazard>, 4, gev_log_hazard_doc),
    VORN_UFUNC("gev_loginterval", vorn_python::gev_loginterval_loop, 5, gev_loginterval_doc),
    VORN_UFUNC("gev_interval", vorn_python::gev_interval_loop, 5, gev_interval_doc),
    VORN_UFUNC("gpd_pdf", vorn_python::gpd_loop<vorn::gpd::Function::pdf>, 4, gpd_pdf_doc),
    VORN_UFUNC("gpd_logpdf", vorn_python::gpd_loop<vorn::gpd::Function::log_pdf>, 4, gpd_log_pdf_doc),
    VORN_UFUNC("gpd_cdf", vorn_python::gpd_loop<vorn::gpd::Function::cdf>, 4, gpd_cdf_doc),
    VORN_UFUNC("gpd_sf", vorn_python::gpd_loop<vorn::gpd::Function::sf>, 4, gpd_sf_doc),
    VORN_UFUNC("gpd_logcdf", vorn_python::gpd_loop<vorn::gpd::Function::log_cdf>, 4, gpd_log_cdf_doc),
    VORN_UFUNC("gpd_logsf", vorn_python::gpd_loop<vorn::gpd::Function::log_sf>, 4, gpd_log_sf_doc),
    VORN_UFUNC("gpd_ppf", vorn_python::gpd_loop<vorn::gpd::Function::ppf>, 4, gpd_ppf_doc),
    VORN_UFUNC("gpd_isf", vorn_python::gpd_loop<vorn::gpd::Function::isf>, 4, gpd_isf_doc),
    VORN_UFUNC("gpd_ppf_from_log", vorn_python::gpd_loop<vorn::gpd::Function::ppf_from_log>, 4, gpd_ppf_from_log_doc),
    VORN_UFUNC("gpd_isf_from_log", vorn_python::gpd_loop<vorn::gpd::Function::isf_from_log>, 4, gpd_isf_from_log_doc),
    VORN_UFUNC("gpd_hazard", vorn_python::gpd_loop<vorn::gpd::Function::hazard>, 4, gpd_hazard_doc),
    VORN_UFUNC("gpd_loghazard", vorn_python::gpd_loop<vorn::gpd::Function::log_hazard>, 4, gpd_log_hazard_doc),
    VORN_UFUNC("gpd_loginterval", vorn_python::gpd_loginterval_loop, 5, gpd_loginterval_doc),
    VORN_UFUNC("gpd_interval", vorn_python::gpd_interval_loop, 5, gpd_interval_doc),
};

}  // namespace
#endif  // VORN_PYTHON_DIST_UFUNCS

// The C functions of vorn.capi: module, name, arity, function.
#if (defined(VORN_PYTHON_SCALARS) || defined(VORN_PYTHON_CDF_SCALARS)) && !defined(VORN_PYTHON_SCALARS_DONE)
#  define VORN_PYTHON_SCALARS_DONE 1
namespace {

using Arity3 = double (*)(double, double, double) noexcept;
using Arity4 = double (*)(double, double, double, double) noexcept;
using Arity5 = double (*)(double, double, double, double, double) noexcept;

template <class F>
void (*erased(F fn))() {
    return reinterpret_cast<void (*)()>(fn);
}

const vorn_py_scalar kCdfScalars[] = {
    {"cdf", "gumbel2_P", 3, erased<Arity3>(vorn::gumbel2::P)},
    {"cdf", "gumbel2_Q", 3, erased<Arity3>(vorn::gumbel2::Q)},
    {"cdf", "gumbel2_logP", 3, erased<Arity3>(vorn::gumbel2::log_P)},
    {"cdf", "gumbel2_logQ", 3, erased<Arity3>(vorn::gumbel2::log_Q)},
};

#  if defined(VORN_PYTHON_SCALARS)
const vorn_py_scalar kScalars[] = {
    {"cdf", "gumbel2_P", 3, erased<Arity3>(vorn::gumbel2::P)},
    {"cdf", "gumbel2_Q", 3, erased<Arity3>(vorn::gumbel2::Q)},
    {"cdf", "gumbel2_logP", 3, erased<Arity3>(vorn::gumbel2::log_P)},
    {"cdf", "gumbel2_logQ", 3, erased<Arity3>(vorn::gumbel2::log_Q)},
    {"dist", "gumbel2_pdf", 3, erased<Arity3>(vorn::gumbel2::pdf)},
    {"dist", "gumbel2_logpdf", 3, erased<Arity3>(vorn::gumbel2::log_pdf)},
    {"dist", "gumbel2_cdf", 3, erased<Arity3>(vorn::gumbel2::cdf)},
    {"dist", "gumbel2_sf", 3, erased<Arity3>(vorn::gumbel2::sf)},
    {"dist", "gumbel2_logcdf", 3, erased<Arity3>(vorn::gumbel2::log_cdf)},
    {"dist", "gumbel2_logsf", 3, erased<Arity3>(vorn::gumbel2::log_sf)},
    {"dist", "gumbel2_ppf", 3, erased<Arity3>(vorn::gumbel2::ppf)},
    {"dist", "gumbel2_isf", 3, erased<Arity3>(vorn::gumbel2::isf)},
    {"dist", "gumbel2_ppf_from_log", 3, erased<Arity3>(vorn::gumbel2::ppf_from_log)},
    {"dist", "gumbel2_isf_from_log", 3, erased<Arity3>(vorn::gumbel2::isf_from_log)},
    {"dist", "gumbel2_hazard", 3, erased<Arity3>(vorn::gumbel2::hazard)},
    {"dist", "gumbel2_loghazard", 3, erased<Arity3>(vorn::gumbel2::log_hazard)},
    {"dist", "gumbel2_loginterval", 4, erased<Arity4>(vorn::gumbel2::log_interval)},
    {"dist", "gumbel2_interval", 4, erased<Arity4>(vorn::gumbel2::interval)},
    {"dist", "frechet_pdf", 4, erased<Arity4>(vorn::frechet::pdf)},
    {"dist", "frechet_logpdf", 4, erased<Arity4>(vorn::frechet::log_pdf)},
    {"dist", "frechet_cdf", 4, erased<Arity4>(vorn::frechet::cdf)},
    {"dist", "frechet_sf", 4, erased<Arity4>(vorn::frechet::sf)},
    {"dist", "frechet_logcdf", 4, erased<Arity4>(vorn::frechet::log_cdf)},
    {"dist", "frechet_logsf", 4, erased<Arity4>(vorn::frechet::log_sf)},
    {"dist", "frechet_ppf", 4, erased<Arity4>(vorn::frechet::ppf)},
    {"dist", "frechet_isf", 4, erased<Arity4>(vorn::frechet::isf)},
    {"dist", "frechet_ppf_from_log", 4, erased<Arity4>(vorn::frechet::ppf_from_log)},
    {"dist", "frechet_isf_from_log", 4, erased<Arity4>(vorn::frechet::isf_from_log)},
    {"dist", "frechet_hazard", 4, erased<Arity4>(vorn::frechet::hazard)},
    {"dist", "frechet_loghazard", 4, erased<Arity4>(vorn::frechet::log_hazard)},
    {"dist", "frechet_loginterval", 5, erased<Arity5>(vorn::frechet::log_interval)},
    {"dist", "frechet_interval", 5, erased<Arity5>(vorn::frechet::interval)},
    {"dist", "gev_pdf", 4, erased<Arity4>(vorn::gev::pdf)},
    {"dist", "gev_logpdf", 4, erased<Arity4>(vorn::gev::log_pdf)},
    {"dist", "gev_cdf", 4, erased<Arity4>(vorn::gev::cdf)},
    {"dist", "gev_sf", 4, erased<Arity4>(vorn::gev::sf)},
    {"dist", "gev_logcdf", 4, erased<Arity4>(vorn::gev::log_cdf)},
    {"dist", "gev_logsf", 4, erased<Arity4>(vorn::gev::log_sf)},
    {"dist", "gev_ppf", 4, erased<Arity4>(vorn::gev::ppf)},
    {"dist", "gev_isf", 4, erased<Arity4>(vorn::gev::isf)},
    {"dist", "gev_ppf_from_log", 4, erased<Arity4>(vorn::gev::ppf_from_log)},
    {"dist", "gev_isf_from_log", 4, erased<Arity4>(vorn::gev::isf_from_log)},
    {"dist", "gev_hazard", 4, erased<Arity4>(vorn::gev::hazard)},
    {"dist", "gev_loghazard", 4, erased<Arity4>(vorn::gev::log_hazard)},
    {"dist", "gev_loginterval", 5, erased<Arity5>(vorn::gev::log_interval)},
    {"dist", "gev_interval", 5, erased<Arity5>(vorn::gev::interval)},
    {"dist", "gpd_pdf", 4, erased<Arity4>(vorn::gpd::pdf)},
    {"dist", "gpd_logpdf", 4, erased<Arity4>(vorn::gpd::log_pdf)},
    {"dist", "gpd_cdf", 4, erased<Arity4>(vorn::gpd::cdf)},
    {"dist", "gpd_sf", 4, erased<Arity4>(vorn::gpd::sf)},
    {"dist", "gpd_logcdf", 4, erased<Arity4>(vorn::gpd::log_cdf)},
    {"dist", "gpd_logsf", 4, erased<Arity4>(vorn::gpd::log_sf)},
    {"dist", "gpd_ppf", 4, erased<Arity4>(vorn::gpd::ppf)},
    {"dist", "gpd_isf", 4, erased<Arity4>(vorn::gpd::isf)},
    {"dist", "gpd_ppf_from_log", 4, erased<Arity4>(vorn::gpd::ppf_from_log)},
    {"dist", "gpd_isf_from_log", 4, erased<Arity4>(vorn::gpd::isf_from_log)},
    {"dist", "gpd_hazard", 4, erased<Arity4>(vorn::gpd::hazard)},
    {"dist", "gpd_loghazard", 4, erased<Arity4>(vorn::gpd::log_hazard)},
    {"dist", "gpd_loginterval", 5, erased<Arity5>(vorn::gpd::log_interval)},
    {"dist", "gpd_interval", 5, erased<Arity5>(vorn::gpd::interval)},
};
#  endif

}  // namespace
#endif
