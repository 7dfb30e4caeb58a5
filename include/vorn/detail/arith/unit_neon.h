// NEON (AArch64 Advanced SIMD): two lanes, on every AArch64 processor; the
// product error is the fused multiply-add's.
#ifndef VORN_DETAIL_ARITH_UNIT_NEON_H
#define VORN_DETAIL_ARITH_UNIT_NEON_H

#include <arm_neon.h>

#include <cstdint>

#include "inline.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {
namespace neon {

using F = float64x2_t;
using U = uint64x2_t;
using M = uint64x2_t;
inline constexpr int kLanes = 2;

VORN_INLINE F barrier(F v) noexcept {
    __asm__("" : "+w"(v));
    return v;
}

VORN_INLINE F set(double v) noexcept {
    return vdupq_n_f64(v);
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
    return vnegq_f64(a);
}
VORN_INLINE F abs(F a) noexcept {
    return vabsq_f64(a);
}

VORN_INLINE U bits(F v) noexcept {
    return vreinterpretq_u64_f64(v);
}
VORN_INLINE F from_bits(U u) noexcept {
    return vreinterpretq_f64_u64(u);
}

VORN_INLINE M lt(F a, F b) noexcept {
    return vcltq_f64(a, b);
}
VORN_INLINE M le(F a, F b) noexcept {
    return vcleq_f64(a, b);
}
VORN_INLINE M gt(F a, F b) noexcept {
    return vcgtq_f64(a, b);
}
VORN_INLINE M ge(F a, F b) noexcept {
    return vcgeq_f64(a, b);
}
VORN_INLINE M eq(F a, F b) noexcept {
    return vceqq_f64(a, b);
}
VORN_INLINE M m_and(M a, M b) noexcept {
    return vandq_u64(a, b);
}
VORN_INLINE M m_or(M a, M b) noexcept {
    return vorrq_u64(a, b);
}
VORN_INLINE M m_not(M a) noexcept {
    return veorq_u64(a, vdupq_n_u64(~0ULL));
}
VORN_INLINE bool any(M m) noexcept {
    return (vgetq_lane_u64(m, 0) | vgetq_lane_u64(m, 1)) != 0;
}
VORN_INLINE F select(M m, F a, F b) noexcept {
    return vbslq_f64(m, a, b);
}

VORN_INLINE U u_set(std::uint64_t v) noexcept {
    return vdupq_n_u64(v);
}
VORN_INLINE U u_add(U a, U b) noexcept {
    return vaddq_u64(a, b);
}
VORN_INLINE U u_sub(U a, U b) noexcept {
    return vsubq_u64(a, b);
}
VORN_INLINE U u_and(U a, U b) noexcept {
    return vandq_u64(a, b);
}
VORN_INLINE U u_or(U a, U b) noexcept {
    return vorrq_u64(a, b);
}
template <int k>
VORN_INLINE U shl(U a) noexcept {
    return vshlq_n_u64(a, k);
}
template <int k>
VORN_INLINE U shr(U a) noexcept {
    return vshrq_n_u64(a, k);
}

VORN_INLINE F gather(const double* base, U index) noexcept {
    return vcombine_f64(vdup_n_f64(base[vgetq_lane_u64(index, 0)]), vdup_n_f64(base[vgetq_lane_u64(index, 1)]));
}

VORN_INLINE F load(const double* p) noexcept {
    return vld1q_f64(p);
}
VORN_INLINE void store(double* p, F v) noexcept {
    vst1q_f64(p, v);
}

VORN_INLINE F product_error(F a, F b, F p) noexcept {
    return vfmaq_f64(vnegq_f64(p), a, b);  // a b - p, rounded once: exact
}

}  // namespace neon
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_ARITH_UNIT_NEON_H
