// AArch64: binary64 arithmetic in binary64 registers.  The status is FPSR's
// (the flags) and FPCR's (the rounding mode and the trap enables, which
// most processors do not implement).
#ifndef VORN_DETAIL_FORMULA_FPU_AARCH64_H
#define VORN_DETAIL_FORMULA_FPU_AARCH64_H

#include "bits.h"
#include "double_value.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace fp {
inline namespace VORN_FP_UNIT {

inline double pin(double v) noexcept {
    __asm__ __volatile__("" : "+w"(v) : : "memory");
    return v;
}

// The IEEE comparison on the bits (see fpu_sse2.h).
inline bool is_zero(value x) noexcept {
    return (fp::bits_of(x) << 1) == 0;
}

inline double negated_quotient(value n, value d) noexcept {
    n = pin(n);
    __asm__ __volatile__(
        "fneg %d[n], %d[n]\n\t"
        "fdiv %d[n], %d[n], %d[d]"
        : [n] "+w"(n)
        : [d] "w"(d)
        : "memory");
    return n;
}

// FPSR: IOC 0, DZC 1, OFC 2, UFC 3, IXC 4 (IDC 7, input denormal, is not
// an IEEE flag).  FPCR: the trap enables IOE 8 to IXE 12, and IDE 15.
inline constexpr std::uint64_t kFpsrFlags = 0x9f;
inline constexpr std::uint64_t kFpcrTraps = 0x9f00;

inline std::uint64_t read_fpsr() noexcept {
    std::uint64_t v;
    __asm__ __volatile__("mrs %0, fpsr" : "=r"(v) : : "memory");
    return v;
}

inline void write_fpsr(std::uint64_t v) noexcept {
    __asm__ __volatile__("msr fpsr, %0" : : "r"(v) : "memory");
}

inline std::uint64_t read_fpcr() noexcept {
    std::uint64_t v;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(v) : : "memory");
    return v;
}

inline void write_fpcr(std::uint64_t v) noexcept {
    __asm__ __volatile__("msr fpcr, %0" : : "r"(v) : "memory");
}

inline int flags_of_fpsr(std::uint64_t fpsr) noexcept {
    return ((fpsr & 0x01) ? kInvalid : 0) | ((fpsr & 0x02) ? kDivideByZero : 0) | ((fpsr & 0x04) ? kOverflow : 0) |
           ((fpsr & 0x08) ? kUnderflow : 0) | ((fpsr & 0x10) ? kInexact : 0);
}

inline std::uint64_t fpsr_of_flags(int flags) noexcept {
    return ((flags & kInvalid) ? 0x01u : 0u) | ((flags & kDivideByZero) ? 0x02u : 0u) |
           ((flags & kOverflow) ? 0x04u : 0u) | ((flags & kUnderflow) ? 0x08u : 0u) | ((flags & kInexact) ? 0x10u : 0u);
}

struct Held {
    std::uint64_t fpsr;
    std::uint64_t fpcr;
};

inline Held hold() noexcept {
    const Held h{read_fpsr(), read_fpcr()};
    if ((h.fpsr & kFpsrFlags) != 0) {
        write_fpsr(h.fpsr & ~kFpsrFlags);
    }
    if ((h.fpcr & kFpcrTraps) != 0) {
        write_fpcr(h.fpcr & ~kFpcrTraps);
    }
    return h;
}

inline int raised(const Held&) noexcept {
    return flags_of_fpsr(read_fpsr());
}

// The flags set, without raising them (no trap).
inline void raise(int flags) noexcept {
    const std::uint64_t f = read_fpsr();
    const std::uint64_t want = f | fpsr_of_flags(flags);
    if (want != f) {
        write_fpsr(want);
    }
}

// The rounding direction: 0 to nearest, 1 upward, 2 downward, 3 toward zero.
inline int direction() noexcept {
    return static_cast<int>((read_fpcr() >> 22) & 3);  // RMode: nearest, plus, minus, zero
}

inline void release(const Held& h, int flags) noexcept {
    const std::uint64_t want = h.fpsr | fpsr_of_flags(flags);
    if (read_fpsr() != want) {
        write_fpsr(want);
    }
    if ((h.fpcr & kFpcrTraps) != 0) {
        write_fpcr(h.fpcr);
    }
}

}  // namespace VORN_FP_UNIT
}  // namespace fp
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_FORMULA_FPU_AARCH64_H
