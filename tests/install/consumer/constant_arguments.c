/*
 * P and Q at one point that the compiler knows (X, A and B are defined on
 * the command line), each between two switches of the rounding mode, printed
 * as bit patterns.  With a single call site of each function, LTO clones it
 * for these constants; built against every form of the installed library,
 * with and without the caller's LTO and -frounding-math, the program must
 * print the same lines: the values are what pow, the division and exp or
 * expm1 give at run time in the current mode, not what the compiler folded in
 * round to nearest or moved to the other side of fesetround.
 */
#include <fenv.h>
#include <stdio.h>
#include <string.h>
#include <vorn/cdf/gumbel2.h>

static unsigned long long bits(double v) {
    unsigned long long u;
    memcpy(&u, &v, sizeof u);
    return u;
}

int main(void) {
    const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    int i;
    for (i = 0; i < 4; ++i) {
        double p, q;
        fesetround(modes[i]);
        p = vorn_cdf_gumbel2_P(X, A, B);
        q = vorn_cdf_gumbel2_Q(X, A, B);
        fesetround(FE_TONEAREST);
        printf("P(%g, %g, %g) mode %d: %016llx  Q: %016llx\n", X, A, B, i, bits(p), bits(q));
    }
    return 0;
}
