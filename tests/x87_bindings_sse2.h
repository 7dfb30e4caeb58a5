// The bindings' C++ compiled for SSE2 (x87_bindings_sse2_python.cpp and
// x87_bindings_sse2_r.cpp), under names of their own: the declarations of
// python/src/scalar.h and r/src/arrays.h, which come first.
#ifndef VORN_TESTS_X87_BINDINGS_SSE2_H
#define VORN_TESTS_X87_BINDINGS_SSE2_H

#include <cstddef>

#include "../python/src/scalar.h"
#include "../r/src/arrays.h"

extern "C" {
const vorn_py_scalar* vorn_py_scalars_sse2(size_t* count);
void vorn_r_kernel3_sse2(int function, ptrdiff_t n, const double* x, ptrdiff_t x_step, const double* a,
                         ptrdiff_t a_step, const double* b, ptrdiff_t b_step, double* out);
void vorn_r_kernel4_sse2(int function, ptrdiff_t n, const double* x, ptrdiff_t x_step, const double* shape,
                         ptrdiff_t shape_step, const double* loc, ptrdiff_t loc_step, const double* scale,
                         ptrdiff_t scale_step, double* out);
}

#endif  // VORN_TESTS_X87_BINDINGS_SSE2_H
