// For the units whose registers hold binary64 values as they are (SSE2,
// AArch64, the generic unit): an argument is carried as the double itself,
// every operation already rounds to binary64, and the math library is
// called between pinned values.  (x87 carries its bits instead and calls
// the math library in extended precision: fpu_x87.h.)
#ifndef VORN_DETAIL_FORMULA_DOUBLE_VALUE_H
#define VORN_DETAIL_FORMULA_DOUBLE_VALUE_H

#include <cmath>
#include <cstdint>

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace fp {
inline namespace VORN_FP_UNIT {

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

// Each unit's own: a value handed on as a binary64 value computed here.
inline double pin(double v) noexcept;

// These units round every operation to binary64: nothing to set.
struct Binary64 {
    Binary64() noexcept {}
};

// The math library's functions, between pinned values.
inline double exp(double v) noexcept {
    return pin(std::exp(pin(v)));
}
inline double expm1(double v) noexcept {
    return pin(std::expm1(pin(v)));
}
inline double log(double v) noexcept {
    return pin(std::log(pin(v)));
}
inline double log1p(double v) noexcept {
    return pin(std::log1p(pin(v)));
}
inline double exp2(double v) noexcept {
    return pin(std::exp2(pin(v)));
}
inline double log2(double v) noexcept {
    return pin(std::log2(pin(v)));
}
inline double pow(double x, double y) noexcept {
    return pin(std::pow(pin(x), pin(y)));
}

// The formula's power: no compiler can turn a known a into a
// multiplication or a reciprocal.
inline value power(value x, value a) noexcept {
    return pow(x, a);
}

}  // namespace VORN_FP_UNIT
}  // namespace fp
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_DOUBLE_VALUE_H
