/*
 * Definitions of pow, exp and expm1 that count their calls and forward to
 * the math library's own.  Defined in the test executable, they take
 * precedence over libm's for every caller in the process: the library's
 * object code when it is linked statically, and its PLT entries when it is a
 * shared object.  The real functions are looked up before main, so that a
 * counted call does nothing but count and forward: errno and the exception
 * flags are those of the real function.
 *
 * pow also keeps the bits of its arguments.  For x87 code it takes them as
 * integers (the i386 calling convention passes a double and a 64-bit
 * integer alike): a double parameter would be copied through the x87
 * stack, which quiets a signalling NaN on the way.
 */
#define _GNU_SOURCE
#include "math_call_counter.h"

#include <dlfcn.h>
#include <stddef.h>
#include <string.h>

struct vorn_math_calls vorn_math_calls;

#if defined(__i386__) && !defined(__SSE2_MATH__)
typedef uint64_t pow_argument;
#else
typedef double pow_argument;
#endif

typedef double (*binary_fn)(pow_argument, pow_argument);
typedef double (*unary_fn)(double);

static binary_fn real_pow;
static unary_fn real_exp;
static unary_fn real_expm1;

__attribute__((constructor)) static void resolve_math_functions(void) {
    /* Converting void * to a function pointer is how dlsym is used. */
    *(void **)&real_pow = dlsym(RTLD_NEXT, "pow");
    *(void **)&real_exp = dlsym(RTLD_NEXT, "exp");
    *(void **)&real_expm1 = dlsym(RTLD_NEXT, "expm1");
}

int vorn_math_calls_active(void) {
    return real_pow != NULL && real_exp != NULL && real_expm1 != NULL;
}

/* The math functions under their own names, declared here rather than
 * through <math.h>, whose pow has double parameters. */
double counting_pow(pow_argument x, pow_argument a) __asm__("pow");
double counting_exp(double x) __asm__("exp");
double counting_expm1(double x) __asm__("expm1");

double counting_pow(pow_argument x, pow_argument a) {
    ++vorn_math_calls.pow;
    memcpy(&vorn_math_calls.pow_x, &x, sizeof x);
    memcpy(&vorn_math_calls.pow_a, &a, sizeof a);
    return real_pow(x, a);
}

double counting_exp(double x) {
    ++vorn_math_calls.exp;
    return real_exp(x);
}

double counting_expm1(double x) {
    ++vorn_math_calls.expm1;
    return real_expm1(x);
}
