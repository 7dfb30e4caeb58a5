/*
 * Definitions of pow, exp and expm1 that count their calls and forward to
 * the math library's own.  Defined in the test executable, they take
 * precedence over libm's for every caller in the process: the library's
 * object code when it is linked statically, and its PLT entries when it is a
 * shared object.  The real functions are looked up before main, so that a
 * counted call does nothing but count and forward: errno and the exception
 * flags are those of the real function.
 */
#define _GNU_SOURCE
#include "math_call_counter.h"

#include <dlfcn.h>
#include <math.h>
#include <stddef.h>

struct vorn_math_calls vorn_math_calls;

typedef double (*binary_fn)(double, double);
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

double pow(double x, double y) {
    ++vorn_math_calls.pow;
    return real_pow(x, y);
}

double exp(double x) {
    ++vorn_math_calls.exp;
    return real_exp(x);
}

double expm1(double x) {
    ++vorn_math_calls.expm1;
    return real_expm1(x);
}
