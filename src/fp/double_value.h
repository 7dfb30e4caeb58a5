// For the units whose registers hold binary64 values as they are (SSE2,
// AArch64, the generic unit): an argument is carried as the double itself.
// (x87 carries its bits instead: unit_x87.h.)
#ifndef VORN_SRC_FP_DOUBLE_VALUE_H
#define VORN_SRC_FP_DOUBLE_VALUE_H

#include <cstdint>

namespace vorn {
namespace fp {
namespace {

using value = double;

inline value value_of(double v) noexcept {
    return v;
}

inline value value_from_bits(std::uint64_t bits) noexcept {
    return from_bits(bits);
}

inline double double_of(value v) noexcept {
    return v;
}

inline double negate(double v) noexcept {
    return -v;
}

}  // namespace
}  // namespace fp
}  // namespace vorn

#endif  // VORN_SRC_FP_DOUBLE_VALUE_H
