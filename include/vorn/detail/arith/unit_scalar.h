// The scalar unit: one lane, a double.  It is the unit of every scalar call
// and of the targets without vectors (the x87), and the reference the
// vector units agree with bit for bit: every operation is a correctly
// rounded binary64 operation, and a product's error is found exactly, with
// a fused multiply-add where the target has one and by Dekker's splitting
// where it has not, which give the same error.
#ifndef VORN_DETAIL_ARITH_UNIT_SCALAR_H
#define VORN_DETAIL_ARITH_UNIT_SCALAR_H

#include <cstdint>
#include <cstring>

#include "inline.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {
namespace scalar {

using F = double;
using U = std::uint64_t;
using M = bool;
inline constexpr int kLanes = 1;

// A product handed on as it was rounded: no compiler may fuse it with the
// addition that follows (a contraction rounds once where the algorithms
// here need two roundings).  Only targets with a fused multiply-add can
// contract; the others need no barrier.
VORN_INLINE F barrier(F v) noexcept {
#if defined(__x86_64__) || (defined(__i386__) && defined(__SSE2_MATH__))
    __asm__("" : "+x"(v));
#elif defined(__aarch64__)
    __asm__("" : "+w"(v));
#elif defined(__i386__)
    // The x87 has no fused multiply-add.
#else
    __asm__("" : "+m"(v));
#endif
    return v;
}

// An operation's result as binary64 gives it.  The x87 rounds the
// significand to 53 bits (the environment sets that up) but keeps the
// 80-bit format's exponent range in its registers: stored, the result
// becomes the double, an infinity where it overflows.
VORN_INLINE F binary64(F v) noexcept {
#if defined(__i386__) && !defined(__SSE2_MATH__)
    __asm__("" : "+m"(v));
#endif
    return v;
}

VORN_INLINE F set(double v) noexcept {
    return v;
}
VORN_INLINE F add(F a, F b) noexcept {
    return binary64(a + b);
}
VORN_INLINE F sub(F a, F b) noexcept {
    return binary64(a - b);
}
VORN_INLINE F mul(F a, F b) noexcept {
    return binary64(barrier(a * b));
}
VORN_INLINE F div(F a, F b) noexcept {
    return binary64(a / b);
}
VORN_INLINE F neg(F a) noexcept {
    return -a;
}

VORN_INLINE U bits(F v) noexcept {
    U u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}
VORN_INLINE F from_bits(U u) noexcept {
    F v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}
VORN_INLINE F abs(F v) noexcept {
    return from_bits(bits(v) & ~(U{1} << 63));
}

VORN_INLINE M lt(F a, F b) noexcept {
    return a < b;
}
VORN_INLINE M le(F a, F b) noexcept {
    return a <= b;
}
VORN_INLINE M gt(F a, F b) noexcept {
    return a > b;
}
VORN_INLINE M ge(F a, F b) noexcept {
    return a >= b;
}
VORN_INLINE M eq(F a, F b) noexcept {
    return a == b;
}
VORN_INLINE M m_and(M a, M b) noexcept {
    return a && b;
}
VORN_INLINE M m_or(M a, M b) noexcept {
    return a || b;
}
VORN_INLINE M m_not(M a) noexcept {
    return !a;
}
VORN_INLINE bool any(M m) noexcept {
    return m;
}
VORN_INLINE F select(M m, F a, F b) noexcept {
    return m ? a : b;
}

VORN_INLINE U u_set(std::uint64_t v) noexcept {
    return v;
}
VORN_INLINE U u_add(U a, U b) noexcept {
    return a + b;
}
VORN_INLINE U u_sub(U a, U b) noexcept {
    return a - b;
}
VORN_INLINE U u_and(U a, U b) noexcept {
    return a & b;
}
VORN_INLINE U u_or(U a, U b) noexcept {
    return a | b;
}
template <int k>
VORN_INLINE U shl(U a) noexcept {
    return a << k;
}
template <int k>
VORN_INLINE U shr(U a) noexcept {
    return a >> k;
}

// base[index], index in doubles.
VORN_INLINE F gather(const double* base, U index) noexcept {
    return base[index];
}

VORN_INLINE F load(const double* p) noexcept {
    return *p;
}
VORN_INLINE void store(double* p, F v) noexcept {
    *p = v;
}

// The exact error e = a b - p of the rounded product p = a b, for |a|, |b|
// below 2^995 and a product not below 2^-969 (where the product's error is
// not a double, both ways could give different bits, and callers flush it).
VORN_INLINE F product_error(F a, F b, F p) noexcept {
#if defined(__FMA__) || defined(__aarch64__)
    return __builtin_fma(a, b, -p);
#else
    constexpr double kSplit = 134217729.0;  // 2^27 + 1
    const F ta = mul(kSplit, a);
    const F ah = sub(ta, sub(ta, a));
    const F al = sub(a, ah);
    const F tb = mul(kSplit, b);
    const F bh = sub(tb, sub(tb, b));
    const F bl = sub(b, bh);
    return add(add(add(sub(mul(ah, bh), p), mul(ah, bl)), mul(al, bh)), mul(al, bl));
#endif
}

}  // namespace scalar
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_ARITH_UNIT_SCALAR_H
