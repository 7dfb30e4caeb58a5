/* The distribution's arithmetic, in C++ (arrays.cpp), for the C entry
 * points: each kernel evaluates n points of strided arrays (strides in
 * bytes, 0 for a recycled scalar) with the library's blocked loop, the
 * values of <vorn/gumbel2.hpp> bit for bit. */
#ifndef VORN_R_KERNELS_H
#define VORN_R_KERNELS_H

#include <stddef.h>

#ifndef VORN_R_KERNEL3
#  define VORN_R_KERNEL3 vorn_r_kernel3
#  define VORN_R_KERNEL4 vorn_r_kernel4
#  define VORN_R_INTERVAL4 vorn_r_interval4
#  define VORN_R_INTERVAL5 vorn_r_interval5
#  define VORN_R_EV_KERNEL vorn_r_ev_kernel
#  define VORN_R_EV_INTERVAL vorn_r_ev_interval
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The distribution's functions, in the order of vorn::frechet::Function
 * (and of vorn::gev's and vorn::gpd's). */
enum {
    VORN_R_PDF,
    VORN_R_LOG_PDF,
    VORN_R_CDF,
    VORN_R_SF,
    VORN_R_LOG_CDF,
    VORN_R_LOG_SF,
    VORN_R_PPF,
    VORN_R_ISF,
    VORN_R_PPF_FROM_LOG,
    VORN_R_ISF_FROM_LOG,
    /* log(P(hi) - P(lo)): VORN_R_INTERVAL4 and VORN_R_INTERVAL5 */
    VORN_R_LOG_INTERVAL
};

/* n points of a type-2 Gumbel function: out[i] = f(x[i], a[i], b[i]), where
 * x[i] lies at x + i * x_step bytes, and so on. */
void VORN_R_KERNEL3(int function, ptrdiff_t n, const double *x, ptrdiff_t x_step, const double *a, ptrdiff_t a_step,
                    const double *b, ptrdiff_t b_step, double *out);

/* n points of a Frechet function: out[i] =
 * f(x[i], shape[i], loc[i], scale[i]). */
void VORN_R_KERNEL4(int function, ptrdiff_t n, const double *x, ptrdiff_t x_step, const double *shape,
                    ptrdiff_t shape_step, const double *loc, ptrdiff_t loc_step, const double *scale,
                    ptrdiff_t scale_step, double *out);

/* n intervals (lo[i], hi[i]]: out[i] = log(P(hi[i]) - P(lo[i])) of the
 * type-2 Gumbel distribution of a[i], b[i], and of the Frechet of shape[i],
 * loc[i], scale[i]. */
void VORN_R_INTERVAL4(ptrdiff_t n, const double *lo, ptrdiff_t lo_step, const double *hi, ptrdiff_t hi_step,
                      const double *a, ptrdiff_t a_step, const double *b, ptrdiff_t b_step, double *out);
void VORN_R_INTERVAL5(ptrdiff_t n, const double *lo, ptrdiff_t lo_step, const double *hi, ptrdiff_t hi_step,
                      const double *shape, ptrdiff_t shape_step, const double *loc, ptrdiff_t loc_step,
                      const double *scale, ptrdiff_t scale_step, double *out);

/* The extreme-value families of VORN_R_EV_KERNEL and VORN_R_EV_INTERVAL. */
enum { VORN_R_GEV = 1, VORN_R_GPD = 2 };

/* n points of a GEV or GPD function (family VORN_R_GEV or VORN_R_GPD):
 * out[i] = f(x[i], shape[i], loc[i], scale[i]); and n intervals, out[i] =
 * log(F(hi[i]) - F(lo[i])). */
void VORN_R_EV_KERNEL(int family, int function, ptrdiff_t n, const double *x, ptrdiff_t x_step, const double *shape,
                      ptrdiff_t shape_step, const double *loc, ptrdiff_t loc_step, const double *scale,
                      ptrdiff_t scale_step, double *out);
void VORN_R_EV_INTERVAL(int family, ptrdiff_t n, const double *lo, ptrdiff_t lo_step, const double *hi,
                        ptrdiff_t hi_step, const double *shape, ptrdiff_t shape_step, const double *loc,
                        ptrdiff_t loc_step, const double *scale, ptrdiff_t scale_step, double *out);

#ifdef __cplusplus
}
#endif

#endif
