// SSE2: two lanes, on every x86-64 processor (and i386 built with SSE2).
// The same operations as the scalar unit, lane by lane, with the same
// roundings; masks are all-ones lanes.
#ifndef VORN_DETAIL_ARITH_UNIT_SSE2_H
#define VORN_DETAIL_ARITH_UNIT_SSE2_H

#include <emmintrin.h>

#include <cstdint>

#include "inline.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {
namespace sse2 {

using F = __m128d;
using U = __m128i;
using M = __m128d;
inline constexpr int kLanes = 2;

VORN_INLINE F barrier(F v) noexcept {
    __asm__("" : "+x"(v));
    return v;
}

VORN_INLINE F set(double v) noexcept {
    return _mm_set1_pd(v);
}
// The four operations as the vector types' own operators, compiled here
// (inside the headers' IEEE region), not as the intrinsics, which are the
// same operators compiled with the caller's flags where the caller's file
// includes the intrinsics' header first.
VORN_INLINE F add(F a, F b) noexcept {
    return a + b;
}
VORN_INLINE F sub(F a, F b) noexcept {
    return a - b;
}
VORN_INLINE F mul(F a, F b) noexcept {
    return barrier(a * b);
}
VORN_INLINE F div(F a, F b) noexcept {
    return a / b;
}
VORN_INLINE F neg(F a) noexcept {
    return _mm_xor_pd(a, _mm_set1_pd(-0.0));
}
VORN_INLINE F abs(F a) noexcept {
    return _mm_andnot_pd(_mm_set1_pd(-0.0), a);
}

VORN_INLINE U bits(F v) noexcept {
    return _mm_castpd_si128(v);
}
VORN_INLINE F from_bits(U u) noexcept {
    return _mm_castsi128_pd(u);
}

VORN_INLINE M lt(F a, F b) noexcept {
    return _mm_cmplt_pd(a, b);
}
VORN_INLINE M le(F a, F b) noexcept {
    return _mm_cmple_pd(a, b);
}
VORN_INLINE M gt(F a, F b) noexcept {
    return _mm_cmpgt_pd(a, b);
}
VORN_INLINE M ge(F a, F b) noexcept {
    return _mm_cmpge_pd(a, b);
}
VORN_INLINE M eq(F a, F b) noexcept {
    return _mm_cmpeq_pd(a, b);
}
VORN_INLINE M m_and(M a, M b) noexcept {
    return _mm_and_pd(a, b);
}
VORN_INLINE M m_or(M a, M b) noexcept {
    return _mm_or_pd(a, b);
}
VORN_INLINE M m_not(M a) noexcept {
    return _mm_xor_pd(a, _mm_castsi128_pd(_mm_set1_epi32(-1)));
}
VORN_INLINE bool any(M m) noexcept {
    return _mm_movemask_pd(m) != 0;
}
VORN_INLINE F select(M m, F a, F b) noexcept {
    return _mm_or_pd(_mm_and_pd(m, a), _mm_andnot_pd(m, b));
}

VORN_INLINE U u_set(std::uint64_t v) noexcept {
    return _mm_set1_epi64x(static_cast<long long>(v));
}
VORN_INLINE U u_add(U a, U b) noexcept {
    return _mm_add_epi64(a, b);
}
VORN_INLINE U u_sub(U a, U b) noexcept {
    return _mm_sub_epi64(a, b);
}
VORN_INLINE U u_and(U a, U b) noexcept {
    return _mm_and_si128(a, b);
}
VORN_INLINE U u_or(U a, U b) noexcept {
    return _mm_or_si128(a, b);
}
template <int k>
VORN_INLINE U shl(U a) noexcept {
    return _mm_slli_epi64(a, k);
}
template <int k>
VORN_INLINE U shr(U a) noexcept {
    return _mm_srli_epi64(a, k);
}

VORN_INLINE F gather(const double* base, U index) noexcept {
    // (The indices are small: their low halves, which i386 can move too.)
    const auto lo = static_cast<std::uint32_t>(_mm_cvtsi128_si32(index));
    const auto hi = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(index, index)));
    return _mm_set_pd(base[hi], base[lo]);
}

VORN_INLINE F load(const double* p) noexcept {
    return _mm_loadu_pd(p);
}
VORN_INLINE void store(double* p, F v) noexcept {
    _mm_storeu_pd(p, v);
}

// Dekker's product error, as the scalar unit's without a fused
// multiply-add.
VORN_INLINE F product_error(F a, F b, F p) noexcept {
    const F split = _mm_set1_pd(134217729.0);
    const F ta = mul(split, a);
    const F ah = sub(ta, sub(ta, a));
    const F al = sub(a, ah);
    const F tb = mul(split, b);
    const F bh = sub(tb, sub(tb, b));
    const F bl = sub(b, bh);
    return add(add(add(sub(mul(ah, bh), p), mul(ah, bl)), mul(al, bh)), mul(al, bl));
}

}  // namespace sse2
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_ARITH_UNIT_SSE2_H
