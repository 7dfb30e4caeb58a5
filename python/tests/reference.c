/* The tests' route to the C functions themselves: loops over arrays that
 * call vorn_cdf_gumbel2_P and _Q one point at a time, and the rounding mode
 * by number (0 to nearest, 1 upward, 2 downward, 3 toward zero). */
#include <fenv.h>
#include <stddef.h>
#include <vorn/cdf/gumbel2.h>

int vorn_test_set_rounding(int mode) {
    static const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    return fesetround(modes[mode]);
}

void vorn_test_P(size_t n, const double *x, const double *a, const double *b, double *out) {
    size_t i;
    for (i = 0; i < n; ++i) {
        out[i] = vorn_cdf_gumbel2_P(x[i], a[i], b[i]);
    }
}

void vorn_test_Q(size_t n, const double *x, const double *a, const double *b, double *out) {
    size_t i;
    for (i = 0; i < n; ++i) {
        out[i] = vorn_cdf_gumbel2_Q(x[i], a[i], b[i]);
    }
}
