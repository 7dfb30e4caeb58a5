/*
 * Prints x, P(x), Q(x) and 1 - P(x) of the type-2 Gumbel distribution over a
 * log-spaced grid of x that runs from the lower tail far into the upper one.
 *
 *     gumbel2_table [-a A] [-b B]        (defaults: a = 1, b = 1)
 *
 * Past x^a ~ 1e16 * b the value 1 - P(x) is exactly zero, while Q(x), which
 * vorn computes with expm1, keeps all its digits.
 */
#include <errno.h>
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vorn/cdf/gumbel2.h>

static const char usage[] = "usage: gumbel2_table [-a A] [-b B]  (A, B positive finite numbers; default 1)";

/* Reads a whole argument as a positive finite number. */
static int parse_positive(const char *text, double *out) {
    char *end = NULL;
    double value;
    errno = 0;
    value = strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE || !(value > 0.0 && value <= DBL_MAX)) {
        return 0;
    }
    *out = value;
    return 1;
}

/* Writes v with the fewest significant digits (at most 17) that read back
 * as the same binary64 number, so that 1e-20 shows as 1e-20. */
static const char *shortest(double v, char *buf, size_t size) {
    int digits;
    for (digits = 1; digits < 17; ++digits) {
        snprintf(buf, size, "%.*e", digits - 1, v);
        if (strtod(buf, NULL) == v) {
            return buf;
        }
    }
    snprintf(buf, size, "%.16e", v);
    return buf;
}

static int fail(const char *what, const char *arg) {
    if (arg != NULL) {
        fprintf(stderr, "gumbel2_table: %s '%s'; %s\n", what, arg, usage);
    } else {
        fprintf(stderr, "gumbel2_table: %s; %s\n", what, usage);
    }
    return 2;
}

int main(int argc, char **argv) {
    double a = 1.0;
    double b = 1.0;
    int i;
    int k;

    for (i = 1; i < argc; i += 2) {
        double *target;
        if (strcmp(argv[i], "-a") == 0) {
            target = &a;
        } else if (strcmp(argv[i], "-b") == 0) {
            target = &b;
        } else if (strcmp(argv[i], "-h") == 0 || strcmp(argv[i], "--help") == 0) {
            printf("%s\n", usage);
            return 0;
        } else {
            return fail("unknown argument", argv[i]);
        }
        if (i + 1 >= argc) {
            return fail("missing number after", argv[i]);
        }
        if (!parse_positive(argv[i + 1], target)) {
            return fail("not a positive finite number:", argv[i + 1]);
        }
    }

    printf("type-2 Gumbel distribution, a = %g, b = %g\n", a, b);
    printf("%-13s  %-23s  %-23s  %s\n", "x", "P(x)", "Q(x)", "1 - P(x)");
    /* The grid is log-spaced in the exponent |t| = b / x^a, from 10^2.5 (P
     * tiny) to 10^-22 (Q tiny): x = b^(1/a) * 10^(-k/(2a)) is then log-spaced
     * too, and for a = b = 1 it is exactly a power of ten where one exists. */
    for (k = 5; k >= -44; --k) {
        const double x = pow(b, 1.0 / a) * pow(10.0, -0.5 * k / a);
        char cells[3][32];
        double p;
        if (!(x > 0.0 && x <= DBL_MAX)) {
            continue; /* this |t| needs an x outside binary64's range */
        }
        p = vorn_cdf_gumbel2_P(x, a, b);
        printf("%-13.6e  %-23s  %-23s  %s\n", x, shortest(p, cells[0], sizeof cells[0]),
               shortest(vorn_cdf_gumbel2_Q(x, a, b), cells[1], sizeof cells[1]),
               shortest(1.0 - p, cells[2], sizeof cells[2]));
    }
    return 0;
}
