// The generic floating-point unit (include/vorn/detail/formula/fpu_generic.h) against this
// processor's own: the same bits and the same flags for every function of
// <vorn/gumbel2.hpp>, in every rounding mode, at arbitrary bit patterns and
// at points over the whole range.  The generic unit is what a new platform
// starts from; here it is checked on one whose unit is known.

#include "generic_unit.h"

#include <cfenv>
#include <cmath>
#include <csetjmp>
#include <csignal>
#include <random>
#include <vorn/gumbel2.hpp>

#include "functions3.h"
#include "support.h"

namespace {

using vorn_test::kFunctionCount;
using vorn_test::kFunctions3;
using vorn_test::kRoundingModes;
using vorn_test::same_bits;
using vorn_test::ScopedRounding;
using vorn_test::show;

double point(std::mt19937_64& rng, bool bits) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    if (bits) {
        return vorn_test::from_bits(rng());
    }
    return std::pow(10.0, 600.0 * unit(rng) - 300.0);
}

TEST(GenericUnit, SameBitsAndFlagsAsThisProcessorsUnit) {
    using vorn_test::kFlags;
    std::mt19937_64 rng(81);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (int i = 0; i < 3000; ++i) {
            const bool bits = i % 3 == 0;
            const double x = point(rng, bits);
            const double a = bits ? vorn_test::from_bits(rng()) : 0.2 + 4.8 * unit(rng);
            const double b = bits ? vorn_test::from_bits(rng()) : point(rng, false);
            for (int f = 0; f < kFunctionCount; ++f) {
                // the quantiles at a probability, or a log probability
                const vorn_test::First first = kFunctions3[f].first;
                const bool logs = first == vorn_test::First::log_p || first == vorn_test::First::log_q;
                const double v =
                    first == vorn_test::First::x || bits ? x : (logs ? -std::exp2(unit(rng) * 60.0 - 30.0) : unit(rng));
                std::feclearexcept(kFlags);
                const double native = kFunctions3[f].scalar(v, a, b);
                const int native_flags = std::fetestexcept(kFlags);
                std::feclearexcept(kFlags);
                const double generic = generic_unit_function(f, v, a, b);
                const int generic_flags = std::fetestexcept(kFlags);
                ASSERT_TRUE(same_bits(generic, native)) << kFunctions3[f].name << "(" << show(v) << ", " << show(a)
                                                        << ", " << show(b) << "), rounding " << m.name;
                ASSERT_EQ(generic_flags, native_flags) << kFunctions3[f].name << "(" << show(v) << ", " << show(a)
                                                       << ", " << show(b) << "), rounding " << m.name;
            }
        }
    }
}

// Every unit sets the flags a result raises without raising them, so a
// caller's unmasked trap is not taken: results beyond range (overflow,
// underflow), a power that overflows or underflows on the way, and NaN
// parameters, through every function but P and Q, whose flags are those of
// the formula's own operations (and so are their traps).  (glibc unmasks
// the traps of SSE and of the x87 together.)
#if defined(__GLIBC__) && defined(__x86_64__)
sigjmp_buf trapped;

void on_sigfpe(int) {
    siglongjmp(trapped, 1);
}

// Whether the call traps with the traps of invalid, divide-by-zero,
// overflow and underflow unmasked.
bool traps(bool generic, int f, double x, double a, double b) {
    volatile int trap = 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (sigsetjmp(trapped, 1) == 0) {
        feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
        (void)(generic ? generic_unit_function(f, x, a, b) : kFunctions3[f].scalar(x, a, b));
    } else {
        trap = 1;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    fedisableexcept(FE_ALL_EXCEPT);
    return trap != 0;
}

TEST(GenericUnit, NoTrapWithTheTrapsUnmasked) {
    const double points[][3] = {{1e-200, 2.0, 1e300}, {1e200, 2.0, 1e-300}, {1e300, 4.0, 1.0},
                                {1e-300, 4.0, 1.0},   {2.0, 1.0, 1.0},      {0.5, -1.0, 1.0}};
    struct sigaction action = {};
    struct sigaction saved = {};
    action.sa_handler = on_sigfpe;
    sigaction(SIGFPE, &action, &saved);
    for (bool generic : {false, true}) {
        // Beside P and Q, whose math calls may trap.
        for (int f = 2; f < kFunctionCount; ++f) {
            for (const auto& p : points) {
                const double v = kFunctions3[f].first == vorn_test::First::x ? p[0] : 0.25;
                EXPECT_FALSE(traps(generic, f, v, p[1], p[2]))
                    << (generic ? "generic " : "native ") << kFunctions3[f].name << "(" << show(v) << ", " << show(p[1])
                    << ", " << show(p[2]) << ") trapped";
            }
        }
    }
    sigaction(SIGFPE, &saved, nullptr);
}
#endif

}  // namespace
