// The log tails raise what their results raise, and nothing else: inexact
// where the exact value is not a binary64 number, underflow where it is
// tiny and inexact, overflow where it is finite and rounds to an infinity
// or past the largest finite number; no divide-by-zero or invalid on the
// support.  The caller's flags are kept, and a flag raised before the call
// with its trap unmasked does not trap.  (P and Q keep the flags of their
// steps: fenv_test.cpp.)
//
// The exact values are the MPFR references, in each rounding mode: a value
// is exact where its upward and downward roundings agree.  Where it is, the
// math library's pow may raise inexact all the same (glibc's does for
// exact powers, pow(2^20, 1) among them), and log P, the formula's t
// there, has pow's flags.

#include <cfenv>
#include <cmath>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <limits>
#include <string>
#include <vorn/gumbel2.hpp>

#include "reference_data.h"
#include "support.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using vorn_test::kModeKeys;
using vorn_test::kRoundingModes;
using vorn_test::reference;
using vorn_test::ScopedRounding;
using vorn_test::show;

using vorn_test::kFlags;

using vorn_test::flag_names;

// What a result raises, from its roundings in the four directions: up and
// down, and the one of the current mode.  Where the result rounds to the
// least normal number or to a boundary of the range, tininess and overflow
// depend on how the processor detects them, and the flag is not checked.
struct Expected {
    int raised;     // must be raised
    int unchecked;  // may be raised or not
};

Expected expected(double up, double down, double here) {
    Expected e{0, 0};
    if (up == down && !(std::isnan(up))) {
        e.unchecked = FE_INEXACT;  // exact, but pow may say otherwise
        return e;
    }
    e.raised |= FE_INEXACT;
    const double largest = 0x1.fffffffffffffp1023;
    const double magnitude = std::fmax(std::fabs(up), std::fabs(down));
    const double smallest = std::fmin(std::fabs(up), std::fabs(down));
    if (std::isinf(up) || std::isinf(down)) {
        // The exact value lies beyond the largest finite number.
        if (std::fabs(up) >= largest && std::fabs(down) >= largest) {
            e.raised |= FE_OVERFLOW;
        } else {
            e.unchecked |= FE_OVERFLOW;
        }
    } else if (smallest < 0x1p-1022 && magnitude <= 0x1p-1022) {
        if (magnitude < 0x1p-1022 && std::fabs(here) < 0x1p-1022) {
            e.raised |= FE_UNDERFLOW;
        } else {
            e.unchecked |= FE_UNDERFLOW;
        }
    }
    return e;
}

TEST(LogFlags, TheResultsFlagsAtEveryReferencePoint) {
    for (int mode = 0; mode < 4; ++mode) {
        std::size_t wrong = 0, seen = 0;
        ScopedRounding rounding(kRoundingModes[mode].mode);
        for (const vorn_test::Point& pt : reference()) {
            if (!(pt.x > 0.0 && pt.a > 0.0 && pt.b > 0.0)) {
                continue;
            }
            for (int upper = 0; upper < 2; ++upper) {
                const double* exact = upper ? pt.lq : pt.lp;
                std::feclearexcept(kFlags);
                const double r =
                    upper ? vorn::gumbel2::log_Q(pt.x, pt.a, pt.b) : vorn::gumbel2::log_P(pt.x, pt.a, pt.b);
                const int got = std::fetestexcept(kFlags);
                const Expected want = expected(exact[1], exact[2], r);
                ++seen;
                if ((got & ~want.unchecked) != want.raised && ++wrong <= 10) {
                    ADD_FAILURE() << (upper ? "log Q(" : "log P(") << show(pt.x) << ", " << show(pt.a) << ", "
                                  << show(pt.b) << ") = " << show(r) << ", rounding " << kModeKeys[mode] << ": raised "
                                  << flag_names(got) << ", want " << flag_names(want.raised) << " (" << pt.group << ")";
                }
            }
        }
        EXPECT_EQ(wrong, 0u) << kModeKeys[mode];
        EXPECT_GT(seen, 10000u);
    }
}

// The points the flags were once wrong at, each with what it raises to
// nearest.
TEST(LogFlags, OnceWrongPoints) {
    const struct {
        double x, a, b;
        bool upper;
        double value;  // NaN: not checked
        int flags;
    } cases[] = {
        // -0 from a tiny -e^t: underflow, not overflow
        {0x1.33ed0714a03f3p-698, 0x1.a464f10124116p+0, 0x1.2f4215a738b72p-122, true, -0.0, FE_UNDERFLOW | FE_INEXACT},
        {0x1.d7f25a5b8d42ep-782, 0x1.10beed7d9ce3bp+0, 0x1.2eadc3503533ep+218, true, -0.0, FE_UNDERFLOW | FE_INEXACT},
        // -6.9e310 rounds to -inf: overflow
        {1e300, 1e308, 1.0, true, -HUGE_VAL, FE_OVERFLOW | FE_INEXACT},
        // normal results near -708 and below: no underflow
        {0x1.e002f419a348ap+538, 0x1.7c49347eb2d56p-3, 0x1.a78c00e5be5d4p-922, true, kNaN, FE_INEXACT},
        {1e10, 2.0, 1e-300, true, kNaN, FE_INEXACT},
        {0x1.f396332e61a49p+77, 0x1.b9c574ca89411p+3, 0x1.067d2b30487b8p+55, true, kNaN, FE_INEXACT},
        // a subnormal b: log Q from the scaled quotient, where -b / x^a made
        // a subnormal t of four bits (2.3e7 ulps off, with underflow)
        {0x1.628928291b60ap-1, 0x1.701d264beab54p+4, 0x0.000000000000ap-1022, true, -0x1.6ed74c59bb1a0p+9, FE_INEXACT},
        // a subnormal inexact log P: underflow
        {0x1.014ab62e216b3p+402, 0x1.d2c41a1df13ecp+1, 0x1.b5015820102c3p+437, false, kNaN, FE_UNDERFLOW | FE_INEXACT},
    };
    for (const auto& c : cases) {
        std::feclearexcept(kFlags);
        const double r = c.upper ? vorn::gumbel2::log_Q(c.x, c.a, c.b) : vorn::gumbel2::log_P(c.x, c.a, c.b);
        const int got = std::fetestexcept(kFlags);
        EXPECT_EQ(got, c.flags) << (c.upper ? "log Q(" : "log P(") << show(c.x) << ", " << show(c.a) << ", "
                                << show(c.b) << ") = " << show(r) << " raised " << flag_names(got);
        if (!std::isnan(c.value)) {
            EXPECT_TRUE(vorn_test::same_bits(r, c.value)) << show(r);
        }
    }
    // Upward, -6.9e310 rounds to the largest finite number's negative.
    ScopedRounding upward(FE_UPWARD);
    EXPECT_TRUE(vorn_test::same_bits(vorn::gumbel2::log_Q(1e300, 1e308, 1.0), -0x1.fffffffffffffp1023));
}

// Flags raised before a call survive it, with every trap masked as usual.
TEST(LogFlags, FlagsRaisedBeforeACallSurviveIt) {
    const double points[][3] = {{1e200, 2.0, 1.0},    {1e-100, 2.0, 1.0},  {0x1p-537, 2.0, 1e-300},
                                {1.5, 2500.0, 1e300}, {10.0, 5000.0, 1.0}, {2.0, 1.0, 1.0}};
    for (const auto& p : points) {
        for (int upper = 0; upper < 2; ++upper) {
            std::feraiseexcept(kFlags);
            (void)(upper ? vorn::gumbel2::log_Q(p[0], p[1], p[2]) : vorn::gumbel2::log_P(p[0], p[1], p[2]));
            EXPECT_EQ(std::fetestexcept(kFlags), kFlags) << p[0] << " " << p[1] << " " << p[2];
            std::feclearexcept(kFlags);
        }
    }
}

// With a flag raised and its trap unmasked, a call that raises no such
// exception does not trap, and the flag is still raised after it.  On SSE
// the flag and the trap are set in MXCSR itself (glibc's feraiseexcept
// raises through the x87 on x86-64, whose pending exception then traps at
// the caller's next x87 instruction whatever is called in between).  x87
// signals a flag raised under an unmasked trap at its next instruction, so
// that state cannot outlive a step of the caller's: there is nothing to
// test; nor where the target does not trap (qemu's AArch64).
#if defined(__GLIBC__) && defined(__SSE2_MATH__)
sigjmp_buf trapped;

void on_sigfpe(int) {
    siglongjmp(trapped, 1);
}

std::uint32_t read_mxcsr() {
    std::uint32_t m;
    __asm__ __volatile__("stmxcsr %0" : "=m"(m));
    return m;
}

void write_mxcsr(std::uint32_t m) {
    __asm__ __volatile__("ldmxcsr %0" : : "m"(m));
}

TEST(LogFlags, ARaisedFlagWithItsTrapUnmaskedDoesNotTrap) {
    // MXCSR's flag bits; the mask of each is 7 bits above it.
    const struct {
        const char* name;
        std::uint32_t bit;
    } traps[] = {{"invalid", 0x01}, {"divide-by-zero", 0x04}, {"overflow", 0x08}, {"underflow", 0x10}};
    struct sigaction action = {};
    struct sigaction saved = {};
    action.sa_handler = on_sigfpe;
    sigaction(SIGFPE, &action, &saved);
    const std::uint32_t entry = read_mxcsr();
    for (const auto& trap : traps) {
        std::feclearexcept(kFlags);
        volatile int trapped_in_call = 0;
        volatile std::uint32_t after = 0;
        if (sigsetjmp(trapped, 1) == 0) {
            write_mxcsr((read_mxcsr() | trap.bit) & ~(trap.bit << 7));
            // log P = -1e300 / DBL_MAX, in range: no exception but inexact;
            // a rescaled power in between, and a log Q far in the tail.
            (void)vorn::gumbel2::log_P(0x1.fffffffffffffp1023, 1.0, 1e300);
            (void)vorn::gumbel2::log_Q(1e200, 2.0, 1.0);
            (void)vorn::gumbel2::log_P(1e-100, 2.0, 1.0);
            after = read_mxcsr();
        } else {
            trapped_in_call = 1;
        }
        write_mxcsr(entry);
        EXPECT_EQ(trapped_in_call, 0) << trap.name << " trapped";
        EXPECT_NE(after & trap.bit, 0u) << trap.name << " was lost";
    }
    std::feclearexcept(kFlags);
    sigaction(SIGFPE, &saved, nullptr);
}

// A step the result does not need does not trap either: the band points'
// trial powers overflow and underflow with the traps masked.
TEST(LogFlags, AStepTheResultDoesNotNeedDoesNotTrap) {
    struct sigaction action = {};
    struct sigaction saved = {};
    action.sa_handler = on_sigfpe;
    sigaction(SIGFPE, &action, &saved);
    std::feclearexcept(kFlags);
    const std::uint32_t entry = read_mxcsr();
    volatile int trapped_in_call = 0;
    double r = 0.0;
    if (sigsetjmp(trapped, 1) == 0) {
        write_mxcsr(entry & ~((0x08u | 0x10u | 0x04u) << 7));
        // pow(x, a) just past 2^1024 and just below 2^-1022: tried, and given up.
        r = vorn::gumbel2::log_Q(std::exp2(1024.01 / 3.0), 3.0, 1.0);
        r += vorn::gumbel2::log_P(std::exp2(-1022.01 / 3.0), 3.0, 1.0);
    } else {
        trapped_in_call = 1;
    }
    write_mxcsr(entry);
    sigaction(SIGFPE, &saved, nullptr);
    EXPECT_EQ(trapped_in_call, 0);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_DIVBYZERO), 0);
}
#endif

}  // namespace
