/* The tails' arithmetic, in C++ (kernels.cpp), for the C entry points. */
#ifndef VORN_R_KERNELS_H
#define VORN_R_KERNELS_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { VORN_R_LOWER, VORN_R_UPPER, VORN_R_LOG_LOWER, VORN_R_LOG_UPPER };

/* n points: out[i] = the tail at (x[i], a[i], b[i]), where x[i] lies at
 * x + i * x_step bytes, and so on (a step of 0 repeats one value). */
void vorn_r_tail(int tail, ptrdiff_t n, const double *x, ptrdiff_t x_step, const double *a, ptrdiff_t a_step,
                 const double *b, ptrdiff_t b_step, double *out);

#ifdef __cplusplus
}
#endif

#endif
