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
    if (end == text || *end != '\0' || errno == ERANGE || !isfinite(value) || !(value > 0.0)) {
        return 0;
    }
    *out = value;
    return 1;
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
    printf("%-13s  %-23s  %-23s  %-23s\n", "x", "P(x)", "Q(x)", "1 - P(x)");
    /* The grid is log-spaced in the exponent |t| = b / x^a, from 10^2.5 (P
     * tiny) to 10^-22 (Q tiny); x = (b / |t|)^(1/a) is then log-spaced too. */
    for (k = 5; k >= -44; --k) {
        const double log_t = 0.5 * k * log(10.0);
        const double x = exp((log(b) - log_t) / a);
        double p;
        if (!isfinite(x) || x == 0.0) {
            continue; /* this |t| needs an x outside binary64's range */
        }
        p = vorn_cdf_gumbel2_P(x, a, b);
        printf("%-13.6e  %-23.16e  %-23.16e  %-23.16e\n", x, p, vorn_cdf_gumbel2_Q(x, a, b), 1.0 - p);
    }
    return 0;
}
