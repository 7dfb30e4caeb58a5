// The distribution's functions raise what their results raise: inexact
// (also where the exact value is a double, which they cannot tell), underflow
// where the result is below 2^-1022 and inexact, overflow where it is an
// infinity from finite arguments; never invalid or divide-by-zero at the
// reference points, whatever their steps met on the way.  The caller's
// flags are kept, and no step traps where the caller has unmasked a trap.
// (Points the semantics settle raise nothing: distribution_test.cpp.)

#include <cfenv>
#include <cmath>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <limits>
#include <vorn/gumbel2.hpp>

#include "distribution_cases.h"
#include "support.h"

namespace {

namespace f = vorn::frechet;
namespace g = vorn::gumbel2;
using vorn_test::flag_names;
using vorn_test::kDown;
using vorn_test::kFlags;
using vorn_test::kUp;
using vorn_test::show;

// What a result must raise and what it may, from the exact value's
// roundings down and up and the result: where it lies at the least normal
// number or the largest, tininess and overflow depend on where the
// processor would detect them.
struct Expected {
    int raised, unchecked;
};

Expected expected(double down, double up, double got) {
    Expected e{FE_INEXACT, 0};
    if (vorn_test::same_bits(up, down)) {
        e = {0, FE_INEXACT};
    }
    const double largest = std::numeric_limits<double>::max();
    const double lo = std::fmin(std::fabs(up), std::fabs(down)), hi = std::fmax(std::fabs(up), std::fabs(down));
    if (std::isinf(got)) {
        e.raised |= FE_OVERFLOW;
    } else if (hi >= largest) {
        e.unchecked |= FE_OVERFLOW;
    }
    if (std::fabs(got) < 0x1p-1022 && !(lo == hi)) {
        e.raised |= FE_UNDERFLOW;
    } else if (lo <= 0x1p-1022 && !(lo == hi)) {
        e.unchecked |= FE_UNDERFLOW;
    }
    return e;
}

TEST(DistributionFlags, WhatTheResultsRaiseAtEveryReferencePoint) {
    for (const auto& [name, list] : vorn_test::cases()) {
        std::size_t wrong = 0;
        for (const vorn_test::Case& c : list) {
            std::feclearexcept(kFlags);
            const double got = c.compute();
            const int raised = std::fetestexcept(kFlags);
            const Expected want = expected(c.want[kDown], c.want[kUp], got);
            if ((raised & ~want.unchecked) != want.raised && ++wrong <= 5) {
                ADD_FAILURE() << name << c.what << " = " << show(got) << " raised " << flag_names(raised) << ", want "
                              << flag_names(want.raised);
            }
        }
        EXPECT_EQ(wrong, 0u) << name;
    }
}

// The points whose flags were once wrong.
TEST(DistributionFlags, OnceWrongPoints) {
    const struct {
        const char* what;
        double (*fn)();
        int flags;
    } cases[] = {
        // 0 from e^-u, u = 2^1100: underflow, not overflow
        {"cdf(2^-1000, 1, 2^100)", [] { return g::cdf(0x1p-1000, 1.0, 0x1p100); }, FE_UNDERFLOW | FE_INEXACT},
        {"frechet cdf(1e-300, 2.5)", [] { return f::cdf(1e-300, 2.5, 0.0, 1.0); }, FE_UNDERFLOW | FE_INEXACT},
        // a normal log density where x^-a underflows on the way
        {"log_pdf(2^512, 2, 1)", [] { return g::log_pdf(0x1p512, 2.0, 1.0); }, FE_INEXACT},
        // a normal result from a subnormal b
        {"log_sf(0x1.628928291b60ap-1, 0x1.701d264beab54p+4, 10 2^-1074)",
         [] { return g::log_sf(0x1.628928291b60ap-1, 0x1.701d264beab54p+4, 0x0.000000000000ap-1022); }, FE_INEXACT},
    };
    for (const auto& c : cases) {
        std::feclearexcept(kFlags);
        const double r = vorn_test::opaque(c.fn());
        const int got = std::fetestexcept(kFlags);
        EXPECT_EQ(got, c.flags) << c.what << " = " << show(r) << " raised " << flag_names(got);
    }
}

// Flags raised before the calls survive them, scalar and array.
TEST(DistributionFlags, TheCallersFlagsSurvive) {
    const double x[] = {1e-300, 1e300, 2.0, 0.5};
    double out[4];
    std::feraiseexcept(kFlags);
    (void)vorn_test::opaque(g::pdf(2.0, 1.0, 1.0));
    g::apply<g::Function::log_sf>(4, x, x, x, out);
    f::apply<f::Function::ppf>(4, x, x, x, x, out);
    EXPECT_EQ(std::fetestexcept(kFlags), kFlags);
    std::feclearexcept(kFlags);
}

#if defined(__GLIBC__) && defined(__SSE2_MATH__)
sigjmp_buf trapped;

void on_sigfpe(int) {
    siglongjmp(trapped, 1);
}

// With the traps of overflow, underflow, invalid and divide-by-zero
// unmasked, results that raise none of them do not trap, though their
// steps overflow and underflow on the way (x^-a beyond the range, e^-u of
// lanes far in the tails, the other lanes of a vector).
TEST(DistributionFlags, NoStepTrapsWhereTheResultDoesNotRaise) {
    struct sigaction action = {};
    struct sigaction saved = {};
    action.sa_handler = on_sigfpe;
    sigaction(SIGFPE, &action, &saved);
    std::feclearexcept(kFlags);
    // What lives across sigsetjmp is volatile or in memory: after the jump
    // the registers are the ones sigsetjmp saved.
    volatile int trapped_in_call = 0;
    volatile double r = 0.0;
    // Normal results all (checked below): log tails and log densities
    // beyond the range of x^a, quantiles with b / w beyond it.
    const double x[] = {1e150, 1e-300, 0x1p500, 1e200, 3.0, 1e-150, 2.0, 0.5};
    const double a[] = {2.0, 0.5, 2.0, 1.5, 400.0, 2.0, 1.0, 3.0};
    const double b[] = {1.0, 1e-200, 1.0, 1e300, 1.0, 1.0, 1e-300, 1e100};
    const double zero[8] = {};
    const double lp[] = {-1e300, -1e-300, -2.0, -0.5, -1e-100, -1e100, -1e-300, -1e300};
    double out[5 * 8] = {};
    if (sigsetjmp(trapped, 1) == 0) {
        feenableexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID | FE_DIVBYZERO);
        r += g::log_pdf(0x1p512, 2.0, 1.0);
        r += g::log_sf(1e300, 2.0, 1.0);
        r += g::log_cdf(1e-150, 2.0, 1.0);
        g::apply<g::Function::log_pdf>(8, x, a, b, out);
        g::apply<g::Function::log_cdf>(8, x, a, b, out + 8);
        g::apply<g::Function::sf>(8, x, a, b, out + 16);
        f::apply<f::Function::log_cdf>(8, x, a, zero, b, out + 24);
        g::apply<g::Function::ppf_from_log>(8, lp, a, b, out + 32);
        fedisableexcept(FE_ALL_EXCEPT);
    } else {
        trapped_in_call = 1;
        fedisableexcept(FE_ALL_EXCEPT);
    }
    sigaction(SIGFPE, &saved, nullptr);
    EXPECT_EQ(trapped_in_call, 0) << "a step trapped";
    EXPECT_TRUE(std::isfinite(r));
    for (std::size_t i = 0; i < 5 * 8; ++i) {
        EXPECT_TRUE(std::isnormal(out[i]) || out[i] == 0.0) << "result " << i << " = " << show(out[i]);
    }
    std::feclearexcept(kFlags);
}
#endif

}  // namespace
