// Any target whose doubles are evaluated as binary64 (FLT_EVAL_METHOD 0):
// the arithmetic is the compiler's, between opaque values, and the status
// goes through <fenv.h>.  The tests build it on x86-64 too (with
// VORN_FP_UNIT_GENERIC), so that it runs in CI beside the unit of the target.
#ifndef VORN_DETAIL_FORMULA_FPU_GENERIC_H
#define VORN_DETAIL_FORMULA_FPU_GENERIC_H

#include <cfenv>

#include "bits.h"
#include "double_value.h"

#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#  error "vorn's generic floating-point unit needs binary64 evaluated in binary64 (FLT_EVAL_METHOD 0)"
#endif

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace fp {
inline namespace VORN_FP_UNIT {

inline double pin(double v) noexcept {
    __asm__ __volatile__("" : "+m"(v) : : "memory");
    return v;
}

inline bool is_zero(value x) noexcept {
    return (fp::bits_of(x) << 1) == 0;
}

// The division is the compiler's, between opaque values.
inline double negated_quotient(value n, value d) noexcept {
    return pin(pin(negate(pin(n))) / pin(d));
}

inline int flags_of_fenv(int e) noexcept {
    return ((e & FE_INVALID) ? kInvalid : 0) | ((e & FE_DIVBYZERO) ? kDivideByZero : 0) |
           ((e & FE_OVERFLOW) ? kOverflow : 0) | ((e & FE_UNDERFLOW) ? kUnderflow : 0) |
           ((e & FE_INEXACT) ? kInexact : 0);
}

inline int fenv_of_flags(int flags) noexcept {
    return ((flags & kInvalid) ? FE_INVALID : 0) | ((flags & kDivideByZero) ? FE_DIVBYZERO : 0) |
           ((flags & kOverflow) ? FE_OVERFLOW : 0) | ((flags & kUnderflow) ? FE_UNDERFLOW : 0) |
           ((flags & kInexact) ? FE_INEXACT : 0);
}

// feholdexcept saves the environment, clears the flags and stops every
// trap; fesetenv puts it back.  The flags to add are captured while they
// are raised and set again with fesetexceptflag, which raises nothing.
struct Held {
    std::fenv_t env;
};

inline Held hold() noexcept {
    Held h;
    std::feholdexcept(&h.env);
    return h;
}

inline int raised(const Held&) noexcept {
    return flags_of_fenv(std::fetestexcept(FE_ALL_EXCEPT));
}

// The rounding direction: 0 to nearest, 1 upward, 2 downward, 3 toward zero.
inline int direction() noexcept {
    const int r = std::fegetround();
    return r == FE_UPWARD ? 1 : (r == FE_DOWNWARD ? 2 : (r == FE_TOWARDZERO ? 3 : 0));
}

inline void release(const Held& h, int flags) noexcept {
    const int add = fenv_of_flags(flags);
    std::fexcept_t captured;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (add != 0) {
        std::feraiseexcept(add);  // traps are stopped until fesetenv
        std::fegetexceptflag(&captured, add);
    }
    std::fesetenv(&h.env);
    if (add != 0) {
        std::fesetexceptflag(&captured, add);
    }
}

// The flags set without raising them, so without a trap, as on every unit:
// the status held and released with them.  Cheap where they are set already.
inline void raise(int flags) noexcept {
    const int add = fenv_of_flags(flags);
    if (add != 0 && std::fetestexcept(add) != add) {
        release(hold(), flags);
    }
}

}  // namespace VORN_FP_UNIT
}  // namespace fp
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_FPU_GENERIC_H
