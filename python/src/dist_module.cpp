// vorn.dist: the distributions of the C++ API as numpy ufuncs, with their
// semantics: density, tails, their logarithms, the quantiles and the log
// probabilities of intervals of the type-2 Gumbel distribution (x, a, b),
// the Frechet (x, c, loc, scale, scipy.stats.invweibull's), the GEV and
// the GPD (x, xi, loc, scale), their rows from the table of functions
// (functions.h).

#include "ufunc.h"

#define VORN_PYTHON_DIST_UFUNCS 1
#include "functions.h"

namespace {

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
    std::size_t count = 0;
    const vorn_py_scalar* scalars = VORN_PY_SCALARS(&count);
    return vorn_python::create_module(&module, dist_ufuncs, "dist", scalars, count);
}
