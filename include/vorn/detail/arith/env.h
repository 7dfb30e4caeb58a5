// The floating-point environment of the distribution's arithmetic: round to
// nearest, every exception masked, no flush of subnormals to zero (and the
// x87's 53-bit precision), whatever the caller's; and the caller's put back
// afterwards with only the result's flags added, set without raising them.
// So the results are the same in every rounding mode, and nothing the
// arithmetic does on the way (an intermediate lane's overflow, an
// underflow of a step) is seen or traps.
#ifndef VORN_DETAIL_ARITH_ENV_H
#define VORN_DETAIL_ARITH_ENV_H

#include <cstdint>

#include "../formula/binary64.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace simd {

#if defined(__SSE2_MATH__) || defined(__x86_64__)

// MXCSR: flags 0-5, DAZ 6, masks 7-12, rounding 13-14, FTZ 15.
class Environment {
  public:
    Environment() noexcept {
        __asm__ __volatile__("stmxcsr %0" : "=m"(saved_) : : "memory");
        const std::uint32_t want = (saved_ & 0x3fU) | 0x1f80U;
        if (want != saved_) {
            write(want);
        }
    }
    ~Environment() {
        const std::uint32_t want = saved_ | static_cast<std::uint32_t>(flags_ & fp::kAllFlags);
        std::uint32_t now;
        __asm__ __volatile__("stmxcsr %0" : "=m"(now) : : "memory");
        if (now != want) {
            write(want);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    // The flags the results raise, added as the environment is put back.
    void raise(int flags) noexcept { flags_ |= flags; }

  private:
    static void write(std::uint32_t m) noexcept { __asm__ __volatile__("ldmxcsr %0" : : "m"(m) : "memory"); }
    std::uint32_t saved_;
    int flags_ = 0;
};

#elif defined(__i386__)

// The x87: control word (masks 0-5, precision 8-9, rounding 10-11) and
// status word flags; the flags are put back through the saved environment
// (fnstenv, then fldenv), so that none is raised.
class Environment {
  public:
    Environment() noexcept {
        __asm__ __volatile__("fnstcw %0" : "=m"(control_) : : "memory");
        __asm__ __volatile__("fnstsw %0" : "=m"(status_) : : "memory");
        const std::uint16_t want = static_cast<std::uint16_t>((control_ & ~0x0f3fU) | 0x023fU);
        __asm__ __volatile__("fldcw %0" : : "m"(want) : "memory");
    }
    ~Environment() {
        std::uint16_t env[14];
        __asm__ __volatile__("fnstenv %0" : "=m"(env) : : "memory");
        env[0] = control_;
        env[2] = static_cast<std::uint16_t>((env[2] & ~0x3fU) | ((status_ | flags_) & 0x3f));
        __asm__ __volatile__("fldenv %0" : : "m"(env) : "memory");
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    void raise(int flags) noexcept { flags_ |= flags; }

  private:
    std::uint16_t control_, status_;
    int flags_ = 0;
};

#elif defined(__aarch64__)

// FPCR: trap enables 8-12 and 15, rounding 22-23, flush-to-zero 24; FPSR:
// the flags 0-4 and 7.
class Environment {
  public:
    Environment() noexcept {
        __asm__ __volatile__("mrs %0, fpcr" : "=r"(fpcr_) : : "memory");
        __asm__ __volatile__("mrs %0, fpsr" : "=r"(fpsr_) : : "memory");
        const std::uint64_t want = fpcr_ & ~UINT64_C(0x01c09f00);
        if (want != fpcr_) {
            __asm__ __volatile__("msr fpcr, %0" : : "r"(want) : "memory");
        }
    }
    ~Environment() {
        const std::uint64_t want = fpsr_ | ((flags_ & fp::kInvalid) ? 0x01u : 0u) |
                                   ((flags_ & fp::kDivideByZero) ? 0x02u : 0u) |
                                   ((flags_ & fp::kOverflow) ? 0x04u : 0u) | ((flags_ & fp::kUnderflow) ? 0x08u : 0u) |
                                   ((flags_ & fp::kInexact) ? 0x10u : 0u);
        __asm__ __volatile__("msr fpsr, %0" : : "r"(want) : "memory");
        __asm__ __volatile__("msr fpcr, %0" : : "r"(fpcr_) : "memory");
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    void raise(int flags) noexcept { flags_ |= flags; }

  private:
    std::uint64_t fpcr_, fpsr_;
    int flags_ = 0;
};

#else

// Elsewhere, <fenv.h>: the environment held (flags cleared, traps off),
// round to nearest; put back, and the result's flags set through an
// fexcept_t made in the held environment.
}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
#  include <cfenv>
namespace vorn {
inline namespace VORN_ABI {
namespace simd {

class Environment {
  public:
    Environment() noexcept {
        std::feholdexcept(&saved_);
        std::fesetround(FE_TONEAREST);
    }
    ~Environment() {
        const int raised = ((flags_ & fp::kInexact) ? FE_INEXACT : 0) | ((flags_ & fp::kUnderflow) ? FE_UNDERFLOW : 0) |
                           ((flags_ & fp::kOverflow) ? FE_OVERFLOW : 0) | ((flags_ & fp::kInvalid) ? FE_INVALID : 0);
        std::fexcept_t f{};
        std::feclearexcept(FE_ALL_EXCEPT);
        if (raised != 0) {
            std::feraiseexcept(raised);
            std::fegetexceptflag(&f, raised);
        }
        std::fesetenv(&saved_);
        if (raised != 0) {
            std::fesetexceptflag(&f, raised);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    void raise(int flags) noexcept { flags_ |= flags; }

  private:
    std::fenv_t saved_;
    int flags_ = 0;
};

#endif

}  // namespace simd
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_ARITH_ENV_H
