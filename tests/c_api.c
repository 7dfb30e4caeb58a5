/* A C99 caller of the public header: both functions, and their types. */
#include "c_api.h"

#include <vorn/cdf/gumbel2.h>

/* The functions have exactly the C type the header promises. */
static double (*const lower_tail)(double, double, double) = vorn_cdf_gumbel2_P;
static double (*const upper_tail)(double, double, double) = &vorn_cdf_gumbel2_Q;

double vorn_test_c_P(double x, double a, double b) {
    return vorn_cdf_gumbel2_P(x, a, b);
}

double vorn_test_c_Q(double x, double a, double b) {
    return vorn_cdf_gumbel2_Q(x, a, b);
}

double vorn_test_c_P_through_pointer(double x, double a, double b) {
    return lower_tail(x, a, b);
}

double vorn_test_c_Q_through_pointer(double x, double a, double b) {
    return upper_tail(x, a, b);
}
