// Binary64 arithmetic as IEEE 754 defines it, whatever the compiler, the
// target's evaluation format or the caller's build options: the part every
// floating-point unit shares, and the choice of the unit.
//
// A unit's file (fpu_sse2.h, fpu_x87.h, fpu_aarch64.h, fpu_generic.h)
// gives, in vorn::fp:
//
//   value                 how the formula carries a binary64 value that it
//                         has not computed itself, an argument or a power;
//   value_of(d), bits_of(v), double_of(v)
//                         a double as a value, a value's bits, a value as a
//                         double for arithmetic;
//   pin(d)                hands d on as a binary64 value produced at this
//                         point of the program, unknown to the optimiser;
//   is_zero(x)            x == 0.0 (either sign), on the bits;
//   power(x, a)           pow(x, a), rounded to binary64;
//   negate(d)             -d;
//   negated_quotient(n, d)  (-n) / d: the sign flipped first, then one
//                         binary64 division rounded once in the current mode;
//   Binary64              a scope in which the compiler's own arithmetic
//                         rounds as binary64 does (the x87 needs one);
//   exp, expm1, log, log1p, exp2, log2, pow
//                         the math library's, called from such a scope;
//   Held, hold(), raised(h), release(h, flags)
//                         the status saved with its flags cleared and every
//                         trap masked; the flags raised since; the saved
//                         status put back with flags added, setting them
//                         without raising them (so without a trap);
//   raise(flags)          the flags set, without raising them either;
//   direction()           the rounding direction: 0 to nearest, 1 upward,
//                         2 downward, 3 toward zero;
//   value_from_bits(b)    a value from its bits.
//
// They build on bits.h.  The static_asserts below check that a unit gives
// each of these with its type.
//
// The comparison and the division are not written as C++ floating-point
// operations, so no floating-point licence of the compiler's (no NaNs, no
// signed zeros, reciprocals) can reach them, announced or not.
//
// A new target is a new unit file and a line below.
#ifndef VORN_DETAIL_FORMULA_BINARY64_H
#define VORN_DETAIL_FORMULA_BINARY64_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "bits.h"

#if !defined(__GNUC__)
#  error "vorn is built with GCC or Clang: its floating-point code is GNU C++ (inline asm, attributes)"
#endif

// Value-changing floating-point modes that the compiler announces.  GCC
// announces each of its flags; Clang announces -ffast-math, -Ofast,
// -ffp-model=fast and -ffinite-math-only.  Clang's other licences define no
// macro, and find nothing here to work on.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) ||             \
    defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__) || defined(__NO_SIGNED_ZEROS__) || \
    defined(__NO_TRAPPING_MATH__)
#  error "vorn needs IEEE 754 semantics: build it without -ffast-math, -Ofast or value-changing FP flags"
#endif

// One floating-point unit for binary64: SSE2 on x86-64, where every
// processor has it, and SSE2 or the x87 alone on i386.  GCC's -mfpmath=387
// for x86-64 and -mfpmath=both move doubles through x87 registers where no
// code of vorn's expects it, and are refused.
#if defined(__x86_64__) && !defined(__SSE2_MATH__)
#  error "vorn computes with SSE2 on x86-64: build it without -mfpmath=387"
#endif
#if (defined(__i386__) || defined(__x86_64__)) && defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ < 0
#  error "vorn computes with one floating-point unit: build it without -mfpmath=both"
#endif

// VORN_FP_X87 tells code outside fp/ whether values are carried as bits.
//
// Whatever computes on a unit (the unit itself, the formula's steps, their
// blocks) lives in an inline namespace named after the unit, VORN_FP_UNIT:
// callers name vorn::gumbel2::P and so on as ever, every function is an
// ordinary inline one (a caller's inline function or class may use them),
// and a program that builds a second unit beside the native one (the tests
// build the generic unit) keeps the two apart by their symbols.  The C
// library's own source defines VORN_FP_INTERNAL_LINKAGE: there the namespace
// is an unnamed one, so that no symbol of it reaches the archive or the
// shared object beside the two exported functions.
#if defined(VORN_FP_INTERNAL_LINKAGE)
#  define VORN_FP_UNIT
#else
#  define VORN_FP_UNIT VORN_FP_UNIT_NAME
#endif
#if defined(VORN_FP_UNIT_GENERIC)
#  define VORN_FP_X87 0
#  define VORN_FP_UNIT_NAME unit_generic
#  include "fpu_generic.h"
#elif defined(__i386__) && !defined(__SSE2_MATH__)
#  define VORN_FP_X87 1
#  define VORN_FP_UNIT_NAME unit_x87
#  include "fpu_x87.h"
#elif defined(__SSE2_MATH__)
#  define VORN_FP_X87 0
#  define VORN_FP_UNIT_NAME unit_sse2
#  include "fpu_sse2.h"
#elif defined(__aarch64__)
#  define VORN_FP_X87 0
#  define VORN_FP_UNIT_NAME unit_aarch64
#  include "fpu_aarch64.h"
#else
#  define VORN_FP_X87 0
#  define VORN_FP_UNIT_NAME unit_generic
#  include "fpu_generic.h"
#endif

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace fp {
inline namespace VORN_FP_UNIT {

// What every unit provides, with these types.
static_assert(std::is_same_v<decltype(value_of(0.0)), value>);
static_assert(std::is_same_v<decltype(value_from_bits(std::uint64_t{})), value>);
static_assert(std::is_same_v<decltype(bits_of(value_of(0.0))), std::uint64_t>);
static_assert(std::is_same_v<decltype(double_of(value_of(0.0))), double>);
static_assert(std::is_same_v<decltype(pin(0.0)), double>);
static_assert(std::is_same_v<decltype(is_zero(value_of(0.0))), bool>);
static_assert(std::is_same_v<decltype(power(value_of(0.0), value_of(0.0))), value>);
static_assert(std::is_same_v<decltype(negate(0.0)), double>);
static_assert(std::is_same_v<decltype(negated_quotient(value_of(0.0), value_of(0.0))), double>);
static_assert(std::is_default_constructible_v<Binary64>);
static_assert(std::is_same_v<decltype(exp(0.0)), double> && std::is_same_v<decltype(expm1(0.0)), double> &&
              std::is_same_v<decltype(log(0.0)), double> && std::is_same_v<decltype(log1p(0.0)), double> &&
              std::is_same_v<decltype(exp2(0.0)), double> && std::is_same_v<decltype(log2(0.0)), double> &&
              std::is_same_v<decltype(pow(0.0, 0.0)), double>);
static_assert(std::is_same_v<decltype(hold()), Held>);
static_assert(std::is_same_v<decltype(raised(std::declval<const Held&>())), int>);
static_assert(std::is_same_v<decltype(release(std::declval<const Held&>(), 0)), void>);
static_assert(std::is_same_v<decltype(raise(0)), void>);
static_assert(std::is_same_v<decltype(direction()), int>);

// A value read from memory, any alignment.
inline value load(const char* p) noexcept {
    std::uint64_t bits;
    std::memcpy(&bits, p, sizeof bits);
    return value_from_bits(bits);
}

inline void store(char* p, double v) noexcept {
    std::memcpy(p, &v, sizeof v);
}

}  // namespace VORN_FP_UNIT
}  // namespace fp
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_BINARY64_H
