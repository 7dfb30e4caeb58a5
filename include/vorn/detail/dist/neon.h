// The distributions on the NEON unit (two lanes),
// compiled for its instruction set from the source every unit shares.
#ifndef VORN_DETAIL_DIST_NEON_H
#define VORN_DETAIL_DIST_NEON_H

#include "extremes.h"
#include "frechet.h"
#include "table.h"
#include "target.h"

#if defined(VORN_SIMD_NEON)
#  include "../arith/unit_neon.h"
VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {
namespace neon {
using namespace math;
// clang-format off
#  include "../arith/elementary.inc"
#  include "lanes.inc"
#  include "blocks.inc"
#  include "extremes_lanes.inc"
#  include "family_blocks.inc"
// clang-format on
}  // namespace neon
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP
#endif

#endif  // VORN_DETAIL_DIST_NEON_H
