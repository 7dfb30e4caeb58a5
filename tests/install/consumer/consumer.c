/* C consumer of the installed library: exits non-zero on a wrong answer. */
#include <math.h>
#include <stdio.h>
#include <vorn/cdf/gumbel2.h>

/* Within two ulps: this checks the link and the formula, not the math library. */
static int close_to(double got, double want) {
    return fabs(got - want) <= 0x1p-51 * fabs(want);
}

int main(void) {
    /* exp(-0.1) and -expm1(-0.1), correctly rounded; Q(1e10; 2, 1) = 1e-20. */
    const double p = vorn_cdf_gumbel2_P(10.0, 1.0, 1.0);
    const double q = vorn_cdf_gumbel2_Q(10.0, 1.0, 1.0);
    const double far = vorn_cdf_gumbel2_Q(1e10, 2.0, 1.0);
    int ok = close_to(p, 0x1.cf46d99d52b3ap-1) && close_to(q, 0x1.85c933156a62cp-4) && close_to(far, 1e-20) &&
             vorn_cdf_gumbel2_P(0.0, 1.0, 1.0) == 0.0 && vorn_cdf_gumbel2_Q(0.0, 1.0, 1.0) == 1.0;
    printf("C consumer: P = %.17g, Q = %.17g, Q(1e10; 2, 1) = %g: %s\n", p, q, far, ok ? "ok" : "WRONG");
    return ok ? 0 : 1;
}
