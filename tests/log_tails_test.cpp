// The log-scale tails (include/vorn/detail/formula/gumbel2_log.h), beside their accuracy: the
// special values P and Q have, the formula's t as log P wherever the power
// is normal, the flags a call leaves, and the blocked loop against the
// point-at-a-time evaluation.

#include <vorn/cdf/gumbel2.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "reference_data.h"
#include "support.h"

namespace {

namespace v = vorn::gumbel2;
using vorn_test::bits;
using vorn_test::divide;
using vorn_test::from_bits;
using vorn_test::kRoundingModes;
using vorn_test::opaque;
using vorn_test::same_bits;
using vorn_test::same_value;
using vorn_test::ScopedRounding;
using vorn_test::show;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using vorn_test::kFlags;

// The arguments as bits, so that a signalling NaN reaches the function as
// it is on every target (the x87 carries values as their bits).
vorn::fp::value value_from_bits(std::uint64_t b) {
    return vorn::fp::value_from_bits(b);
}

double log_p_bits(std::uint64_t x, std::uint64_t a, std::uint64_t b) {
    return v::evaluate_log<v::LogLower>(value_from_bits(x), value_from_bits(a), value_from_bits(b));
}

double log_q_bits(std::uint64_t x, std::uint64_t a, std::uint64_t b) {
    return v::evaluate_log<v::LogUpper>(value_from_bits(x), value_from_bits(a), value_from_bits(b));
}

double log_p(double x, double a, double b) {
    return log_p_bits(bits(x), bits(a), bits(b));
}

double log_q(double x, double a, double b) {
    return log_q_bits(bits(x), bits(a), bits(b));
}

TEST(LogTails, ZeroPointEvaluatesNothing) {
    const std::uint64_t snan = vorn_test::kSignalingNaNBits;
    const struct {
        std::uint64_t x, a, b;
    } cases[] = {{bits(0.0), bits(1.0), bits(1.0)},    {bits(-0.0), bits(kNaN), bits(kNaN)},
                 {bits(0.0), bits(kInf), bits(-kInf)}, {bits(0.0), snan, bits(1.0)},
                 {bits(-0.0), bits(2.0), snan},        {bits(0.0), bits(-1.0), bits(0.0)}};
    for (const auto& c : cases) {
        std::feclearexcept(kFlags);
        const double lp = log_p_bits(c.x, c.a, c.b);
        const double lq = log_q_bits(c.x, c.a, c.b);
        EXPECT_EQ(std::fetestexcept(kFlags), 0) << "a=" << show(from_bits(c.a)) << " b=" << show(from_bits(c.b));
        EXPECT_TRUE(same_bits(lp, -kInf));
        EXPECT_TRUE(same_bits(lq, 0.0));
    }
}

struct Case {
    const char* what;
    double x, a, b;
    double lp, lq;  // NaN: any NaN
    int flags;      // that must be raised, beside inexact
};

// Values that follow from the definition, or from the formula outside the
// support, to nearest.
const Case kCases[] = {
    {"x = 1, b = 1: t = -1", 1.0, 3.0, 1.0, -1.0, std::log(-std::expm1(-1.0)), 0},
    {"a = 0: t = -b", 5.0, 0.0, 2.0, -2.0, std::log1p(-std::exp(-2.0)), 0},
    {"b = +0: Q = 0", 2.0, 3.0, 0.0, -0.0, -kInf, FE_DIVBYZERO},
    {"x = +inf: t = -0, Q = 0", kInf, 1.0, 1.0, -0.0, -kInf, FE_DIVBYZERO},
    {"x NaN", kNaN, 1.0, 1.0, kNaN, kNaN, 0},
    {"b NaN", 2.0, 1.0, kNaN, kNaN, kNaN, 0},
    {"a NaN", 2.0, kNaN, 1.0, kNaN, kNaN, 0},
    {"b < 0: t > 0, Q < 0", 2.0, 1.0, -1.0, 0.5, kNaN, FE_INVALID},
    {"x = -1, a = 1: t = 1, P = e, Q = 1 - e", -1.0, 1.0, 1.0, 1.0, kNaN, FE_INVALID},
    {"x < 0, non-integer a", -2.0, 0.5, 1.0, kNaN, kNaN, FE_INVALID},
    {"x < 0, x^a overflows: the formula", -1e200, 2.0, 1.0, -0.0, -kInf, FE_DIVBYZERO},
    {"x^a underflows, x > 0: log P finite", 1e-100, 2.0, 1.0, -0x1.4e718d7d7625ap+664, -0.0, 0},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class Values : public ::testing::TestWithParam<Case> {};

TEST_P(Values, AsTheDefinitionOrTheFormulaSays) {
    const Case& c = GetParam();
    std::feclearexcept(kFlags);
    const double lp = log_p(c.x, c.a, c.b);
    const double lq = log_q(c.x, c.a, c.b);
    const int flags = std::fetestexcept(kFlags);
    EXPECT_TRUE(same_value(lp, c.lp)) << "log P";
    EXPECT_TRUE(same_value(lq, c.lq)) << "log Q";
    // The flags of log(0) and log of a negative number are the math
    // library's: where it does not say it raises them (mingw-w64 has no
    // math_errhandling, and the Windows C runtime's log raises neither),
    // they are not checked.
#if defined(math_errhandling) && defined(MATH_ERREXCEPT)
    if (math_errhandling & MATH_ERREXCEPT) {
        EXPECT_EQ(flags & c.flags, c.flags) << "raised " << flags;
    }
#else
    (void)flags;
#endif
}

INSTANTIATE_TEST_SUITE_P(LogTails, Values, ::testing::ValuesIn(kCases), vorn_test::case_name<Case>);

// Wherever pow(x, a) is a normal number, log P is the exponent P is the exp
// of, so exp(log P) == P bit for bit, in every rounding mode; and log Q is
// the log of the library's Q above t = -ln 2 and
// log1p of minus its P below, wherever t is a normal number.
TEST(LogTails, FormulaWhereThePowerIsNormal) {
    std::mt19937_64 rng(41);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::array<double, 3>> points;
    for (int i = 0; i < 20000; ++i) {
        points.push_back(
            {std::exp2(unit(rng) * 80.0 - 40.0), 0.1 + 8.0 * unit(rng), std::exp2(unit(rng) * 40.0 - 20.0)});
    }
    for (const vorn_test::Point& pt : vorn_test::reference()) {
        if (std::fabs(pt.u) > 0x1p-1020 && std::fabs(pt.u) < 0x1p1020) {
            points.push_back({pt.x, pt.a, pt.b});
        }
    }
    // x = 2^k or 2^-k, with a the largest double whose a k is below the
    // edge 1024 (1022 for x < 1) though a k rounds to it: x^a is a normal
    // number just inside its range, which an estimate of log2 x^a without
    // its margin for rounding would place beyond.  b makes t moderate.
    std::size_t edge_points = 0;
    for (double k : {3.0, 5.0, 7.0, 11.0, 13.0, 19.0, 23.0, 29.0, 31.0, 37.0, 100.0, 333.0, 1000.0}) {
        for (double edge : {1024.0, 1022.0}) {
            double a = edge / k;
            while (std::fma(a, k, -edge) >= 0.0) {
                a = std::nextafter(a, 0.0);
            }
            const double x = std::ldexp(1.0, static_cast<int>(edge == 1024.0 ? k : -k));
            const double power = std::pow(x, a);
            if (opaque(a * k) != edge || !(power >= 0x1p-1022 && power < 0x1.fffffffffffffp1023)) {
                continue;
            }
            ++edge_points;
            for (int j = 0; j < 16; ++j) {
                const double b = std::ldexp(1.0 + j / 17.0, edge == 1024.0 ? 1000 : -1020);
                points.push_back({x, a, b});
            }
        }
    }
    EXPECT_GE(edge_points, 8u);
    constexpr double kLn2 = 0.6931471805599453;
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        std::size_t differ = 0, from_q = 0, from_p = 0;
        for (const auto& in : points) {
            const double x = in[0], a = in[1], b = in[2];
            const double t = vorn_test::Formula::exponent(x, a, b);
            const double lp = log_p(x, a, b);
            const double lq = log_q(x, a, b);
            const bool same_p = same_bits(lp, t) && same_bits(opaque(std::exp(lp)), vorn_cdf_gumbel2_P(x, a, b));
            double want_q = lq;
            if (std::fabs(t) >= 0x1p1023) {
                // the division overflowed: log Q is taken from |t| beyond it
            } else if (t > -kLn2 && t <= -0x1p-1022) {
                ++from_q;
                want_q = opaque(std::log(vorn_cdf_gumbel2_Q(x, a, b)));
            } else if (t <= -kLn2 && t >= -740.0) {
                // below -740 P has lost digits, and log Q = -e^t is taken
                // as the exact value rounded
                ++from_p;
                want_q = opaque(std::log1p(-vorn_cdf_gumbel2_P(x, a, b)));
            }
            if (!(same_p && same_bits(lq, want_q)) && ++differ <= 5) {
                ADD_FAILURE() << "x=" << show(x) << " a=" << show(a) << " b=" << show(b) << ", rounding " << m.name
                              << ": log P=" << show(lp) << ", t=" << show(t) << "; log Q=" << show(lq) << ", want "
                              << show(want_q);
            }
        }
        EXPECT_EQ(differ, 0u) << "rounding " << m.name;
        EXPECT_GT(from_q, 1000u);
        EXPECT_GT(from_p, 500u);
    }
}

// Just past the first edge of the power, where pow(x, a) overflows (x > 1)
// or leaves the normals (x < 1), x^a is beyond the largest finite number
// or below 2^-1022, so the exact -b / x^a is above -b / DBL_MAX or below
// -b 2^1022: log P, rounded in the caller's mode, is on the same side of
// that quotient rounded in the same mode.  (Downward, pow(x, a/2) rounded
// down and squared falls below DBL_MAX at some of these points.)
TEST(LogTails, PastThePowersEdgeNoFartherThanTheEdge) {
    std::size_t checked = 0;
    for (double a : {1.0, 2.3, 3.1, 4.7}) {
        for (bool large : {true, false}) {
            for (double b : {1.0, 4.0, 0x1p1000, 0x1p-1000}) {
                double x = std::exp2((large ? 1024.0 : -1022.0) / a);
                for (int k = 0; k < 200; ++k) {  // from inside, past the rounding of the edge's estimate
                    x = std::nextafter(x, large ? 0.0 : HUGE_VAL);
                }
                for (int k = 0; k < 5000; ++k) {
                    x = std::nextafter(x, large ? HUGE_VAL : 0.0);
                    const double power = std::pow(x, a);  // to nearest
                    if (!(large ? power == HUGE_VAL : power < 0x1p-1022)) {
                        continue;
                    }
                    for (const auto& m : kRoundingModes) {
                        ScopedRounding rounding(m.mode);
                        const double bound = large ? divide(-b, 0x1.fffffffffffffp1023) : divide(-b, 0x1p-1022);
                        if (!std::isfinite(bound)) {
                            continue;
                        }
                        const double lp = log_p(x, a, b);
                        ++checked;
                        EXPECT_TRUE(large ? lp >= bound : lp <= bound)
                            << "x=" << show(x) << " a=" << show(a) << " b=" << show(b) << ", rounding " << m.name
                            << ": log P=" << show(lp) << ", the edge's " << show(bound);
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 10000u);
}

// Where the power overflows or underflows P is 1 or 0, and so, to nearest,
// is exp(log P) wherever b / x^a is beyond 2^-54 or 745.2.
TEST(LogTails, SaturatedPIsTheExpOfLogP) {
    std::size_t seen = 0;
    for (const vorn_test::Point& pt : vorn_test::reference()) {
        if (!vorn_test::saturated(pt) || !(std::fabs(pt.t) < 0x1p-54 || std::fabs(pt.t) > 745.2)) {
            continue;
        }
        ++seen;
        EXPECT_TRUE(same_bits(opaque(std::exp(log_p(pt.x, pt.a, pt.b))), vorn_cdf_gumbel2_P(pt.x, pt.a, pt.b)))
            << pt.group << " x=" << show(pt.x) << " a=" << pt.a << " b=" << pt.b;
    }
    EXPECT_GT(seen, 300u);
}

// The values the documentation gives, which P and Q cannot hold.
TEST(LogTails, WhereTheTailsUnderflow) {
    // Q = 1e-400: log Q = -921.034...
    EXPECT_NEAR(log_q(1e200, 2.0, 1.0), -921.0340371976183, 1e-12);
    // P = exp(-1e200): log P = -1e200, to the last bit of the binary64 -b/x^a.
    EXPECT_TRUE(same_bits(log_p(1e-100, 2.0, 1.0), -0x1.4e718d7d7625ap+664));
    // Q = 1.05e-34, log Q = -78.24...
    EXPECT_NEAR(log_q(50.0, 20.0, 1.0), -78.24046010856293, 1e-13);
    EXPECT_EQ(vorn_cdf_gumbel2_Q(1e200, 2.0, 1.0), 0.0);
    EXPECT_EQ(vorn_cdf_gumbel2_P(1e-100, 2.0, 1.0), 0.0);
}

// Where the power leaves binary64's range and is rescaled, the flags of the
// pow that overflowed or underflowed are not left behind: only inexact, and
// what the result itself raises.  Flags set before a call survive it.
TEST(LogTails, RescaledPowerLeavesOnlyTheFlagsOfTheResult) {
    const struct {
        double x, a, b;
        bool upper;
        int flags;
    } cases[] = {
        {1e200, 2.0, 1.0, true, FE_INEXACT},                    // log Q = -921
        {1e-100, 2.0, 1.0, false, FE_INEXACT},                  // log P = -1e200
        {1e200, 2.0, 1.0, false, FE_INEXACT | FE_UNDERFLOW},    // log P = -1e-400: -0
        {1e-200, 2.0, 1e300, false, FE_INEXACT | FE_OVERFLOW},  // log P = -1e700: -inf
        {1e-200, 2.0, 1e300, true, FE_INEXACT | FE_UNDERFLOW},  // log Q = -e^-1e700: -0
        {1.5, 2500.0, 1e300, false, FE_INEXACT},                // x^a = 2^1462, the fourth power
        {10.0, 5000.0, 1.0, true, FE_INEXACT},                  // x^a = 1e5000, beyond 2^4088
    };
    for (const auto& c : cases) {
        std::feclearexcept(kFlags);
        const double r = c.upper ? log_q(c.x, c.a, c.b) : log_p(c.x, c.a, c.b);
        EXPECT_EQ(std::fetestexcept(kFlags), c.flags)
            << (c.upper ? "log Q(" : "log P(") << c.x << ", " << c.a << ", " << c.b << ") = " << r;
        std::feraiseexcept(kFlags);
        (void)(c.upper ? log_q(c.x, c.a, c.b) : log_p(c.x, c.a, c.b));
        EXPECT_EQ(std::fetestexcept(kFlags), kFlags);
    }
}

// A quiet NaN goes through as it does through P and Q, and raises what they
// raise: nothing of the log tails' own compares it with a signalling
// comparison.
TEST(LogTails, QuietNaNsRaiseWhatPAndQRaise) {
    const double kValues[] = {kNaN, -kNaN, 2.0, 0.5};
    for (double x : kValues) {
        for (double a : kValues) {
            for (double b : kValues) {
                if (!(std::isnan(x) || std::isnan(a) || std::isnan(b))) {
                    continue;
                }
                std::feclearexcept(kFlags);
                (void)vorn_cdf_gumbel2_P(x, a, b);
                (void)vorn_cdf_gumbel2_Q(x, a, b);
                const int want = std::fetestexcept(kFlags);
                std::feclearexcept(kFlags);
                const double lp = log_p(x, a, b);
                const double lq = log_q(x, a, b);
                EXPECT_EQ(std::fetestexcept(kFlags), want) << "x=" << x << " a=" << a << " b=" << b;
                EXPECT_TRUE(std::isnan(lp) && std::isnan(lq)) << "x=" << x << " a=" << a << " b=" << b;
            }
        }
    }
}

}  // namespace
