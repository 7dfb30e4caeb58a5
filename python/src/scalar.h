/* The scalar functions of vorn's Python package, as C function pointers
 * for numba, cffi and ctypes: each double f(double, double, double) or, for
 * the Frechet distribution, double f(double, double, double, double), the
 * same evaluation as the ufunc of the same name for one point (the log
 * probabilities of intervals take lo and hi for x: one argument more).  No
 * Python header is needed here, so that the bindings' arithmetic builds for
 * every target the tests run on (the x87 among them). */
#ifndef VORN_PYTHON_SCALAR_H
#define VORN_PYTHON_SCALAR_H

#include <stddef.h>

#ifndef VORN_PY_SCALARS
#  define VORN_PY_SCALARS vorn_py_scalars
#endif

#ifdef __cplusplus
extern "C" {
#endif

struct vorn_py_scalar {
    const char *module; /* "cdf" or "dist" */
    const char *name;   /* the ufunc's name */
    int arity;          /* 3, 4 or 5 */
    void (*function)(void);
};

/* The table, and the number of its entries. */
const struct vorn_py_scalar *VORN_PY_SCALARS(size_t *count);

#ifdef __cplusplus
}
#endif

#endif
