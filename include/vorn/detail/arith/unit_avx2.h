// AVX2 with FMA: four lanes.  Compiled inside the target region of
// units.h; the product error is the fused multiply-add's, which is
// Dekker's exactly.
#ifndef VORN_DETAIL_ARITH_UNIT_AVX2_H
#define VORN_DETAIL_ARITH_UNIT_AVX2_H

#include <immintrin.h>

#include <cstdint>

#include "inline.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {
namespace avx2 {

using F = __m256d;
using U = __m256i;
using M = __m256d;
inline constexpr int kLanes = 4;

VORN_INLINE F barrier(F v) noexcept {
    __asm__("" : "+x"(v));
    return v;
}

VORN_INLINE F set(double v) noexcept {
    return _mm256_set1_pd(v);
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
    return _mm256_xor_pd(a, _mm256_set1_pd(-0.0));
}
VORN_INLINE F abs(F a) noexcept {
    return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a);
}

VORN_INLINE U bits(F v) noexcept {
    return _mm256_castpd_si256(v);
}
VORN_INLINE F from_bits(U u) noexcept {
    return _mm256_castsi256_pd(u);
}

VORN_INLINE M lt(F a, F b) noexcept {
    return _mm256_cmp_pd(a, b, _CMP_LT_OQ);
}
VORN_INLINE M le(F a, F b) noexcept {
    return _mm256_cmp_pd(a, b, _CMP_LE_OQ);
}
VORN_INLINE M gt(F a, F b) noexcept {
    return _mm256_cmp_pd(a, b, _CMP_GT_OQ);
}
VORN_INLINE M ge(F a, F b) noexcept {
    return _mm256_cmp_pd(a, b, _CMP_GE_OQ);
}
VORN_INLINE M eq(F a, F b) noexcept {
    return _mm256_cmp_pd(a, b, _CMP_EQ_OQ);
}
VORN_INLINE M m_and(M a, M b) noexcept {
    return _mm256_and_pd(a, b);
}
VORN_INLINE M m_or(M a, M b) noexcept {
    return _mm256_or_pd(a, b);
}
VORN_INLINE M m_not(M a) noexcept {
    return _mm256_xor_pd(a, _mm256_castsi256_pd(_mm256_set1_epi32(-1)));
}
VORN_INLINE bool any(M m) noexcept {
    return _mm256_movemask_pd(m) != 0;
}
VORN_INLINE F select(M m, F a, F b) noexcept {
    return _mm256_blendv_pd(b, a, m);
}

VORN_INLINE U u_set(std::uint64_t v) noexcept {
    return _mm256_set1_epi64x(static_cast<long long>(v));
}
VORN_INLINE U u_add(U a, U b) noexcept {
    return _mm256_add_epi64(a, b);
}
VORN_INLINE U u_sub(U a, U b) noexcept {
    return _mm256_sub_epi64(a, b);
}
VORN_INLINE U u_and(U a, U b) noexcept {
    return _mm256_and_si256(a, b);
}
VORN_INLINE U u_or(U a, U b) noexcept {
    return _mm256_or_si256(a, b);
}
template <int k>
VORN_INLINE U shl(U a) noexcept {
    return _mm256_slli_epi64(a, k);
}
template <int k>
VORN_INLINE U shr(U a) noexcept {
    return _mm256_srli_epi64(a, k);
}

VORN_INLINE F gather(const double* base, U index) noexcept {
    return _mm256_i64gather_pd(base, index, 8);
}

VORN_INLINE F load(const double* p) noexcept {
    return _mm256_loadu_pd(p);
}
VORN_INLINE void store(double* p, F v) noexcept {
    _mm256_storeu_pd(p, v);
}

VORN_INLINE F product_error(F a, F b, F p) noexcept {
    return _mm256_fmsub_pd(a, b, p);
}

}  // namespace avx2
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_ARITH_UNIT_AVX2_H
