// The distribution's semantics, shared by its functions: a > 0 and b > 0
// finite, else NaN; any NaN argument, NaN; below the support (x <= 0) and
// at x = +inf the function's limits.  All on the bits, so that no
// signalling NaN is loaded (on x87) or compared, and nothing is raised.
#ifndef VORN_DETAIL_FORMULA_GUMBEL2_DOMAIN_H
#define VORN_DETAIL_FORMULA_GUMBEL2_DOMAIN_H

#include <cstdint>
#include <limits>

#include "binary64.h"
#include "gumbel2_power.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace gumbel2 {
inline namespace VORN_FP_UNIT {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Where a point lies.
enum Place : int { kInside, kBelow, kAtInfinity, kUndefined };

// A function's values at the ends of the support: below it (x <= 0) and at
// x = +inf.
struct Limits {
    double below;
    double at_infinity;
};

inline bool parameters_valid(std::uint64_t a, std::uint64_t b) noexcept {
    return positive_finite_bits(a) && positive_finite_bits(b);
}

inline int place_of(std::uint64_t x, std::uint64_t a, std::uint64_t b) noexcept {
    if (fp::is_nan_bits(x) || !parameters_valid(a, b)) {
        return kUndefined;
    }
    if ((x >> 63) != 0 || (x << 1) == 0) {
        return kBelow;  // x <= 0, -inf and -0 included
    }
    return fp::exponent_field(x) == 0x7ff ? kAtInfinity : kInside;
}

inline double limit_of(int place, Limits limits) noexcept {
    return place == kBelow ? limits.below : (place == kAtInfinity ? limits.at_infinity : kNaN);
}

}  // namespace VORN_FP_UNIT
}  // namespace gumbel2
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_GUMBEL2_DOMAIN_H
