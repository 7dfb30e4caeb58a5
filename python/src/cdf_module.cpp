// vorn.cdf: the type-2 Gumbel tails and their logarithms as numpy ufuncs,
// with the formula's semantics: gumbel2_P and gumbel2_Q bit for bit the C
// functions vorn_cdf_gumbel2_P and _Q, through the library's blocked loop
// (ufunc.h), and the log-scale tails of <vorn/gumbel2.hpp>, which the C
// library does not export.

#include "ufunc.h"

#define VORN_PYTHON_CDF_SCALARS 1
#include "functions.h"

namespace {

namespace g = vorn::gumbel2;
using vorn_python::gumbel2_loop;

// The parameters' part of both docstrings.
#define PARAMETERS_DOC                                                     \
  "Parameters\n"                                                           \
  "----------\n"                                                           \
  "x1 : array_like\n"                                                      \
  "    x, the points.  The distribution lives on x > 0.\n"                 \
  "x2 : array_like\n"                                                      \
  "    a, the shape: the Frechet shape alpha.\n"                           \
  "x3 : array_like\n"                                                      \
  "    b, the factor: b = s**alpha for the Frechet scale s.\n"             \
  "\n"                                                                     \
  "(The inputs are positional, as for every numpy ufunc: x1, x2, x3 are\n" \
  "x, a and b.)\n"                                                         \
  "\n"                                                                     \
  "Returns\n"                                                              \
  "-------\n"

const char lower_doc[] =
    "Lower tail P(x) = exp(-b * x**-a) of the type-2 Gumbel distribution.\n"
    "\n"
    "Evaluated as exp((-b) / x**a) in binary64, bit for bit as the C function\n"
    "vorn_cdf_gumbel2_P: pow(x, a), one division of -b by it, then exp.  At\n"
    "x = 0 (either sign) the result is +0 for every a and b, NaN included.\n"
    "\n" PARAMETERS_DOC
    "ndarray of float64, Pr[X <= x] (float32 for float32 input, computed in\n"
    "float64 and rounded once).  Integer input is computed in float64; long\n"
    "double and complex are refused, as casts that would lose precision or\n"
    "the imaginary part: cast them to float64 first.  The ufunc keywords\n"
    "(out=, where=, ...) apply.\n"
    "\n"
    "Notes\n"
    "-----\n"
    "The same as scipy.stats.invweibull.cdf(x, c=a, scale=b**(1/a)) on the\n"
    "support.  Outside it (x < 0, a <= 0, b < 0) the arguments are not\n"
    "checked: the result is the formula's value, which may lie outside\n"
    "[0, 1] or be NaN, where SciPy returns 0 or NaN.  Floating-point\n"
    "exceptions (divide, overflow, underflow, invalid) are reported as\n"
    "np.errstate says.";

const char upper_doc[] =
    "Upper tail Q(x) = 1 - P(x) of the type-2 Gumbel distribution.\n"
    "\n"
    "Evaluated as -expm1((-b) / x**a) in binary64, bit for bit as the C\n"
    "function vorn_cdf_gumbel2_Q, so it keeps its relative precision far in\n"
    "the upper tail, where 1 - P rounds to 0.  At x = 0 (either sign) the\n"
    "result is 1 for every a and b, NaN included.\n"
    "\n" PARAMETERS_DOC
    "ndarray of float64, Pr[X > x] (float32 for float32 input, computed\n"
    "in float64 and rounded once; long double and complex are refused: cast\n"
    "them to float64 first); the ufunc keywords (out=, where=, ...) apply.\n"
    "\n"
    "Notes\n"
    "-----\n"
    "The same as scipy.stats.invweibull.sf(x, c=a, scale=b**(1/a)) on the\n"
    "support.  Outside it the result is the formula's value, unchecked.\n"
    "Floating-point exceptions are reported as np.errstate says.";

const char log_lower_doc[] =
    "Log of the lower tail, log P(x) = -b * x**-a, of the type-2 Gumbel distribution.\n"
    "\n"
    "Finite where P has underflowed to 0: at x = 1e-100, a = 2, b = 1, P is\n"
    "exp(-1e200) = 0 and log P is -1e200.  Wherever pow(x, a) is a normal\n"
    "number, log P is the exponent (-b) / pow(x, a) that gumbel2_P takes exp\n"
    "of, so np.exp(gumbel2_logP(x, a, b)) == gumbel2_P(x, a, b) bit for bit;\n"
    "where the power leaves binary64's range (x > 0, a > 0, b > 0), it is\n"
    "rescaled, and log P keeps its digits.  At x = 0 (either sign) the result\n"
    "is -inf for every a and b, NaN included.\n"
    "\n" PARAMETERS_DOC
    "ndarray of float64, log Pr[X <= x] (float32 for float32 input, computed\n"
    "in float64 and rounded once; long double and complex are refused: cast\n"
    "them to float64 first); the ufunc keywords (out=, where=, ...) apply.\n"
    "\n"
    "Notes\n"
    "-----\n"
    "The same as scipy.stats.invweibull.logcdf(x, c=a, scale=b**(1/a)) on the\n"
    "support, where that is finite.  Outside it the result is the formula's\n"
    "value, unchecked.  The floating-point exceptions reported (np.errstate)\n"
    "are those of the result: a power that is rescaled leaves no overflow or\n"
    "underflow of its own.";

const char log_upper_doc[] =
    "Log of the upper tail, log Q(x) = log(1 - exp(-b * x**-a)), of the type-2\n"
    "Gumbel distribution.\n"
    "\n"
    "Finite where Q has underflowed to 0: at x = 1e200, a = 2, b = 1, Q is\n"
    "1e-400, which binary64 cannot hold, and log Q is -921.034....  With\n"
    "t = (-b) / pow(x, a) as in gumbel2_Q: log(-expm1(t)) for t > -ln 2,\n"
    "log1p(-exp(t)) below, and where Q is subnormal, log|t| from |t| = m 2**e\n"
    "without forming t, within about an ulp.  At x = 0 (either sign) the\n"
    "result is +0 for every a and b, NaN included.\n"
    "\n" PARAMETERS_DOC
    "ndarray of float64, log Pr[X > x] (float32 for float32 input, computed\n"
    "in float64 and rounded once; long double and complex are refused: cast\n"
    "them to float64 first); the ufunc keywords (out=, where=, ...) apply.\n"
    "\n"
    "Notes\n"
    "-----\n"
    "The same as scipy.stats.invweibull.logsf(x, c=a, scale=b**(1/a)) on the\n"
    "support, where that is finite and accurate.  Outside it the result is the\n"
    "formula's value: the log of a negative Q is NaN (invalid).\n"
    "The floating-point exceptions reported (np.errstate) are those of the\n"
    "result: underflow only where it is tiny, overflow where it rounds to an\n"
    "infinity, never from a step the result does not need.";

// _blocked_P(x, a, b, out) and _blocked_Q: the same loop called directly on
// contiguous, aligned float64 arrays of one length in the machine's byte
// order, without the GIL and without the ufunc machinery.  For measuring
// what the machinery costs; not API.
template <g::Function F>
PyObject* blocked(PyObject* /*self*/, PyObject* args) {
    PyArrayObject* arrays[4];
    if (!PyArg_ParseTuple(args, "O!O!O!O!", &PyArray_Type, &arrays[0], &PyArray_Type, &arrays[1], &PyArray_Type,
                          &arrays[2], &PyArray_Type, &arrays[3])) {
        return nullptr;
    }
    const npy_intp n = PyArray_SIZE(arrays[0]);
    for (PyArrayObject* array : arrays) {
        if (PyArray_TYPE(array) != NPY_DOUBLE || PyArray_SIZE(array) != n) {
            PyErr_SetString(PyExc_TypeError, "four float64 arrays of one size");
            return nullptr;
        }
        if (!PyArray_IS_C_CONTIGUOUS(array) || !PyArray_ISALIGNED(array) || !PyArray_ISNOTSWAPPED(array)) {
            PyErr_SetString(PyExc_ValueError,
                            "the arrays must be C-contiguous, aligned and in the machine's byte order");
            return nullptr;
        }
    }
    if (!PyArray_ISWRITEABLE(arrays[3])) {
        PyErr_SetString(PyExc_ValueError, "out is read-only");
        return nullptr;
    }
    char* data[4];
    for (int i = 0; i < 4; ++i) {
        data[i] = static_cast<char*>(PyArray_DATA(arrays[i]));
    }
    const npy_intp step = sizeof(double);
    Py_BEGIN_ALLOW_THREADS g::apply<F>(n, data[0], step, data[1], step, data[2], step, data[3], step);
    Py_END_ALLOW_THREADS Py_RETURN_NONE;
}

PyMethodDef methods[] = {
    {"_blocked_P", blocked<g::Function::P>, METH_VARARGS, "The P loop on contiguous float64 arrays (for benchmarks)."},
    {"_blocked_Q", blocked<g::Function::Q>, METH_VARARGS, "The Q loop on contiguous float64 arrays (for benchmarks)."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module = {
    PyModuleDef_HEAD_INIT,
    "vorn.cdf",
    "Cumulative distribution functions, as numpy ufuncs with the C library's values.",
    -1,
    methods,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

vorn_python::Ufunc ufuncs[] = {
    VORN_UFUNC("gumbel2_P", gumbel2_loop<g::Function::P>, 3, lower_doc),
    VORN_UFUNC("gumbel2_Q", gumbel2_loop<g::Function::Q>, 3, upper_doc),
    VORN_UFUNC("gumbel2_logP", gumbel2_loop<g::Function::log_P>, 3, log_lower_doc),
    VORN_UFUNC("gumbel2_logQ", gumbel2_loop<g::Function::log_Q>, 3, log_upper_doc),
};

}  // namespace

PyMODINIT_FUNC PyInit_cdf(void) {
    return vorn_python::create_module(&module, ufuncs, "cdf", kCdfScalars, sizeof kCdfScalars / sizeof kCdfScalars[0]);
}
