// The distribution's arithmetic on every unit this target has: the scalar
// unit (every scalar call, and the vector units' careful lanes), and
// SSE2, AVX2 with FMA and AVX-512 on x86-64, NEON on AArch64, each
// compiled for its own instruction set from the same source (elementary.inc,
// lanes.inc, blocks.inc, extremes_lanes.inc), so that the processor may choose at run time
// (dispatch.h).
#ifndef VORN_DETAIL_DIST_UNITS_H
#define VORN_DETAIL_DIST_UNITS_H

#include <cstddef>
#include <cstdint>

#include "../arith/tables.h"
#include "../arith/unit_scalar.h"

namespace vorn {
namespace simd {
namespace scalar {
using namespace math;
// clang-format off
#include "../arith/elementary.inc"
#include "lanes.inc"
// clang-format on
}  // namespace scalar
}  // namespace simd
}  // namespace vorn

#include "extremes.h"
#include "frechet.h"

// The vector units' instruction sets, for the code between push and pop.
#if defined(__clang__)
#  define VORN_TARGET_PUSH_AVX2 \
    _Pragma("clang attribute push(__attribute__((target(\"avx2,fma\"))), apply_to = function)")
#  define VORN_TARGET_PUSH_AVX512 \
    _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx2,fma\"))), apply_to = function)")
#  define VORN_TARGET_POP _Pragma("clang attribute pop")
#else
#  define VORN_TARGET_PUSH_AVX2 \
    _Pragma("GCC push_options") _Pragma("GCC target(\"avx2,fma\")") _Pragma("GCC diagnostic push")
// (GCC 12's AVX-512 intrinsics read an undefined vector, which it then
// warns of where they are inlined.)
#  define VORN_TARGET_PUSH_AVX512                                                                          \
    _Pragma("GCC push_options") _Pragma("GCC target(\"avx512f,avx2,fma\")") _Pragma("GCC diagnostic push") \
        _Pragma("GCC diagnostic ignored \"-Wuninitialized\"")                                              \
            _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#  define VORN_TARGET_POP _Pragma("GCC diagnostic pop") _Pragma("GCC pop_options")
#endif

#if defined(__x86_64__)
#  define VORN_SIMD_X86 1
// The intrinsics' headers outside the target regions: included inside one,
// they would declare their functions with that region's instruction set
// added, which the other region lacks.
#  include <immintrin.h>

#  include "../arith/unit_sse2.h"
namespace vorn {
namespace simd {
namespace sse2 {
using namespace math;
// clang-format off
#  include "../arith/elementary.inc"
#  include "lanes.inc"
#  include "blocks.inc"
#  include "extremes_lanes.inc"
// clang-format on
}  // namespace sse2
}  // namespace simd
}  // namespace vorn

VORN_TARGET_PUSH_AVX2
#  include "../arith/unit_avx2.h"
namespace vorn {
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
// clang-format on
}  // namespace x2
}  // namespace avx2
}  // namespace simd
}  // namespace vorn
VORN_TARGET_POP

VORN_TARGET_PUSH_AVX512
#  include "../arith/unit_avx512.h"
namespace vorn {
namespace simd {
namespace avx512 {
namespace x2 {
namespace base = ::vorn::simd::avx512;
#  include "../arith/unit_pair.inc"
using namespace math;
// clang-format off
#  include "../arith/elementary.inc"
#  include "lanes.inc"
#  include "blocks.inc"
#  include "extremes_lanes.inc"
// clang-format on
}  // namespace x2
}  // namespace avx512
}  // namespace simd
}  // namespace vorn
VORN_TARGET_POP

#elif defined(__aarch64__)
#  define VORN_SIMD_NEON 1
#  include "../arith/unit_neon.h"
namespace vorn {
namespace simd {
namespace neon {
using namespace math;
// clang-format off
#  include "../arith/elementary.inc"
#  include "lanes.inc"
#  include "blocks.inc"
#  include "extremes_lanes.inc"
// clang-format on
}  // namespace neon
}  // namespace simd
}  // namespace vorn
#endif

#endif  // VORN_DETAIL_DIST_UNITS_H
