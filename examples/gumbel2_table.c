/*
 * Prints x, P(x), Q(x) and 1 - P(x) of the type-2 Gumbel distribution over a
 * log-spaced grid of x that runs from the lower tail far into the upper one.
 *
 *     gumbel2_table [-a A] [-b B]        (defaults: a = 1, b = 1)
 *     gumbel2_table --help
 *
 * Past x^a ~ 1e16 * b the value 1 - P(x) is exactly zero, while Q(x), which
 * vorn computes with expm1, keeps all its digits.
 */
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vorn/cdf/gumbel2.h>

static const char usage[] = "usage: gumbel2_table [-a A] [-b B]  (A, B positive finite numbers; default 1)";

static const char help[] =
    "Prints the type-2 Gumbel distribution function on a grid of x, from the\n"
    "lower tail far into the upper one.\n"
    "\n"
    "  -a A   shape a > 0: the Frechet shape alpha             (default 1)\n"
    "  -b B   factor b > 0: b = s^alpha for the Frechet scale s (default 1)\n"
    "\n"
    "Columns:\n"
    "  x        the point, log-spaced so that b / x^a runs from 10^2.5 to 10^-22\n"
    "  P(x)     exp(-b x^-a), the lower tail Pr[X <= x]  (vorn_cdf_gumbel2_P)\n"
    "  Q(x)     1 - P(x), the upper tail Pr[X > x], computed as -expm1(-b / x^a)\n"
    "           (vorn_cdf_gumbel2_Q)\n"
    "  1 - P(x) the upper tail as P's complement, for comparison: it loses its\n"
    "           digits as P approaches 1 and is exactly 0 once P rounds to 1,\n"
    "           while Q keeps all of them.\n"
    "\n"
    "Each number, a and b included, is printed with the fewest significant\n"
    "digits that read back as the same binary64 number.  A and B are decimals,\n"
    "read as the binary64 numbers nearest to them; one that rounds to zero\n"
    "(1e-400) or to infinity (1e999) is refused.\n";

/* Reads a whole argument, blanks around it allowed, as a positive finite
 * number, the binary64 number nearest to the decimal.  A subnormal number is
 * one: strtod reports its loss of precision as ERANGE, and only a decimal
 * that rounds to zero or to infinity is refused, with a message that says
 * which.  Returns NULL, or what is wrong. */
static const char *parse_positive(const char *text, double *out) {
    char *end = NULL;
    double value;
    errno = 0;
    value = strtod(text, &end);
    while (end != text && isspace((unsigned char)*end)) {
        ++end;
    }
    if (end == text || *end != '\0') {
        return "not a number";
    }
    if (value == 0.0 && errno == ERANGE) {
        return "rounds to zero in binary64 (the least positive number is 4.9e-324)";
    }
    if (value > DBL_MAX && errno == ERANGE) {
        return "rounds to infinity in binary64 (the largest number is 1.8e308)";
    }
    if (!(value > 0.0 && value <= DBL_MAX)) {
        return "not a positive finite number";
    }
    *out = value;
    return NULL;
}

/* Writes v with the fewest significant digits (at most 17) that read back
 * as the same binary64 number, so that 1e-20 shows as 1e-20. */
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

static int fail(const char *what, const char *arg) {
    if (arg != NULL) {
        fprintf(stderr, "gumbel2_table: %s '%s'; %s\n", what, arg, usage);
    } else {
        fprintf(stderr, "gumbel2_table: %s; %s\n", what, usage);
    }
    return 2;
}

/* The grid is log-spaced in the exponent |t| = b / x^a, from 10^2.5 (P
 * tiny) to 10^-22 (Q tiny): x = b^(1/a) * 10^(-k/(2a)) is then log-spaced
 * too, and for a = b = 1 it is exactly a power of ten where one exists. */
enum { kFirst = 5, kLast = -44, kRows = kFirst - kLast + 1 };

static double grid_point(double a, double b, int k) {
    return pow(b, 1.0 / a) * pow(10.0, -0.5 * k / a);
}

int main(int argc, char **argv) {
    double a = 1.0;
    double b = 1.0;
    double x[kRows];
    int rows = 0;
    int outside = 0;
    int repeated = 0;
    int i;
    int k;

    for (i = 1; i < argc; i += 2) {
        double *target;
        if (strcmp(argv[i], "-a") == 0) {
            target = &a;
        } else if (strcmp(argv[i], "-b") == 0) {
            target = &b;
        } else if (strcmp(argv[i], "-h") == 0 || strcmp(argv[i], "--help") == 0) {
            printf("%s\n\n%s", usage, help);
            return 0;
        } else {
            return fail("unknown argument", argv[i]);
        }
        if (i + 1 >= argc) {
            return fail("missing number after", argv[i]);
        }
        {
            const char *wrong = parse_positive(argv[i + 1], target);
            if (wrong != NULL) {
                fprintf(stderr, "gumbel2_table: %s %s: %s; %s\n", argv[i], argv[i + 1], wrong, usage);
                return 2;
            }
        }
    }

    /* With extreme a or b some points of the grid fall outside binary64's
     * range, or neighbouring points round to the same x; say so rather
     * than print fewer or repeated rows without a word. */
    for (k = kFirst; k >= kLast; --k) {
        const double xk = grid_point(a, b, k);
        if (!(xk > 0.0 && xk <= DBL_MAX)) {
            ++outside;
        } else if (rows > 0 && xk == x[rows - 1]) {
            ++repeated;
        } else {
            x[rows++] = xk;
        }
    }

    {
        char cells[2][32];
        printf("type-2 Gumbel distribution, a = %s, b = %s\n", shortest(a, cells[0], sizeof cells[0]),
               shortest(b, cells[1], sizeof cells[1]));
    }
    if (outside > 0) {
        printf("note: %d of the %d points of the grid need an x outside binary64's range and are left out\n", outside,
               (int)kRows);
    }
    if (repeated > 0) {
        printf("note: %d points of the grid round to the same x as their neighbour and are shown once\n", repeated);
    }
    if (rows == 0) {
        printf("no point of the grid is a binary64 number for these a and b\n");
        return 0;
    }
    printf("%-23s  %-23s  %-23s  %s\n", "x", "P(x)", "Q(x)", "1 - P(x)");
    for (i = 0; i < rows; ++i) {
        char cells[4][32];
        const double p = vorn_cdf_gumbel2_P(x[i], a, b);
        printf("%-23s  %-23s  %-23s  %s\n", shortest(x[i], cells[3], sizeof cells[3]),
               shortest(p, cells[0], sizeof cells[0]),
               shortest(vorn_cdf_gumbel2_Q(x[i], a, b), cells[1], sizeof cells[1]),
               shortest(1.0 - p, cells[2], sizeof cells[2]));
    }
    return 0;
}
