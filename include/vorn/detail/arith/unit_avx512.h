// AVX-512 (F): eight lanes, masks in mask registers.  Compiled inside the
// target region of units.h.
#ifndef VORN_DETAIL_ARITH_UNIT_AVX512_H
#define VORN_DETAIL_ARITH_UNIT_AVX512_H

#include <immintrin.h>

#include <cstdint>

#include "inline.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {
namespace avx512 {

using F = __m512d;
using U = __m512i;
using M = __mmask8;
inline constexpr int kLanes = 8;

VORN_INLINE F barrier(F v) noexcept {
    __asm__("" : "+v"(v));
    return v;
}

VORN_INLINE F set(double v) noexcept {
    return _mm512_set1_pd(v);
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
VORN_INLINE U bits(F v) noexcept {
    return _mm512_castpd_si512(v);
}
VORN_INLINE F from_bits(U u) noexcept {
    return _mm512_castsi512_pd(u);
}
VORN_INLINE F neg(F a) noexcept {
    return from_bits(_mm512_xor_si512(bits(a), _mm512_set1_epi64(static_cast<long long>(0x8000000000000000ULL))));
}
VORN_INLINE F abs(F a) noexcept {
    return from_bits(_mm512_and_si512(bits(a), _mm512_set1_epi64(0x7fffffffffffffffLL)));
}

VORN_INLINE M lt(F a, F b) noexcept {
    return _mm512_cmp_pd_mask(a, b, _CMP_LT_OQ);
}
VORN_INLINE M le(F a, F b) noexcept {
    return _mm512_cmp_pd_mask(a, b, _CMP_LE_OQ);
}
VORN_INLINE M gt(F a, F b) noexcept {
    return _mm512_cmp_pd_mask(a, b, _CMP_GT_OQ);
}
VORN_INLINE M ge(F a, F b) noexcept {
    return _mm512_cmp_pd_mask(a, b, _CMP_GE_OQ);
}
VORN_INLINE M eq(F a, F b) noexcept {
    return _mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ);
}
VORN_INLINE M m_and(M a, M b) noexcept {
    return static_cast<M>(a & b);
}
VORN_INLINE M m_or(M a, M b) noexcept {
    return static_cast<M>(a | b);
}
VORN_INLINE M m_not(M a) noexcept {
    return static_cast<M>(~a);
}
VORN_INLINE bool any(M m) noexcept {
    return m != 0;
}
VORN_INLINE F select(M m, F a, F b) noexcept {
    return _mm512_mask_blend_pd(m, b, a);
}

VORN_INLINE U u_set(std::uint64_t v) noexcept {
    return _mm512_set1_epi64(static_cast<long long>(v));
}
VORN_INLINE U u_add(U a, U b) noexcept {
    return _mm512_add_epi64(a, b);
}
VORN_INLINE U u_sub(U a, U b) noexcept {
    return _mm512_sub_epi64(a, b);
}
VORN_INLINE U u_and(U a, U b) noexcept {
    return _mm512_and_si512(a, b);
}
VORN_INLINE U u_or(U a, U b) noexcept {
    return _mm512_or_si512(a, b);
}
template <int k>
VORN_INLINE U shl(U a) noexcept {
    return _mm512_slli_epi64(a, k);
}
template <int k>
VORN_INLINE U shr(U a) noexcept {
    return _mm512_srli_epi64(a, k);
}

// Unoptimised, GCC 12 expands the intrinsic as a macro that converts its
// all-lanes mask to the builtin's char, which -Wsign-conversion reports.
#if defined(__GNUC__) && !defined(__clang__)
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wsign-conversion"
#endif
VORN_INLINE F gather(const double* base, U index) noexcept {
    return _mm512_i64gather_pd(index, base, 8);
}
#if defined(__GNUC__) && !defined(__clang__)
#  pragma GCC diagnostic pop
#endif

VORN_INLINE F load(const double* p) noexcept {
    return _mm512_loadu_pd(p);
}
VORN_INLINE void store(double* p, F v) noexcept {
    _mm512_storeu_pd(p, v);
}

VORN_INLINE F product_error(F a, F b, F p) noexcept {
    return _mm512_fmsub_pd(a, b, p);
}

}  // namespace avx512
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_ARITH_UNIT_AVX512_H
