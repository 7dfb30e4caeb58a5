// The distributions on the AVX2 unit with FMA (four lanes, two vectors at a time),
// compiled for its instruction set from the source every unit shares.
#ifndef VORN_DETAIL_DIST_AVX2_H
#define VORN_DETAIL_DIST_AVX2_H

#include "extremes.h"
#include "frechet.h"
#include "table.h"
#include "target.h"

#if defined(VORN_SIMD_X86)
VORN_TARGET_PUSH_AVX2
#  include "../arith/unit_avx2.h"
VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {
namespace avx2 {
namespace x2 {
namespace base = ::vorn::simd::avx2;
#  include "../arith/unit_pair.inc"
using namespace math;
// clang-format off
#  include "../arith/elementary.inc"
#  include "lanes.inc"
#  include "blocks.inc"
#  include "extremes_lanes.inc"
#  include "family_blocks.inc"
// clang-format on
}  // namespace x2
}  // namespace avx2
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP
VORN_TARGET_POP
#endif

#endif  // VORN_DETAIL_DIST_AVX2_H
