/* The distributions' arithmetic, in C++ (arrays.cpp), for the C entry
 * points: n points of strided arrays (strides in bytes, 0 for a recycled
 * scalar) through the library's array forms, the values of the C++ API bit
 * for bit. */
#ifndef VORN_R_ARRAYS_H
#define VORN_R_ARRAYS_H

#include <stddef.h>

#ifndef VORN_R_APPLY
#  define VORN_R_APPLY vorn_r_apply
#  define VORN_R_INTERVAL vorn_r_interval
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* n points of a family's function (functions.h numbers both): out[i] =
 * f(in[0][i], in[1][i], ...), the point and the parameters in the C++
 * API's order, in[k][i] at in[k] + i * steps[k] bytes. */
void VORN_R_APPLY(int family, int function, ptrdiff_t n, const double *const *in, const ptrdiff_t *steps, double *out);

/* n intervals (in[0][i], in[1][i]]: out[i] = log(F(hi) - F(lo)), or where
 * probability is set F(hi) - F(lo), the parameters after. */
void VORN_R_INTERVAL(int family, int probability, ptrdiff_t n, const double *const *in, const ptrdiff_t *steps,
                     double *out);

#ifdef __cplusplus
}
#endif

#endif
