// vorn.cdf: the type-2 Gumbel tails and their logarithms as numpy ufuncs.
//
// The inner loops are the library's own blocked evaluation
// (src/cdf/gumbel2_formula.h), so every element is bit for bit what
// vorn_cdf_gumbel2_P or _Q returns for it, and the log-scale tails'
// (src/cdf/gumbel2_log.h), which the C library does not export.  numpy clears the floating-point
// flags before a loop and reports what the loop raised through np.errstate;
// the loops need no Python object, so numpy runs them without the GIL.

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include "cdf/gumbel2_formula.h"
#include "cdf/gumbel2_log.h"

namespace {

using vorn::gumbel2::evaluate_log_strided;
using vorn::gumbel2::evaluate_strided;
using vorn::gumbel2::LogLower;
using vorn::gumbel2::LogUpper;
using vorn::gumbel2::Lower;
using vorn::gumbel2::Upper;

template <class Tail>
void loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    evaluate_strided<Tail>(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3], steps[3]);
}

template <class Tail>
void log_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* /*data*/) {
    evaluate_log_strided<Tail>(dimensions[0], args[0], steps[0], args[1], steps[1], args[2], steps[2], args[3],
                               steps[3]);
}

PyUFuncGenericFunction lower_loops[] = {loop<Lower>};
PyUFuncGenericFunction upper_loops[] = {loop<Upper>};
PyUFuncGenericFunction log_lower_loops[] = {log_loop<LogLower>};
PyUFuncGenericFunction log_upper_loops[] = {log_loop<LogUpper>};
char loop_types[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};
void* loop_data[] = {nullptr};

// The parameters' part of both docstrings.
#define PARAMETERS_DOC                                  \
  "Parameters\n"                                        \
  "----------\n"                                        \
  "x : array_like\n"                                    \
  "    Points.  The distribution lives on x > 0.\n"     \
  "a : array_like\n"                                    \
  "    Shape: the Frechet shape alpha.\n"               \
  "b : array_like\n"                                    \
  "    Factor: b = s**alpha for the Frechet scale s.\n" \
  "\n"                                                  \
  "Returns\n"                                           \
  "-------\n"

const char lower_doc[] =
    "Lower tail P(x) = exp(-b * x**-a) of the type-2 Gumbel distribution.\n"
    "\n"
    "Evaluated as exp((-b) / x**a) in binary64, bit for bit as the C function\n"
    "vorn_cdf_gumbel2_P: pow(x, a), one division of -b by it, then exp.  At\n"
    "x = 0 (either sign) the result is +0 for every a and b, NaN included.\n"
    "\n" PARAMETERS_DOC
    "ndarray of float64, Pr[X <= x].  Integer and float32 input is cast to\n"
    "float64; the ufunc keywords (out=, where=, ...) apply.\n"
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
    "ndarray of float64, Pr[X > x].  Integer and float32 input is cast to\n"
    "float64; the ufunc keywords (out=, where=, ...) apply.\n"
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
    "ndarray of float64, log Pr[X <= x].  Integer and float32 input is cast to\n"
    "float64; the ufunc keywords (out=, where=, ...) apply.\n"
    "\n"
    "Notes\n"
    "-----\n"
    "The same as scipy.stats.invweibull.logcdf(x, c=a, scale=b**(1/a)) on the\n"
    "support, where that is finite.  Outside it the result is the formula's\n"
    "value, unchecked.  Floating-point exceptions are reported as np.errstate\n"
    "says; a power that is rescaled leaves no overflow or underflow of its own.";

const char log_upper_doc[] =
    "Log of the upper tail, log Q(x) = log(1 - exp(-b * x**-a)), of the type-2\n"
    "Gumbel distribution.\n"
    "\n"
    "Finite where Q has underflowed to 0: at x = 1e200, a = 2, b = 1, Q is\n"
    "1e-400, which binary64 cannot hold, and log Q is -921.034....  With\n"
    "t = (-b) / pow(x, a) as in gumbel2_Q: log(-expm1(t)) for t > -ln 2,\n"
    "log1p(-exp(t)) below, and where Q is subnormal or zero, n ln 2 + log r\n"
    "from |t| = r 2**n, accurate to about an ulp.  At x = 0 (either sign) the\n"
    "result is +0 for every a and b, NaN included.\n"
    "\n" PARAMETERS_DOC
    "ndarray of float64, log Pr[X > x].  Integer and float32 input is cast to\n"
    "float64; the ufunc keywords (out=, where=, ...) apply.\n"
    "\n"
    "Notes\n"
    "-----\n"
    "The same as scipy.stats.invweibull.logsf(x, c=a, scale=b**(1/a)) on the\n"
    "support, where that is finite and accurate.  Outside it the result is the\n"
    "formula's value: the log of a negative Q is NaN (invalid).\n"
    "Floating-point exceptions are reported as np.errstate says.";

// The scalar functions, for callers that want C function pointers (numba,
// cffi, ctypes): the same evaluation as the C library's for one point.
extern "C" {
double scalar_P(double x, double a, double b) noexcept {
    return vorn::gumbel2::evaluate<Lower>(x, a, b);
}
double scalar_Q(double x, double a, double b) noexcept {
    return vorn::gumbel2::evaluate<Upper>(x, a, b);
}
double scalar_logP(double x, double a, double b) noexcept {
    return vorn::gumbel2::evaluate_log<LogLower>(x, a, b);
}
double scalar_logQ(double x, double a, double b) noexcept {
    return vorn::gumbel2::evaluate_log<LogUpper>(x, a, b);
}
}

// The capsules' name is the functions' C signature, as Cython's
// __pyx_capi__ has it (numba.extending.get_cython_function_address reads
// them so).
constexpr const char kSignature[] = "double (double, double, double)";

PyObject* function_capsules() {
    using Scalar = double (*)(double, double, double) noexcept;
    const struct {
        const char* name;
        Scalar fn;
    } functions[] = {
        {"gumbel2_P", scalar_P}, {"gumbel2_Q", scalar_Q}, {"gumbel2_logP", scalar_logP}, {"gumbel2_logQ", scalar_logQ}};
    PyObject* capi = PyDict_New();
    if (capi == nullptr) {
        return nullptr;
    }
    for (const auto& f : functions) {
        PyObject* capsule = PyCapsule_New(reinterpret_cast<void*>(f.fn), kSignature, nullptr);
        if (capsule == nullptr || PyDict_SetItemString(capi, f.name, capsule) < 0) {
            Py_XDECREF(capsule);
            Py_DECREF(capi);
            return nullptr;
        }
        Py_DECREF(capsule);
    }
    return capi;
}

// _blocked_P(x, a, b, out) and _blocked_Q: the same loop called directly on
// contiguous, aligned float64 arrays of one length in the machine's byte
// order, without the GIL and without the ufunc machinery.  For measuring
// what the machinery costs; not API.
template <class Tail>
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
    Py_BEGIN_ALLOW_THREADS evaluate_strided<Tail>(n, data[0], step, data[1], step, data[2], step, data[3], step);
    Py_END_ALLOW_THREADS Py_RETURN_NONE;
}

PyMethodDef methods[] = {
    {"_blocked_P", blocked<Lower>, METH_VARARGS, "The P loop on contiguous float64 arrays (for benchmarks)."},
    {"_blocked_Q", blocked<Upper>, METH_VARARGS, "The Q loop on contiguous float64 arrays (for benchmarks)."},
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

bool add_ufunc(PyObject* m, PyUFuncGenericFunction* loops, const char* name, const char* doc) {
    PyObject* ufunc = PyUFunc_FromFuncAndData(loops, loop_data, loop_types, 1, 3, 1, PyUFunc_None, name, doc, 0);
    if (ufunc == nullptr) {
        return false;
    }
    if (PyModule_AddObject(m, name, ufunc) < 0) {
        Py_DECREF(ufunc);
        return false;
    }
    return true;
}

}  // namespace

PyMODINIT_FUNC PyInit_cdf(void) {
    PyObject* m = PyModule_Create(&module);
    if (m == nullptr) {
        return nullptr;
    }
    import_array1(nullptr);
    import_umath1(nullptr);
    if (!add_ufunc(m, lower_loops, "gumbel2_P", lower_doc) || !add_ufunc(m, upper_loops, "gumbel2_Q", upper_doc) ||
        !add_ufunc(m, log_lower_loops, "gumbel2_logP", log_lower_doc) ||
        !add_ufunc(m, log_upper_loops, "gumbel2_logQ", log_upper_doc)) {
        Py_DECREF(m);
        return nullptr;
    }
    PyObject* capi = function_capsules();
    if (capi == nullptr || PyModule_AddObject(m, "__pyx_capi__", capi) < 0) {
        Py_XDECREF(capi);
        Py_DECREF(m);
        return nullptr;
    }
    return m;
}
