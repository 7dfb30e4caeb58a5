// vorn.dist: the whole type-2 Gumbel distribution as numpy ufuncs, with the
// distribution's semantics (<vorn/gumbel2.hpp>): density, tails, their
// logarithms and the quantiles, in the (x, a, b) parameterisation and in
// the Frechet one (x, c, loc, scale) of scipy.stats.invweibull, which
// vorn.stats.frechet is built on.

#include "ufunc.h"

namespace {

namespace g = vorn::gumbel2;
namespace f = vorn::frechet;
using vorn_python::loop3;
using vorn_python::loop4;

#define SEMANTICS_DOC                                                          \
  "Semantics: a > 0 and b > 0 finite, else NaN; any NaN argument gives NaN;\n" \
  "below the support (x <= 0) and at x = +inf, the function's limits.  No\n"   \
  "floating-point exception is raised for those.\n"

#define GUMBEL2_DOC(what, first)                                                 \
  what " of the type-2 Gumbel distribution, P(x) = exp(-b * x**-a).\n"           \
       "\n"                                                                      \
       "Parameters\n"                                                            \
       "----------\n"                                                            \
       "x1 : array_like\n"                                                       \
       "    " first                                                              \
       "\n"                                                                      \
       "x2 : array_like\n"                                                       \
       "    a, the shape (the Frechet shape alpha).\n"                           \
       "x3 : array_like\n"                                                       \
       "    b, the factor: b = s**alpha for the Frechet scale s.\n"              \
       "\n"                                                                      \
       "(The inputs are positional, as for every numpy ufunc.)  Integer and\n"   \
       "float32 input is cast to float64; float128 is refused: cast it first.\n" \
       "\n" SEMANTICS_DOC

#define FRECHET_DOC(what, first, same)                                              \
  what " of the Frechet distribution, F(x) = exp(-((x - loc)/scale)**-c).\n"        \
       "\n"                                                                         \
       "Parameters\n"                                                               \
       "----------\n"                                                               \
       "x1 : array_like\n"                                                          \
       "    " first                                                                 \
       "\n"                                                                         \
       "x2, x3, x4 : array_like\n"                                                  \
       "    c, loc and scale, as scipy.stats.invweibull takes them.\n"              \
       "\n"                                                                         \
       "The same as scipy.stats.invweibull." same                                   \
       ", accurate where x - loc and\n"                                             \
       "(x - loc)/scale leave binary64's range.  c and scale must be positive\n"    \
       "and finite and loc finite, else NaN; below the support (x <= loc) and at\n" \
       "x = +inf, the limits; any NaN argument, NaN.\n"

const char pdf_doc[] =
    GUMBEL2_DOC("Density f(x) = a b x**(-a-1) exp(-b x**-a)",
                "x, the points.") "\nAccurate where b x**-a leaves binary64's range (every factor is scaled).";
const char logpdf_doc[] =
    GUMBEL2_DOC("Log of the density",
                "x, the points.") "\nFinite where the density underflows: log f = log(a b) - (a + 1) log x - b x**-a.";
const char cdf_doc[] = GUMBEL2_DOC("Lower tail P(x)", "x, the points.")
    "\nWhere pow(x, a) is a normal number, bit for bit vorn.cdf.gumbel2_P; where\n"
    "it leaves binary64's range the power is rescaled, so that x = 1e155,\n"
    "a = 2, b = 1e300 gives exp(-1e-10), not 1.";
const char sf_doc[] = GUMBEL2_DOC("Upper tail Q(x) = 1 - P(x), through expm1", "x, the points.")
    "\nWhere pow(x, a) is a normal number, bit for bit vorn.cdf.gumbel2_Q; where\n"
    "it leaves binary64's range the power is rescaled, so that x = 1e7, a = 50,\n"
    "b = 100**50 gives 1e-250, not 0.";
const char logcdf_doc[] =
    GUMBEL2_DOC("Log of the lower tail", "x, the points.") "\nvorn.cdf.gumbel2_logP on the support.";
const char logsf_doc[] =
    GUMBEL2_DOC("Log of the upper tail", "x, the points.") "\nvorn.cdf.gumbel2_logQ on the support.";
const char ppf_doc[] = GUMBEL2_DOC("Quantile of the lower tail, x = (b / -log p)**(1/a)",
                                   "p, probabilities.") "\np outside [0, 1] gives NaN; p = 0 gives 0 and p = 1 +inf.";
const char isf_doc[] =
    GUMBEL2_DOC("Quantile of the upper tail, x = (b / -log1p(-q))**(1/a)",
                "q, probabilities.") "\nq outside [0, 1] gives NaN; q = 0 gives +inf and q = 1 gives 0.";
const char ppf_from_log_doc[] =
    GUMBEL2_DOC("Quantile of the lower tail from log p, x = (b / -log p)**(1/a)",
                "log p, the logarithms of probabilities.") "\nlog p > 0 gives NaN; -inf gives 0 and 0 gives +inf.";
const char isf_from_log_doc[] = GUMBEL2_DOC("Quantile of the upper tail from log q", "log q, the logarithms of probabilities.")
    "\nlog q > 0 gives NaN; -inf gives +inf and 0 gives 0.  Finite where q\n"
    "underflows: log q = -2000, a = 2, b = 1 gives about e**1000.";

const char frechet_pdf_doc[] = FRECHET_DOC("Density", "x, the points.", "pdf");
const char frechet_logpdf_doc[] = FRECHET_DOC("Log of the density", "x, the points.", "logpdf");
const char frechet_cdf_doc[] = FRECHET_DOC("Lower tail", "x, the points.", "cdf");
const char frechet_sf_doc[] = FRECHET_DOC("Upper tail, through expm1", "x, the points.", "sf");
const char frechet_logcdf_doc[] = FRECHET_DOC("Log of the lower tail", "x, the points.", "logcdf");
const char frechet_logsf_doc[] = FRECHET_DOC("Log of the upper tail", "x, the points.", "logsf");
const char frechet_ppf_doc[] = FRECHET_DOC("Quantile of the lower tail", "p, probabilities.", "ppf");
const char frechet_isf_doc[] = FRECHET_DOC("Quantile of the upper tail", "q, probabilities.", "isf");
const char frechet_ppf_from_log_doc[] =
    FRECHET_DOC("Quantile of the lower tail from log p", "log p, logarithms of probabilities.", "ppf of exp(log p)");
const char frechet_isf_from_log_doc[] =
    FRECHET_DOC("Quantile of the upper tail from log q", "log q, logarithms of probabilities.", "isf of exp(log q)");

vorn_python::Ufunc ufuncs[] = {
    {"gumbel2_pdf", 3, {loop3<g::Function::pdf>}, pdf_doc},
    {"gumbel2_logpdf", 3, {loop3<g::Function::log_pdf>}, logpdf_doc},
    {"gumbel2_cdf", 3, {loop3<g::Function::cdf>}, cdf_doc},
    {"gumbel2_sf", 3, {loop3<g::Function::sf>}, sf_doc},
    {"gumbel2_logcdf", 3, {loop3<g::Function::log_cdf>}, logcdf_doc},
    {"gumbel2_logsf", 3, {loop3<g::Function::log_sf>}, logsf_doc},
    {"gumbel2_ppf", 3, {loop3<g::Function::ppf>}, ppf_doc},
    {"gumbel2_isf", 3, {loop3<g::Function::isf>}, isf_doc},
    {"gumbel2_ppf_from_log", 3, {loop3<g::Function::ppf_from_log>}, ppf_from_log_doc},
    {"gumbel2_isf_from_log", 3, {loop3<g::Function::isf_from_log>}, isf_from_log_doc},
    {"frechet_pdf", 4, {loop4<f::Function::pdf>}, frechet_pdf_doc},
    {"frechet_logpdf", 4, {loop4<f::Function::log_pdf>}, frechet_logpdf_doc},
    {"frechet_cdf", 4, {loop4<f::Function::cdf>}, frechet_cdf_doc},
    {"frechet_sf", 4, {loop4<f::Function::sf>}, frechet_sf_doc},
    {"frechet_logcdf", 4, {loop4<f::Function::log_cdf>}, frechet_logcdf_doc},
    {"frechet_logsf", 4, {loop4<f::Function::log_sf>}, frechet_logsf_doc},
    {"frechet_ppf", 4, {loop4<f::Function::ppf>}, frechet_ppf_doc},
    {"frechet_isf", 4, {loop4<f::Function::isf>}, frechet_isf_doc},
    {"frechet_ppf_from_log", 4, {loop4<f::Function::ppf_from_log>}, frechet_ppf_from_log_doc},
    {"frechet_isf_from_log", 4, {loop4<f::Function::isf_from_log>}, frechet_isf_from_log_doc},
};

PyModuleDef module = {
    PyModuleDef_HEAD_INIT,
    "vorn.dist",
    "The type-2 Gumbel (Frechet) distribution as numpy ufuncs: density, tails, their logarithms, quantiles.",
    -1,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

PyMODINIT_FUNC PyInit_dist(void) {
    return vorn_python::create_module(&module, ufuncs, "dist");
}
