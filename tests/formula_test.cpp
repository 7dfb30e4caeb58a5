// The library's contract, on every platform: P and Q are the ordered formula
// evaluated in binary64 with the platform's pow, exp and expm1, so they agree
// bit for bit with the tests' own step-by-step evaluation, in every rounding
// mode.  This holds whatever the math library's accuracy; that is measured
// separately (accuracy_test.cpp).

#include <vorn/cdf/gumbel2.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "support.h"

namespace {

using vorn_test::Formula;
using vorn_test::kRoundingModes;
using vorn_test::same_value;
using vorn_test::ScopedRounding;
using vorn_test::show;

struct Triple {
    double x, a, b;
};

// Points on the domain, over the bulk and both tails.
std::vector<Triple> domain_points() {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Triple> out;
    for (int i = 0; i < 20000; ++i) {
        out.push_back({std::exp2(unit(rng) * 80.0 - 40.0), 0.1 + 8.0 * unit(rng), std::exp2(unit(rng) * 40.0 - 20.0)});
    }
    return out;
}

TEST(Formula, SameBitsAsTheStepsInEveryMode) {
    const std::vector<Triple> points = domain_points();
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        std::size_t differ = 0;
        for (const Triple& in : points) {
            const double p = vorn_cdf_gumbel2_P(in.x, in.a, in.b);
            const double q = vorn_cdf_gumbel2_Q(in.x, in.a, in.b);
            const bool same =
                same_value(p, Formula::P(in.x, in.a, in.b)) && same_value(q, Formula::Q(in.x, in.a, in.b));
            if (!same && ++differ <= 5) {
                ADD_FAILURE() << "x=" << show(in.x) << " a=" << show(in.a) << " b=" << show(in.b) << ", rounding "
                              << m.name << ": P=" << show(p) << " Q=" << show(q);
            }
        }
        EXPECT_EQ(differ, 0u) << "rounding " << m.name;
    }
}

// With a = 1 and a tiny quotient, Q = -expm1(t) is t to within its last bit,
// so Q shows how the division b / x was rounded.  Quotients drawn at random
// from the normal and the subnormal range must come out rounded once, as
// binary64 division rounds them.  Rounding to nearest first to the x87's
// 64-bit significand and then to binary64 gives another answer for about one
// in 2^11 of them (the directed roundings compose without harm); the sample
// is checked to contain such quotients wherever long double is that format.
TEST(Formula, QuotientIsRoundedOnce) {
    ASSERT_TRUE(vorn_test::binary64_division_available()) << "no binary64 division to compare with";
    std::mt19937_64 rng(11);
    std::vector<Triple> points;
    for (int i = 0; i < 1 << 18; ++i) {
        const double x = 1.0 + static_cast<double>(rng() >> 12) * 0x1p-52;  // [1, 2)
        const double mantissa = 1.0 + static_cast<double>(rng() >> 12) * 0x1p-52;
        const int exponent = i % 2 == 0 ? -80 - static_cast<int>(rng() % 900) : -1023 - static_cast<int>(rng() % 52);
        points.push_back({x, 1.0, std::ldexp(mantissa, exponent)});
    }
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        std::size_t differ = 0;
        std::size_t twice_rounded_differs = 0;
        for (const Triple& in : points) {
            const double q = vorn_cdf_gumbel2_Q(in.x, in.a, in.b);
            if (!same_value(q, Formula::Q(in.x, in.a, in.b)) && ++differ <= 5) {
                ADD_FAILURE() << "b=" << show(in.b) << " x=" << show(in.x) << ", rounding " << m.name
                              << ": Q=" << show(q) << ", want " << show(Formula::Q(in.x, in.a, in.b));
            }
            const long double wide = vorn_test::opaque_wide(static_cast<long double>(-in.b)) /
                                     vorn_test::opaque_wide(static_cast<long double>(in.x));
            twice_rounded_differs += vorn_test::bits(vorn_test::opaque(static_cast<double>(wide))) !=
                                     vorn_test::bits(vorn_test::divide(-in.b, in.x));
        }
        EXPECT_EQ(differ, 0u) << "rounding " << m.name;
        if (vorn_test::kLongDoubleIsX87 && m.mode == FE_TONEAREST) {
            EXPECT_GT(twice_rounded_differs, 20u) << "rounding " << m.name << ": the sample does not tell a division "
                                                  << "rounded twice from one rounded once";
        }
    }
}

}  // namespace
