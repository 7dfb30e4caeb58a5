/* Counts the calls that reach pow, exp and expm1 in this process, and keeps
 * the bits of the last arguments pow received. */
#ifndef VORN_TESTS_MATH_CALL_COUNTER_H
#define VORN_TESTS_MATH_CALL_COUNTER_H

#include <stdint.h>

#if defined(__cplusplus)
extern "C" {
#endif

struct vorn_math_calls {
    long pow;
    long exp;
    long expm1;
    uint64_t pow_x; /* the bits of pow's arguments in its last call */
    uint64_t pow_a;
};

/* Calls counted since the last reset.  Not thread-safe: single-threaded tests only. */
extern struct vorn_math_calls vorn_math_calls;

/* True when the counting definitions are the ones the process resolved. */
int vorn_math_calls_active(void);

#if defined(__cplusplus)
}
#endif

#endif
