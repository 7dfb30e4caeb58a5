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
void vorn_r_apply_sse2(int family, int function, ptrdiff_t n, const double* const* in, const ptrdiff_t* steps,
                       double* out);
void vorn_r_interval_sse2(int family, int probability, ptrdiff_t n, const double* const* in, const ptrdiff_t* steps,
                          double* out);
}

#endif  // VORN_TESTS_X87_BINDINGS_SSE2_H
