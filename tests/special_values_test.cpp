// Values of P and Q that follow exactly from the definition, compared bit for
// bit (the sign of a zero counts), in every rounding mode where the answer
// does not depend on it.

#include <vorn/cdf/gumbel2.h>

#include <cmath>
#include <limits>

#include "support.h"

namespace {

using vorn_test::kRoundingModes;
using vorn_test::opaque;
using vorn_test::same_value;
using vorn_test::ScopedRounding;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

static_assert(noexcept(vorn_cdf_gumbel2_P(1.0, 1.0, 1.0)), "P is noexcept for C++ callers");
static_assert(noexcept(vorn_cdf_gumbel2_Q(1.0, 1.0, 1.0)), "Q is noexcept for C++ callers");

struct FixedCase {
    const char* what;
    double x, a, b;
    double p, q;               // NaN means "any NaN"
    bool every_rounding_mode;  // false: the answer holds in round-to-nearest only
};

const FixedCase kFixedCases[] = {
    // x == 0 is answered before any arithmetic, whatever a and b are.
    {"x = +0", 0.0, 1.0, 1.0, 0.0, 1.0, true},
    {"x = -0", -0.0, 1.0, 1.0, 0.0, 1.0, true},
    {"x = 0, a and b NaN", 0.0, kNaN, kNaN, 0.0, 1.0, true},
    {"x = -0, a = +inf, b = -inf", -0.0, kInf, -kInf, 0.0, 1.0, true},
    {"x = 0, a = 0, b = 0", 0.0, 0.0, 0.0, 0.0, 1.0, true},
    {"x = -0, a = -1, b = -1", -0.0, -1.0, -1.0, 0.0, 1.0, true},
    // t = -0: P is one and Q is +0 (not -0, which 1 - 1 gives when rounding down).
    {"b = +0", 2.0, 3.0, 0.0, 1.0, 0.0, true},
    {"x = +inf", kInf, 1.0, 1.0, 1.0, 0.0, true},
    {"x = +inf, large b", kInf, 0.5, 1e300, 1.0, 0.0, true},
    {"x^a overflows", 1e200, 2.0, 1.0, 1.0, 0.0, false},
    // t = +0 from outside the domain: Q is -0.
    {"b = -0", 2.0, 3.0, -0.0, 1.0, -0.0, true},
    {"x = -inf, odd a", -kInf, 1.0, 1.0, 1.0, -0.0, true},
    {"x = -inf, even a", -kInf, 2.0, 1.0, 1.0, 0.0, true},
    // t = -inf: the same answers as at x = 0, reached through the formula.
    {"x^a underflows", 1e-200, 2.0, 1.0, 0.0, 1.0, false},
    {"b = +inf", 2.0, 1.0, kInf, 0.0, 1.0, true},
    // t = +inf: results outside [0, 1] come back as they are.
    {"b = -inf", 2.0, 1.0, -kInf, kInf, -kInf, true},
    {"x^a underflows to -0", -1e-200, 3.0, 1.0, kInf, -kInf, false},
    // Far upper tail: P has rounded to one, Q keeps every digit.
    {"x = 1e10, a = 2", 1e10, 2.0, 1.0, 1.0, 1e-20, false},
    // NaNs go through the formula and come out.
    {"x = NaN", kNaN, 1.0, 1.0, kNaN, kNaN, true},
    {"x = NaN, a = -2", kNaN, -2.0, 1.0, kNaN, kNaN, true},
    {"b = NaN", 2.0, 1.0, kNaN, kNaN, kNaN, true},
    {"a = NaN, x = 2", 2.0, kNaN, 1.0, kNaN, kNaN, true},
    {"negative x, non-integer a", -1.0, 0.5, 1.0, kNaN, kNaN, true},
    {"0 / 0 in the exponent", 1e-200, 2.0, 0.0, kNaN, kNaN, false},
    {"inf / inf in the exponent", kInf, 1.0, kInf, kNaN, kNaN, true},
};

void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.what;
}

class FixedValues : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedValues, BitExactInEveryApplicableRoundingMode) {
    const FixedCase& c = GetParam();
    for (const auto& m : kRoundingModes) {
        if (!c.every_rounding_mode && m.mode != FE_TONEAREST) {
            continue;
        }
        ScopedRounding rounding(m.mode);
        EXPECT_TRUE(same_value(vorn_cdf_gumbel2_P(c.x, c.a, c.b), c.p)) << c.what << ": P, rounding " << m.name;
        EXPECT_TRUE(same_value(vorn_cdf_gumbel2_Q(c.x, c.a, c.b), c.q)) << c.what << ": Q, rounding " << m.name;
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialValues, FixedValues, ::testing::ValuesIn(kFixedCases), vorn_test::case_name<FixedCase>);

// Cases whose exponent t is exact, so that P = exp(t) and Q = -expm1(t) are
// fixed by the math library alone.  pow(1, a) and pow(x, 0) are exactly one
// in every rounding mode; other exact powers are exact only to nearest (the
// math library may round them down under directed rounding).
struct ExactExponentCase {
    const char* what;
    double x, a, b, t;
    bool every_rounding_mode;
};

const ExactExponentCase kExactExponentCases[] = {
    {"x = 1, b = 1: P = 1/e", 1.0, 1.0, 1.0, -1.0, true},
    {"x = 1, huge a", 1.0, 1e300, 2.5, -2.5, true},
    {"x = 1, a = NaN", 1.0, kNaN, 0.75, -0.75, true},
    {"x = 1, a = -inf", 1.0, -kInf, 3.0, -3.0, true},
    {"a = 0", 5.0, 0.0, 1.0, -1.0, true},
    {"a = -0, x = -3", -3.0, -0.0, 0.125, -0.125, true},
    {"a = 0, x = NaN", kNaN, 0.0, 2.0, -2.0, true},
    {"a = 0, x = +inf", kInf, 0.0, 4.0, -4.0, true},
    {"x = 2, a = 1", 2.0, 1.0, 1.0, -0.5, false},
    {"x = 2, a = 3: exponent a, not -a", 2.0, 3.0, 1.0, -0.125, false},
    {"x = 0.5, a = 2", 0.5, 2.0, 3.0, -12.0, false},
    {"x = 4, a = -0.5", 4.0, -0.5, 1.0, -2.0, false},
    {"x = -1, a = 1: P = e, Q = 1 - e", -1.0, 1.0, 1.0, 1.0, false},
    {"x = -2, a = 2", -2.0, 2.0, 1.0, -0.25, false},
};

void PrintTo(const ExactExponentCase& c, std::ostream* os) {
    *os << c.what;
}

class ExactExponent : public ::testing::TestWithParam<ExactExponentCase> {};

TEST_P(ExactExponent, MatchesExpAndExpm1OfTheExponent) {
    const ExactExponentCase& c = GetParam();
    for (const auto& m : kRoundingModes) {
        if (!c.every_rounding_mode && m.mode != FE_TONEAREST) {
            continue;
        }
        ScopedRounding rounding(m.mode);
        const double t = opaque(c.t);
        // Each result is stored as a binary64 before it is compared or
        // negated: an x87 math library returns a wider value.
        EXPECT_TRUE(same_value(vorn_cdf_gumbel2_P(c.x, c.a, c.b), opaque(std::exp(t))))
            << c.what << ": P, rounding " << m.name;
        EXPECT_TRUE(same_value(vorn_cdf_gumbel2_Q(c.x, c.a, c.b), -opaque(std::expm1(t))))
            << c.what << ": Q, rounding " << m.name;
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialValues, ExactExponent, ::testing::ValuesIn(kExactExponentCases),
                         vorn_test::case_name<ExactExponentCase>);

// Under directed rounding (-b)/u and -(b/u) round in opposite directions.
// The exponent is (-b)/u; a compiler that rewrote it into the other form
// (valid only in round-to-nearest) would fail here.
TEST(SpecialValues, SignIsFlippedBeforeTheDivision) {
    ASSERT_TRUE(vorn_test::binary64_division_available()) << "no binary64 division to compare with";
    struct Input {
        double x, a, b;
    };
    const Input inputs[] = {{3.0, 1.0, 1.0}, {3.0, 1.0, 1e-20}, {7.0, 1.0, 2.0}, {10.0, 1.0, 1.0}};
    for (const auto& m : kRoundingModes) {
        if (m.mode != FE_UPWARD && m.mode != FE_DOWNWARD) {
            continue;  // the two orders round alike to nearest and toward zero
        }
        ScopedRounding rounding(m.mode);
        for (const auto& in : inputs) {
            const double u = opaque(std::pow(opaque(in.x), opaque(in.a)));
            const double flipped_first = vorn_test::divide(-opaque(in.b), u);
            const double flipped_after = -vorn_test::divide(opaque(in.b), u);
            ASSERT_NE(vorn_test::bits(flipped_first), vorn_test::bits(flipped_after))
                << "inputs do not tell the two orders apart";
            EXPECT_TRUE(same_value(vorn_cdf_gumbel2_P(in.x, in.a, in.b), opaque(std::exp(flipped_first))))
                << "x = " << in.x << ", rounding " << m.name;
            EXPECT_TRUE(same_value(vorn_cdf_gumbel2_Q(in.x, in.a, in.b), -opaque(std::expm1(flipped_first))))
                << "x = " << in.x << ", rounding " << m.name;
        }
    }
}

}  // namespace
