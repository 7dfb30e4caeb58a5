// The scalar functions of the Python package (scalar.h): the same functions,
// of one point, as its ufuncs, their rows from the table of functions
// (functions.h).
#define VORN_PYTHON_SCALARS 1
#include "functions.h"

extern "C" const vorn_py_scalar* VORN_PY_SCALARS(size_t* count) {
    *count = sizeof kScalars / sizeof kScalars[0];
    return kScalars;
}
