/*
 * Prints x, P(x), Q(x) and 1 - P(x) of the type-2 Gumbel distribution over a
 * log-spaced grid of x that runs from the lower tail far into the upper one.
 *
 *     gumbel2_table [-a A] [-b B]        (defaults: a = 1, b = 1)
 *
 * Past x^a ~ 1e16 * b the value 1 - P(x) is exactly zero, while Q(x), which
 * vorn computes with expm1, keeps all its digits.
 */
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vorn/cdf/gumbel2.h>

/* v with the fewest significant digits that read back as the same double,
 * so that 1e-20 shows as 1e-20. */
static const char *shortest(double v, char *buf, size_t size) {
    int digits;
    for (digits = 1; digits < 17; ++digits) {
        snprintf(buf, size, "%.*g", digits, v);
        if (strtod(buf, NULL) == v) {
            return buf;
        }
    }
    snprintf(buf, size, "%.17g", v);
    return buf;
}

int main(int argc, char **argv) {
    double a = 1.0, b = 1.0;
    char cells[4][32];
    int i, k;
    for (i = 1; i + 1 < argc && (strcmp(argv[i], "-a") == 0 || strcmp(argv[i], "-b") == 0); i += 2) {
        *(argv[i][1] == 'a' ? &a : &b) = strtod(argv[i + 1], NULL);
    }
    if (i != argc || !(a > 0.0 && a <= DBL_MAX && b > 0.0 && b <= DBL_MAX)) {
        fprintf(stderr, "usage: gumbel2_table [-a A] [-b B]  (A, B positive finite numbers; default 1)\n");
        return 2;
    }
    printf("type-2 Gumbel distribution, a = %s, b = %s\n", shortest(a, cells[0], sizeof cells[0]),
           shortest(b, cells[1], sizeof cells[1]));
    printf("%-23s  %-23s  %-23s  %s\n", "x", "P(x)", "Q(x)", "1 - P(x)");
    /* log-spaced in |t| = b / x^a, from 10^2.5 (P tiny) to 10^-22 (Q tiny) */
    for (k = 5; k >= -44; --k) {
        const double x = pow(b, 1.0 / a) * pow(10.0, -0.5 * k / a);
        double p;
        if (!(x > 0.0 && x <= DBL_MAX)) {
            continue; /* beyond binary64's range for extreme a or b */
        }
        p = vorn_cdf_gumbel2_P(x, a, b);
        printf("%-23s  %-23s  %-23s  %s\n", shortest(x, cells[3], sizeof cells[3]),
               shortest(p, cells[0], sizeof cells[0]), shortest(vorn_cdf_gumbel2_Q(x, a, b), cells[1], sizeof cells[1]),
               shortest(1.0 - p, cells[2], sizeof cells[2]));
    }
    return 0;
}
