/* The floors vorn's ufuncs are measured against: the same math calls on the
 * same arrays, written the plain way in C.  Point by point, each exp or expm1
 * waits for its point's pow; in two passes, all the pow calls (and
 * divisions) come first, then all the exp or expm1 calls. */
#include <math.h>
#include <stddef.h>

void floor_pointwise_P(size_t n, const double *x, const double *a, const double *b, double *out) {
    size_t i;
    for (i = 0; i < n; ++i) {
        out[i] = exp(-b[i] / pow(x[i], a[i]));
    }
}

void floor_pointwise_Q(size_t n, const double *x, const double *a, const double *b, double *out) {
    size_t i;
    for (i = 0; i < n; ++i) {
        out[i] = -expm1(-b[i] / pow(x[i], a[i]));
    }
}

void floor_two_pass_P(size_t n, const double *x, const double *a, const double *b, double *out) {
    size_t i;
    for (i = 0; i < n; ++i) {
        out[i] = -b[i] / pow(x[i], a[i]);
    }
    for (i = 0; i < n; ++i) {
        out[i] = exp(out[i]);
    }
}

void floor_two_pass_Q(size_t n, const double *x, const double *a, const double *b, double *out) {
    size_t i;
    for (i = 0; i < n; ++i) {
        out[i] = -b[i] / pow(x[i], a[i]);
    }
    for (i = 0; i < n; ++i) {
        out[i] = -expm1(out[i]);
    }
}
