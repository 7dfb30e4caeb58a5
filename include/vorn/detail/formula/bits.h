// The part of binary64 every floating-point unit shares: the bits of a
// double, the exception flags as the library numbers them, and a value
// made opaque to the optimiser.
#ifndef VORN_DETAIL_FORMULA_BITS_H
#define VORN_DETAIL_FORMULA_BITS_H

#include <cstdint>
#include <cstring>

#include "../abi.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace fp {
inline constexpr std::uint64_t kSignBit = UINT64_C(0x8000000000000000);
inline constexpr std::uint64_t kExponentBits = UINT64_C(0x7ff0000000000000);
inline constexpr std::uint64_t kQuietBit = UINT64_C(0x0008000000000000);

// The exception flags, with the bits SSE and the x87 give them; each unit
// maps its own onto these.
inline constexpr int kInvalid = 0x01;
inline constexpr int kDivideByZero = 0x04;
inline constexpr int kOverflow = 0x08;
inline constexpr int kUnderflow = 0x10;
inline constexpr int kInexact = 0x20;
inline constexpr int kAllFlags = kInvalid | kDivideByZero | kOverflow | kUnderflow | kInexact;

inline std::uint64_t bits_of(double v) noexcept {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline double from_bits(std::uint64_t bits) noexcept {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

inline bool is_nan_bits(std::uint64_t bits) noexcept {
    return (bits & ~kSignBit) > kExponentBits;
}

inline int exponent_field(std::uint64_t bits) noexcept {
    return static_cast<int>((bits >> 52) & 0x7ff);
}

// The empty asm is volatile and clobbers memory, so the value is opaque (no
// constant folding, no algebra across it) and stays in program order with
// every call, fesetround included, even once inlined into a caller that was
// compiled without -frounding-math.
inline std::uint64_t pin_bits(std::uint64_t bits) noexcept {
    __asm__ __volatile__("" : "+m"(bits) : : "memory");
    return bits;
}

}  // namespace fp
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_BITS_H
