// The library leaves the floating-point environment and errno to the caller:
// it neither clears nor invents exception flags, passes on those that pow,
// exp, expm1 and its own arithmetic raise, and never changes the rounding
// mode.  It also calls exactly the math functions its formula needs.

#include <vorn/cdf/gumbel2.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "math_call_counter.h"
#include "support.h"

namespace {

using vorn_test::kRoundingModes;
using vorn_test::ScopedRounding;

using vorn_test::kFlags;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kSignalingNaN = vorn_test::from_bits(vorn_test::kSignalingNaNBits);
constexpr std::uint64_t kSignalingNaNBits = vorn_test::kSignalingNaNBits;

using vorn_test::bits;
using vorn_test::call_with_bits;
using vorn_test::Tail;

struct NamedTail {
    const char* name;
    Tail fn;
};
const NamedTail kTails[] = {{"P", vorn_cdf_gumbel2_P}, {"Q", vorn_cdf_gumbel2_Q}};

using vorn_test::flag_names;

struct Input {
    double x, a, b;
};

// Inputs for every path: the x = 0 shortcut, ordinary values, and values
// that make pow, the division, exp or expm1 raise.
const Input kAllPaths[] = {
    {0.0, 1.0, 1.0},  {-0.0, kNaN, kNaN}, {2.0, 1.0, 1.0},    {1e10, 2.0, 1.0}, {1e-200, 2.0, 1.0},
    {-1.0, 0.5, 1.0}, {2.0, 1.0, 1e308},  {0.5, 1.0, -1e308}, {kNaN, 1.0, 1.0}, {kInf, 1.0, kInf},
};

TEST(Fenv, FlagsRaisedBeforeACallSurviveIt) {
    for (const auto& tail : kTails) {
        for (const auto& in : kAllPaths) {
            std::feclearexcept(kFlags);
            std::feraiseexcept(kFlags);
            (void)tail.fn(in.x, in.a, in.b);
            EXPECT_EQ(std::fetestexcept(kFlags), kFlags) << tail.name << "(" << in.x << ", " << in.a << ", " << in.b
                                                         << ") left " << flag_names(std::fetestexcept(kFlags));
        }
    }
}

// Flags that the library's own division raises for these inputs, on every
// platform (division by zero, overflow, invalid, inexact).  What the math
// library raises differs between platforms (mingw-w64's pow raises inexact
// rather than invalid for pow(-1, 0.5), and inexact for pow(inf, 1); the
// Windows C runtime's exp raises no underflow for exp(-5e307)); it is
// compared below with the tests' own evaluation of the steps.
struct FlagCase {
    Input in;
    int p_flags;  // flags P must raise
    int q_flags;  // flags Q must raise
};

const FlagCase kRaisingCases[] = {
    // pow underflows to zero, then -1 / 0 divides by zero.
    {{1e-200, 2.0, 1.0}, FE_DIVBYZERO, FE_DIVBYZERO},
    // The division overflows.
    {{0.5, 1.0, -1e308}, FE_OVERFLOW | FE_INEXACT, FE_OVERFLOW | FE_INEXACT},
    // inf / inf.
    {{kInf, 1.0, kInf}, FE_INVALID, FE_INVALID},
    // The rounded quotient 1 / 1e20.
    {{1e10, 2.0, 1.0}, FE_INEXACT, FE_INEXACT},
};

TEST(Fenv, FlagsRaisedDuringACallReachTheCaller) {
    for (const auto& c : kRaisingCases) {
        for (const auto& tail : kTails) {
            const int want = tail.fn == vorn_cdf_gumbel2_P ? c.p_flags : c.q_flags;
            std::feclearexcept(kFlags);
            (void)tail.fn(c.in.x, c.in.a, c.in.b);
            const int got = std::fetestexcept(kFlags);
            EXPECT_EQ(got & want, want) << tail.name << "(" << c.in.x << ", " << c.in.a << ", " << c.in.b << ") raised "
                                        << flag_names(got) << ", want " << flag_names(want);
        }
    }
}

// A call raises exactly the flags of its steps: the zero test, pow, the
// division, and exp or expm1, as the tests evaluate them one by one, in
// every rounding mode.  (Signalling NaNs only where the tests' own code can
// carry them, not on x87; SignalingNaNRaisesInvalid and
// ZeroPathRaisesNothing pass them as bits everywhere.)
TEST(Fenv, FlagsAreThoseOfTheSteps) {
    std::vector<Input> inputs = {
        {0.0, 1.0, 1.0},   {2.0, 1.0, 1.0},    {1e10, 2.0, 1.0},   {1e-200, 2.0, 1.0}, {-1.0, 0.5, 1.0},
        {2.0, 1.0, 1e308}, {0.5, 1.0, -1e308}, {kNaN, 1.0, 1.0},   {kInf, 1.0, kInf},  {1e-200, 2.0, 0.0},
        {1e200, 2.0, 1.0}, {3.0, 1.0, 1e-320}, {-0.0, kNaN, kNaN}, {1.0, 1.0, 0.0},    {kInf, 1.0, 1.0},
    };
    if (!VORN_TEST_X87) {
        inputs.push_back({-0.0, kSignalingNaN, kSignalingNaN});
        inputs.push_back({kSignalingNaN, 1.0, 1.0});
        inputs.push_back({2.0, 1.0, kSignalingNaN});
    }
    using vorn_test::Formula;
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (const auto& in : inputs) {
            for (const bool lower : {true, false}) {
                std::feclearexcept(kFlags);
                (void)(lower ? Formula::P(in.x, in.a, in.b) : Formula::Q(in.x, in.a, in.b));
                const int want = std::fetestexcept(kFlags);
                std::feclearexcept(kFlags);
                (void)(lower ? vorn_cdf_gumbel2_P(in.x, in.a, in.b) : vorn_cdf_gumbel2_Q(in.x, in.a, in.b));
                const int got = std::fetestexcept(kFlags);
                EXPECT_EQ(got, want) << (lower ? "P" : "Q") << "(" << in.x << ", " << in.a << ", " << in.b
                                     << "), rounding " << m.name << ": raised " << flag_names(got) << ", the steps "
                                     << flag_names(want);
            }
        }
    }
}

TEST(Fenv, SignalingNaNRaisesInvalid) {
    for (const auto& tail : kTails) {
        std::feclearexcept(kFlags);
        EXPECT_TRUE(std::isnan(call_with_bits(tail.fn, kSignalingNaNBits, bits(1.0), bits(1.0)))) << tail.name;
        EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << tail.name;
    }
}

// At x = 0 nothing but the comparison is evaluated, so even signalling NaNs
// in a and b raise nothing.  The inputs are bit patterns, so that a
// signalling NaN reaches the function as it is on every target.
TEST(Fenv, ZeroPathRaisesNothing) {
    const std::uint64_t snan = kSignalingNaNBits;
    const struct {
        std::uint64_t x, a, b;
    } exact[] = {{bits(0.0), bits(1.0), bits(1.0)},    {bits(-0.0), bits(kNaN), bits(kNaN)},
                 {bits(0.0), bits(kInf), bits(-kInf)}, {bits(0.0), snan, bits(1.0)},
                 {bits(-0.0), bits(2.0), snan},        {bits(0.0), snan, snan}};
    for (const auto& tail : kTails) {
        for (const auto& in : exact) {
            std::feclearexcept(kFlags);
            (void)call_with_bits(tail.fn, in.x, in.a, in.b);
            EXPECT_EQ(std::fetestexcept(kFlags), 0)
                << tail.name << "(" << vorn_test::show(vorn_test::from_bits(in.x)) << ", "
                << vorn_test::show(vorn_test::from_bits(in.a)) << ", " << vorn_test::show(vorn_test::from_bits(in.b))
                << ") raised " << flag_names(std::fetestexcept(kFlags));
        }
    }
}

TEST(Fenv, ErrnoIsNeitherClearedNorInvented) {
    const Input quiet[] = {{0.0, 1.0, 1.0}, {-0.0, kNaN, kNaN}, {2.0, 1.0, 1.0}, {1e10, 2.0, 1.0}};
    for (const auto& tail : kTails) {
        for (const auto& in : quiet) {
            errno = EDOM;
            (void)tail.fn(in.x, in.a, in.b);
            EXPECT_EQ(errno, EDOM) << tail.name << "(" << in.x << ", " << in.a << ", " << in.b << ")";
            errno = 0;
            (void)tail.fn(in.x, in.a, in.b);
            EXPECT_EQ(errno, 0) << tail.name << "(" << in.x << ", " << in.a << ", " << in.b << ")";
        }
    }
}

TEST(Fenv, ErrnoSetByTheMathLibraryReachesTheCaller) {
#if defined(math_errhandling) && defined(MATH_ERRNO)
    if (!(math_errhandling & MATH_ERRNO)) {
        GTEST_SKIP() << "this math library does not report errors through errno";
    }
#else
    GTEST_SKIP() << "this C library does not say whether its math functions set errno (no math_errhandling)";
#endif
    for (const auto& tail : kTails) {
        errno = 0;
        (void)tail.fn(-1.0, 0.5, 1.0);  // pow domain error
        EXPECT_EQ(errno, EDOM) << tail.name;
        errno = 0;
        (void)tail.fn(1e-200, 2.0, 1.0);  // pow range error
        EXPECT_EQ(errno, ERANGE) << tail.name;
    }
}

TEST(Fenv, RoundingModeIsLeftAsFound) {
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (const auto& tail : kTails) {
            for (const auto& in : kAllPaths) {
                (void)tail.fn(in.x, in.a, in.b);
                EXPECT_EQ(std::fegetround(), m.mode) << tail.name << " under rounding " << m.name;
            }
        }
    }
}

#if !defined(VORN_TEST_COUNTS_MATH_CALLS)
}  // namespace
// Nothing counts; the tests below skip.
struct vorn_math_calls vorn_math_calls;
namespace {
#endif

class FenvMathCalls : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(VORN_TEST_COUNTS_MATH_CALLS)
        ASSERT_TRUE(vorn_math_calls_active()) << "the counting pow, exp and expm1 are not in effect";
        vorn_math_calls = {};
#else
        GTEST_SKIP() << "calls into the math library cannot be counted here: a Windows DLL binds pow, exp and expm1 "
                        "when it is linked";
#endif
    }
};

TEST_F(FenvMathCalls, ZeroPathCallsNoMathFunction) {
    const Input zeros[] = {{0.0, 1.0, 1.0}, {-0.0, 2.0, 3.0}, {0.0, kNaN, kNaN}, {-0.0, kInf, -kInf}, {0.0, 0.0, 0.0}};
    for (const auto& in : zeros) {
        (void)vorn_cdf_gumbel2_P(in.x, in.a, in.b);
        (void)vorn_cdf_gumbel2_Q(in.x, in.a, in.b);
    }
    EXPECT_EQ(vorn_math_calls.pow, 0);
    EXPECT_EQ(vorn_math_calls.exp, 0);
    EXPECT_EQ(vorn_math_calls.expm1, 0);
}

TEST_F(FenvMathCalls, LowerTailCallsPowAndExpOnce) {
    (void)vorn_cdf_gumbel2_P(1e10, 2.0, 1.0);
    EXPECT_EQ(vorn_math_calls.pow, 1);
    EXPECT_EQ(vorn_math_calls.exp, 1);
    EXPECT_EQ(vorn_math_calls.expm1, 0);
}

// The upper tail goes through expm1 and never through exp (1 - exp(t) would
// lose every digit far out).
TEST_F(FenvMathCalls, UpperTailCallsPowAndExpm1Once) {
    (void)vorn_cdf_gumbel2_Q(1e10, 2.0, 1.0);
    EXPECT_EQ(vorn_math_calls.pow, 1);
    EXPECT_EQ(vorn_math_calls.exp, 0);
    EXPECT_EQ(vorn_math_calls.expm1, 1);
}

// pow receives x and a as the caller passed them: a signalling NaN is not
// quieted on the way (which would also raise invalid in the library itself,
// and change pow's answer where the math library tells the two apart: glibc's
// pow(1, sNaN) is NaN on x86-64, while pow(1, qNaN) is 1).
TEST_F(FenvMathCalls, PowReceivesTheCallersBits) {
    const std::uint64_t one = bits(1.0);
    const std::uint64_t two = bits(2.0);
    const struct {
        std::uint64_t x, a;
    } cases[] = {{kSignalingNaNBits | 1, one}, {one, kSignalingNaNBits | 1}, {two, 0xfff4000000000abcULL},
                 {0x7ff0000000000123ULL, two}, {0xfff8000000000123ULL, one}, {two, 0x7ff8000000000456ULL}};
    for (const auto& tail : kTails) {
        for (const auto& c : cases) {
            vorn_math_calls = {};
            (void)call_with_bits(tail.fn, c.x, c.a, bits(1.0));
            ASSERT_EQ(vorn_math_calls.pow, 1) << tail.name;
            EXPECT_EQ(vorn_math_calls.pow_x, c.x)
                << tail.name << ": pow saw x = " << std::hex << vorn_math_calls.pow_x << ", the caller passed " << c.x;
            EXPECT_EQ(vorn_math_calls.pow_a, c.a)
                << tail.name << ": pow saw a = " << std::hex << vorn_math_calls.pow_a << ", the caller passed " << c.a;
        }
    }
}

TEST_F(FenvMathCalls, NaNPointGoesThroughTheFormula) {
    (void)vorn_cdf_gumbel2_P(kNaN, 1.0, 1.0);
    (void)vorn_cdf_gumbel2_Q(kNaN, 1.0, 1.0);
    EXPECT_EQ(vorn_math_calls.pow, 2);
    EXPECT_EQ(vorn_math_calls.exp, 1);
    EXPECT_EQ(vorn_math_calls.expm1, 1);
}

}  // namespace
