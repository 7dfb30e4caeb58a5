// vorn.dist: the whole type-2 Gumbel distribution as numpy ufuncs, with the
// distribution's semantics (<vorn/gumbel2.hpp>): density, tails, their
// logarithms and the quantiles, in the (x, a, b) parameterisation and in
// the Frechet one (x, c, loc, scale) of scipy.stats.invweibull, which
// vorn.stats.frechet is built on.

#include "ufunc.h"

namespace {

namespace g = vorn::gumbel2;
namespace f = vorn::frechet;
namespace ge = vorn::gev;
namespace gp = vorn::gpd;
using vorn_python::gev_loop;
using vorn_python::gpd_loop;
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
       "(The inputs are positional, as for every numpy ufunc.)  float32 input\n" \
       "gives float32, computed in float64 and rounded once; integers are\n"     \
       "computed in float64; long double and complex are refused: cast them\n"   \
       "to float64 first.\n"                                                     \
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
    "b = 100**50 gives 1e-250 (to an ulp), not 0.";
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

const char loginterval_doc[] =
    "Log of the probability of an interval, log(P(hi) - P(lo)), of the type-2\n"
    "Gumbel distribution, P(x) = exp(-b * x**-a).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4 : array_like\n"
    "    a and b, as for gumbel2_cdf.\n"
    "\n"
    "What an interval-censored observation contributes to a log likelihood:\n"
    "log P(hi) + log(1 - exp(-w)), w = b lo**-a - b hi**-a taken from a\n"
    "log1p of the relative gap, so that it keeps its digits where both ends\n"
    "lie far in one tail and P(hi) - P(lo) has none left or underflows\n"
    "(lo = 1e150, hi = 1e151, a = 2, b = 1: -690.785...).  lo = hi gives\n"
    "-inf, lo > hi NaN, lo <= 0 log P(hi), hi = +inf log Q(lo).  float32\n"
    "input gives float32, computed in float64.\n"
    "\n" SEMANTICS_DOC;

const char frechet_loginterval_doc[] =
    "Log of the probability of an interval, log(F(hi) - F(lo)), of the Frechet\n"
    "distribution, F(x) = exp(-((x - loc)/scale)**-c).\n"
    "\n"
    "Parameters\n"
    "----------\n"
    "x1, x2 : array_like\n"
    "    lo and hi, the ends of the interval (lo, hi].\n"
    "x3, x4, x5 : array_like\n"
    "    c, loc and scale, as scipy.stats.invweibull takes them.\n"
    "\n"
    "As gumbel2_loginterval, with the gap hi - lo over lo - loc formed from\n"
    "the differences of the arguments (exact where the ends are close), so\n"
    "that a narrow interval far from loc keeps its digits.  lo <= loc gives\n"
    "log F(hi).  c and scale must be positive and finite and loc finite, else\n"
    "NaN.\n";

#define EV_DOC(family, formula, what, first)                                       \
  what " of the " family ",\n" formula                                             \
       ", z = (x - loc)/scale.\n"                                                  \
       "\n"                                                                        \
       "Parameters\n"                                                              \
       "----------\n"                                                              \
       "x1 : array_like\n"                                                         \
       "    " first                                                                \
       "\n"                                                                        \
       "x2, x3, x4 : array_like\n"                                                 \
       "    xi, loc and scale: the shape as Coles and evd take it (scipy.stats'\n" \
       "    genextreme has c = -xi, genpareto c = xi).\n"                          \
       "\n"                                                                        \
       "Within an ulp of the exact value for every shape, xi = 0 and the\n"        \
       "subnormals included (continuous through 0), and the support's end\n"       \
       "loc - scale/xi resolved to the last double.  xi and loc must be finite\n"  \
       "and scale positive and finite, else NaN; any NaN argument, NaN; outside\n" \
       "the support, the limits; at a negative shape's end the density's limit.\n"

#define GEV_DOC(what, first)                                                                                          \
  EV_DOC("generalized extreme-value distribution", "F(x) = exp(-(1 + xi z)**(-1/xi)), exp(-exp(-z)) at xi = 0", what, \
         first)
#define GPD_DOC(what, first) \
  EV_DOC("generalized Pareto distribution", "F(x) = 1 - (1 + xi z)**(-1/xi), 1 - exp(-z) at xi = 0", what, first)

#define EV_DOCS(P, F)                                                                                          \
  const char P##_pdf_doc[] = F("Density", "x, the points.");                                                   \
  const char P##_logpdf_doc[] = F("Log of the density", "x, the points.");                                     \
  const char P##_cdf_doc[] = F("Lower tail", "x, the points.");                                                \
  const char P##_sf_doc[] = F("Upper tail", "x, the points.");                                                 \
  const char P##_logcdf_doc[] = F("Log of the lower tail", "x, the points.");                                  \
  const char P##_logsf_doc[] = F("Log of the upper tail", "x, the points.");                                   \
  const char P##_ppf_doc[] = F("Quantile of the lower tail", "p, probabilities.");                             \
  const char P##_isf_doc[] = F("Quantile of the upper tail", "q, probabilities.");                             \
  const char P##_ppf_from_log_doc[] = F("Quantile of the lower tail from log p", "log p, log probabilities."); \
  const char P##_isf_from_log_doc[] = F("Quantile of the upper tail from log q", "log q, log probabilities."); \
  const char P##_loginterval_doc[] = F("Log of the probability of (lo, hi], log(F(hi) - F(lo))",               \
                                       "lo; x2 is hi, and xi, loc and scale follow as x3, x4, x5.");

EV_DOCS(gev, GEV_DOC)
EV_DOCS(gpd, GPD_DOC)

vorn_python::Ufunc ufuncs[] = {
    VORN_UFUNC("gumbel2_pdf", loop3<g::Function::pdf>, 3, pdf_doc),
    VORN_UFUNC("gumbel2_logpdf", loop3<g::Function::log_pdf>, 3, logpdf_doc),
    VORN_UFUNC("gumbel2_cdf", loop3<g::Function::cdf>, 3, cdf_doc),
    VORN_UFUNC("gumbel2_sf", loop3<g::Function::sf>, 3, sf_doc),
    VORN_UFUNC("gumbel2_logcdf", loop3<g::Function::log_cdf>, 3, logcdf_doc),
    VORN_UFUNC("gumbel2_logsf", loop3<g::Function::log_sf>, 3, logsf_doc),
    VORN_UFUNC("gumbel2_ppf", loop3<g::Function::ppf>, 3, ppf_doc),
    VORN_UFUNC("gumbel2_isf", loop3<g::Function::isf>, 3, isf_doc),
    VORN_UFUNC("gumbel2_ppf_from_log", loop3<g::Function::ppf_from_log>, 3, ppf_from_log_doc),
    VORN_UFUNC("gumbel2_isf_from_log", loop3<g::Function::isf_from_log>, 3, isf_from_log_doc),
    VORN_UFUNC("frechet_pdf", loop4<f::Function::pdf>, 4, frechet_pdf_doc),
    VORN_UFUNC("frechet_logpdf", loop4<f::Function::log_pdf>, 4, frechet_logpdf_doc),
    VORN_UFUNC("frechet_cdf", loop4<f::Function::cdf>, 4, frechet_cdf_doc),
    VORN_UFUNC("frechet_sf", loop4<f::Function::sf>, 4, frechet_sf_doc),
    VORN_UFUNC("frechet_logcdf", loop4<f::Function::log_cdf>, 4, frechet_logcdf_doc),
    VORN_UFUNC("frechet_logsf", loop4<f::Function::log_sf>, 4, frechet_logsf_doc),
    VORN_UFUNC("frechet_ppf", loop4<f::Function::ppf>, 4, frechet_ppf_doc),
    VORN_UFUNC("frechet_isf", loop4<f::Function::isf>, 4, frechet_isf_doc),
    VORN_UFUNC("frechet_ppf_from_log", loop4<f::Function::ppf_from_log>, 4, frechet_ppf_from_log_doc),
    VORN_UFUNC("frechet_isf_from_log", loop4<f::Function::isf_from_log>, 4, frechet_isf_from_log_doc),
    VORN_UFUNC("gumbel2_loginterval", vorn_python::gumbel2_interval_loop, 4, loginterval_doc),
    VORN_UFUNC("frechet_loginterval", vorn_python::frechet_interval_loop, 5, frechet_loginterval_doc),
    VORN_UFUNC("gev_pdf", gev_loop<ge::Function::pdf>, 4, gev_pdf_doc),
    VORN_UFUNC("gev_logpdf", gev_loop<ge::Function::log_pdf>, 4, gev_logpdf_doc),
    VORN_UFUNC("gev_cdf", gev_loop<ge::Function::cdf>, 4, gev_cdf_doc),
    VORN_UFUNC("gev_sf", gev_loop<ge::Function::sf>, 4, gev_sf_doc),
    VORN_UFUNC("gev_logcdf", gev_loop<ge::Function::log_cdf>, 4, gev_logcdf_doc),
    VORN_UFUNC("gev_logsf", gev_loop<ge::Function::log_sf>, 4, gev_logsf_doc),
    VORN_UFUNC("gev_ppf", gev_loop<ge::Function::ppf>, 4, gev_ppf_doc),
    VORN_UFUNC("gev_isf", gev_loop<ge::Function::isf>, 4, gev_isf_doc),
    VORN_UFUNC("gev_ppf_from_log", gev_loop<ge::Function::ppf_from_log>, 4, gev_ppf_from_log_doc),
    VORN_UFUNC("gev_isf_from_log", gev_loop<ge::Function::isf_from_log>, 4, gev_isf_from_log_doc),
    VORN_UFUNC("gev_loginterval", vorn_python::gev_interval_loop, 5, gev_loginterval_doc),
    VORN_UFUNC("gpd_pdf", gpd_loop<gp::Function::pdf>, 4, gpd_pdf_doc),
    VORN_UFUNC("gpd_logpdf", gpd_loop<gp::Function::log_pdf>, 4, gpd_logpdf_doc),
    VORN_UFUNC("gpd_cdf", gpd_loop<gp::Function::cdf>, 4, gpd_cdf_doc),
    VORN_UFUNC("gpd_sf", gpd_loop<gp::Function::sf>, 4, gpd_sf_doc),
    VORN_UFUNC("gpd_logcdf", gpd_loop<gp::Function::log_cdf>, 4, gpd_logcdf_doc),
    VORN_UFUNC("gpd_logsf", gpd_loop<gp::Function::log_sf>, 4, gpd_logsf_doc),
    VORN_UFUNC("gpd_ppf", gpd_loop<gp::Function::ppf>, 4, gpd_ppf_doc),
    VORN_UFUNC("gpd_isf", gpd_loop<gp::Function::isf>, 4, gpd_isf_doc),
    VORN_UFUNC("gpd_ppf_from_log", gpd_loop<gp::Function::ppf_from_log>, 4, gpd_ppf_from_log_doc),
    VORN_UFUNC("gpd_isf_from_log", gpd_loop<gp::Function::isf_from_log>, 4, gpd_isf_from_log_doc),
    VORN_UFUNC("gpd_loginterval", vorn_python::gpd_interval_loop, 5, gpd_loginterval_doc),
};

PyObject* vector_unit(PyObject*, PyObject*) {
    return PyUnicode_FromString(vorn::vector_unit());
}

PyMethodDef methods[] = {
    {"vector_unit", vector_unit, METH_NOARGS,
     "vector_unit()\n--\n\nThe vector unit the ufuncs run on in this process: 'avx512', 'avx2', 'sse2', 'neon' or\n"
     "'scalar', the widest the processor has, or the one the environment variable VORN_SIMD (read once)\n"
     "restricts them to. Every unit gives the same bits."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module = {
    PyModuleDef_HEAD_INIT,
    "vorn.dist",
    "The type-2 Gumbel (Frechet), GEV and GPD distributions as numpy ufuncs: density, tails, their logarithms, "
    "quantiles.",
    -1,
    methods,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

PyMODINIT_FUNC PyInit_dist(void) {
    return vorn_python::create_module(&module, ufuncs, "dist");
}
