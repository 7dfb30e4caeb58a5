// SSE2: binary64 arithmetic in binary64 registers, on x86-64 and on i386
// built with -msse2 -mfpmath=sse.
//
// The status is MXCSR's and, beside it, the x87 status word: the math
// library may compute with the x87 even here (glibc does on i386, and
// mingw-w64's log, log1p, exp2, log2 and expm1 do on x86-64), and
// fetestexcept reads both.
#ifndef VORN_DETAIL_FORMULA_FPU_SSE2_H
#define VORN_DETAIL_FORMULA_FPU_SSE2_H

#include <cstdint>

#include "bits.h"
#include "double_value.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace fp {
inline namespace VORN_FP_UNIT {

inline double pin(double v) noexcept {
    __asm__ __volatile__("" : "+x"(v) : : "memory");
    return v;
}

// +0 and -0 compare equal to zero; a NaN does not.  On the bits, this is the
// IEEE comparison without touching the FPU: nothing can assume NaNs away
// from it, and a signalling NaN raises nothing here (pow raises invalid for
// it next).  Folding the test for a constant x of the caller's would be
// harmless, so x is not pinned here: a pin would copy x to a second
// register, since pow reads it next.
inline bool is_zero(value x) noexcept {
#if defined(__x86_64__)
    // The bits moved by an asm of their own: through memcpy, GCC keeps a
    // spare copy of them in another register.
    std::uint64_t bits;
    __asm__("movq %1, %0" : "=r"(bits) : "x"(x));
    return (bits << 1) == 0;
#else
    return (fp::bits_of(x) << 1) == 0;
#endif
}

// The sign flipped by xorpd with -0.0 (the upper lanes are not used), then
// one divsd.
inline double negated_quotient(value n, value d) noexcept {
    const double sign = -0.0;
    n = pin(n);
    __asm__ __volatile__(
        "xorpd %[sign], %[n]\n\t"
        "divsd %[d], %[n]"
        : [n] "+x"(n)
        : [d] "x"(d), [sign] "x"(sign)
        : "memory");
    return n;
}

inline constexpr std::uint32_t kMxcsrFlags = 0x3f;    // with DE, the denormal-operand flag
inline constexpr std::uint32_t kMxcsrMasks = 0x1f80;  // with DM
inline constexpr std::uint16_t kX87Flags = 0x3f;

inline std::uint32_t read_mxcsr() noexcept {
    std::uint32_t m;
    __asm__ __volatile__("stmxcsr %0" : "=m"(m) : : "memory");
    return m;
}

inline void write_mxcsr(std::uint32_t m) noexcept {
    __asm__ __volatile__("ldmxcsr %0" : : "m"(m) : "memory");
}

inline std::uint16_t read_x87_status() noexcept {
    std::uint16_t s;
    __asm__ __volatile__("fnstsw %0" : "=m"(s) : : "memory");
    return s;
}

inline std::uint16_t read_x87_control() noexcept {
    std::uint16_t c;
    __asm__ __volatile__("fnstcw %0" : "=m"(c) : : "memory");
    return c;
}

inline void write_x87_control(std::uint16_t c) noexcept {
    __asm__ __volatile__("fldcw %0" : : "m"(c) : "memory");
}

// The x87 flags set to those of status, without raising them: fnclex, then
// the flags written into the environment (fnstenv, which masks every
// exception as it saves, then fldenv, which loads the saved control word
// back).
inline void write_x87_flags(std::uint16_t status) noexcept {
    __asm__ __volatile__("fnclex" : : : "memory");
    if ((status & kX87Flags) != 0) {
        std::uint16_t env[14];  // the 28-byte protected-mode environment
        __asm__ __volatile__("fnstenv %0" : "=m"(env) : : "memory");
        env[2] = static_cast<std::uint16_t>((env[2] & ~kX87Flags) | (status & kX87Flags));
        __asm__ __volatile__("fldenv %0" : : "m"(env) : "memory");
    }
}

struct Held {
    std::uint32_t mxcsr;
    std::uint16_t x87_status;
    std::uint16_t x87_control;
};

// Each register is written only where it must change: in the common case
// (no flag raised before, every trap masked) hold reads and writes nothing
// but MXCSR's flags.
inline Held hold() noexcept {
    const Held h{read_mxcsr(), read_x87_status(), read_x87_control()};
    const std::uint32_t m = (h.mxcsr & ~kMxcsrFlags) | kMxcsrMasks;
    if (m != h.mxcsr) {
        write_mxcsr(m);
    }
    if ((h.x87_status & kX87Flags) != 0) {
        __asm__ __volatile__("fnclex" : : : "memory");
    }
    if ((h.x87_control & kX87Flags) != kX87Flags) {
        write_x87_control(static_cast<std::uint16_t>(h.x87_control | kX87Flags));
    }
    return h;
}

inline int raised(const Held&) noexcept {
    return static_cast<int>((read_mxcsr() | read_x87_status()) & static_cast<std::uint32_t>(kAllFlags));
}

// The flags set, without raising them (no trap), and cheaply where they are
// set already, as in a loop after its first point.
inline void raise(int flags) noexcept {
    const std::uint32_t m = read_mxcsr();
    const std::uint32_t want = m | static_cast<std::uint32_t>(flags & kAllFlags);
    if (want != m) {
        write_mxcsr(want);
    }
}

// The rounding direction: 0 to nearest, 1 upward, 2 downward, 3 toward zero.
inline int direction() noexcept {
    constexpr int kDirections[] = {0, 2, 1, 3};  // MXCSR's RC: nearest, down, up, zero
    return kDirections[(read_mxcsr() >> 13) & 3];
}

inline void release(const Held& h, int flags) noexcept {
    const std::uint32_t want = h.mxcsr | static_cast<std::uint32_t>(flags & kAllFlags);
    if (read_mxcsr() != want) {
        write_mxcsr(want);
    }
    if ((read_x87_status() & kX87Flags) != (h.x87_status & kX87Flags)) {
        write_x87_flags(h.x87_status);
    }
    if ((h.x87_control & kX87Flags) != kX87Flags) {
        write_x87_control(h.x87_control);
    }
}

}  // namespace VORN_FP_UNIT
}  // namespace fp
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_FPU_SSE2_H
