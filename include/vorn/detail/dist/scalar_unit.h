// The scalar unit's arithmetic: the elementary functions and the
// distributions' lanes of lanes.inc on one double a lane, the arithmetic of
// every scalar call and of the vector units' careful lanes.
#ifndef VORN_DETAIL_DIST_SCALAR_UNIT_H
#define VORN_DETAIL_DIST_SCALAR_UNIT_H

#include <cstddef>
#include <cstdint>

#include "../arith/tables.h"
#include "../arith/unit_scalar.h"
#include "table.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {
namespace scalar {
using namespace math;
// clang-format off
#include "../arith/elementary.inc"
#include "lanes.inc"
// clang-format on
}  // namespace scalar
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_DIST_SCALAR_UNIT_H
