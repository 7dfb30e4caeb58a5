// The distribution's semantics of <vorn/gumbel2.hpp>: the special values of
// every function in one table; the same bits in every rounding mode; the
// answers where x^a leaves binary64's range;
// the quantiles as inverses of the tails; and nothing raised for a point
// the semantics settle.  (Their accuracy against MPFR is
// distribution_accuracy_test.cpp's.)

#include <cfenv>
#include <cmath>
#include <limits>
#include <random>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "support.h"

namespace {

namespace g = vorn::gumbel2;
using vorn_test::kRoundingModes;
using vorn_test::same_bits;
using vorn_test::ScopedRounding;
using vorn_test::show;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

using Fn = double (*)(double, double, double);

struct Named {
    const char* name;
    Fn fn;
};

// The density and the tails, with their values below the support and at
// x = +inf.
struct AtTheEnds {
    Named f;
    double below;
    double at_infinity;
};

const AtTheEnds kOfX[] = {
    {{"pdf", g::pdf}, 0.0, 0.0}, {{"log_pdf", g::log_pdf}, -kInf, -kInf}, {{"cdf", g::cdf}, 0.0, 1.0},
    {{"sf", g::sf}, 1.0, 0.0},   {{"log_cdf", g::log_cdf}, -kInf, 0.0},   {{"log_sf", g::log_sf}, 0.0, -kInf},
};

// The quantiles, with the ends of their domain: x at the bottom and the top
// of [0, 1] (of [-inf, 0] for the logs), and the bottom and the top.
struct Quantile {
    Named f;
    double bottom, top;
    double x_at_bottom, x_at_top;
};

const Quantile kOfP[] = {
    {{"ppf", g::ppf}, 0.0, 1.0, 0.0, kInf},
    {{"isf", g::isf}, 0.0, 1.0, kInf, 0.0},
    {{"ppf_from_log", g::ppf_from_log}, -kInf, 0.0, 0.0, kInf},
    {{"isf_from_log", g::isf_from_log}, -kInf, 0.0, kInf, 0.0},
};

// Parameters that are not positive and finite, and a valid pair.
const double kBadParameters[] = {0.0, -0.0, -1.0, -kInf, kInf, kNaN, -kTiny};

TEST(Distribution, InvalidParametersAndNaNsGiveNaN) {
    for (const AtTheEnds& f : kOfX) {
        for (double bad : kBadParameters) {
            for (double x : {2.0, -1.0, 0.0, kInf}) {
                EXPECT_TRUE(std::isnan(f.f.fn(x, bad, 1.5))) << f.f.name << "(" << x << ", " << bad << ", 1.5)";
                EXPECT_TRUE(std::isnan(f.f.fn(x, 1.5, bad))) << f.f.name << "(" << x << ", 1.5, " << bad << ")";
            }
        }
        EXPECT_TRUE(std::isnan(f.f.fn(kNaN, 2.0, 1.0))) << f.f.name;
        EXPECT_TRUE(std::isnan(f.f.fn(-kNaN, 2.0, 1.0))) << f.f.name;
    }
    for (const Quantile& f : kOfP) {
        const double inside = f.bottom == 0.0 ? 0.25 : -1.0;
        for (double bad : kBadParameters) {
            EXPECT_TRUE(std::isnan(f.f.fn(inside, bad, 1.5))) << f.f.name << ", a = " << bad;
            EXPECT_TRUE(std::isnan(f.f.fn(inside, 1.5, bad))) << f.f.name << ", b = " << bad;
            EXPECT_TRUE(std::isnan(f.f.fn(f.top, bad, 1.5))) << f.f.name << ", a = " << bad << " at the top";
        }
        EXPECT_TRUE(std::isnan(f.f.fn(kNaN, 2.0, 1.0))) << f.f.name;
        // Outside the domain of probabilities.
        for (double outside : {std::nextafter(f.top, kInf), f.top + 1.0, kInf, std::nextafter(f.bottom, -kInf)}) {
            if (!(outside == -kInf && f.bottom == -kInf)) {
                EXPECT_TRUE(std::isnan(f.f.fn(outside, 2.0, 1.0))) << f.f.name << "(" << show(outside) << ")";
            }
        }
    }
}

TEST(Distribution, TheEndsOfTheSupport) {
    for (const AtTheEnds& f : kOfX) {
        for (double x : {-0.0, 0.0, -kTiny, -1.0, -kMax, -kInf}) {
            EXPECT_TRUE(same_bits(f.f.fn(x, 2.0, 3.0), f.below)) << f.f.name << "(" << show(x) << ")";
        }
        EXPECT_TRUE(same_bits(f.f.fn(kInf, 2.0, 3.0), f.at_infinity)) << f.f.name << "(inf)";
    }
    for (const Quantile& f : kOfP) {
        EXPECT_TRUE(same_bits(f.f.fn(f.bottom, 2.0, 3.0), f.x_at_bottom)) << f.f.name << " at the bottom";
        EXPECT_TRUE(same_bits(f.f.fn(f.top, 2.0, 3.0), f.x_at_top)) << f.f.name << " at the top";
        if (f.top == 0.0) {
            EXPECT_TRUE(same_bits(f.f.fn(-0.0, 2.0, 3.0), f.x_at_top)) << f.f.name << " at -0";
        }
    }
}

// A point the semantics settle (invalid, NaN, outside the support, an end
// of the domain) evaluates nothing and raises nothing.
TEST(Distribution, SettledPointsRaiseNothing) {
    using vorn_test::kFlags;
    const double points[][3] = {{2.0, -1.0, 1.0}, {2.0, 1.0, kInf}, {-3.0, 2.0, 1.0}, {kInf, 2.0, 1.0},
                                {0.0, 2.0, 1.0},  {kNaN, 2.0, 1.0}, {2.0, kNaN, 1.0}, {1e300, 0.0, 1e300}};
    for (const auto& pt : points) {
        for (const AtTheEnds& f : kOfX) {
            std::feclearexcept(kFlags);
            (void)vorn_test::opaque(f.f.fn(pt[0], pt[1], pt[2]));
            EXPECT_EQ(std::fetestexcept(kFlags), 0)
                << f.f.name << "(" << pt[0] << ", " << pt[1] << ", " << pt[2] << ")";
        }
    }
    for (const Quantile& f : kOfP) {
        for (double p : {f.bottom, f.top, kNaN, f.top + 1.0}) {
            std::feclearexcept(kFlags);
            (void)vorn_test::opaque(f.f.fn(p, 2.0, 1.0));
            EXPECT_EQ(std::fetestexcept(kFlags), 0) << f.f.name << "(" << p << ")";
        }
    }
}

// Every function gives the same bits in every rounding mode, scalar and
// array alike, over the whole range of x, a and b (each call computes in
// round to nearest), and the caller's mode is what it was afterwards.
TEST(Distribution, TheSameBitsInEveryRoundingMode) {
    std::mt19937_64 rng(51);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr std::size_t kPoints = 3000;
    std::vector<double> x(kPoints), p(kPoints), lp(kPoints), a(kPoints), b(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i) {
        x[i] = std::exp2(unit(rng) * 2100.0 - 1070.0);
        a[i] = std::exp2(unit(rng) * 40.0 - 20.0);
        b[i] = std::exp2(unit(rng) * 2000.0 - 1000.0);
        p[i] = unit(rng);
        lp[i] = -std::exp2(unit(rng) * 2000.0 - 1000.0);
    }
    struct Row {
        Named f;
        const std::vector<double>* first;
        void (*array)(std::ptrdiff_t, const double*, const double*, const double*, double*);
    };
    using F = g::Function;
    const Row rows[] = {
        {{"pdf", g::pdf}, &x, g::apply<F::pdf>},
        {{"log_pdf", g::log_pdf}, &x, g::apply<F::log_pdf>},
        {{"cdf", g::cdf}, &x, g::apply<F::cdf>},
        {{"sf", g::sf}, &x, g::apply<F::sf>},
        {{"log_cdf", g::log_cdf}, &x, g::apply<F::log_cdf>},
        {{"log_sf", g::log_sf}, &x, g::apply<F::log_sf>},
        {{"ppf", g::ppf}, &p, g::apply<F::ppf>},
        {{"isf", g::isf}, &p, g::apply<F::isf>},
        {{"ppf_from_log", g::ppf_from_log}, &lp, g::apply<F::ppf_from_log>},
        {{"isf_from_log", g::isf_from_log}, &lp, g::apply<F::isf_from_log>},
    };
    for (const Row& r : rows) {
        const std::vector<double>& v = *r.first;
        std::vector<double> nearest(kPoints), array(kPoints);
        for (std::size_t i = 0; i < kPoints; ++i) {
            nearest[i] = r.f.fn(v[i], a[i], b[i]);
        }
        for (const auto& m : kRoundingModes) {
            ScopedRounding rounding(m.mode);
            r.array(static_cast<std::ptrdiff_t>(kPoints), v.data(), a.data(), b.data(), array.data());
            EXPECT_EQ(std::fegetround(), m.mode) << r.f.name;
            for (std::size_t i = 0; i < kPoints; ++i) {
                const double scalar = r.f.fn(v[i], a[i], b[i]);
                ASSERT_TRUE(same_bits(scalar, nearest[i]))
                    << r.f.name << "(" << show(v[i]) << ", " << show(a[i]) << ", " << show(b[i]) << ") " << m.name
                    << ": " << show(scalar) << ", to nearest " << show(nearest[i]);
                ASSERT_TRUE(same_bits(array[i], nearest[i])) << r.f.name << " array " << m.name << " at " << i;
            }
        }
    }
}

// The examples where x^a overflows or underflows: the formula's P and Q
// saturate, the distribution's tails do not.  (Within 1e-14: these are
// about the range; the accuracy tests hold each platform to its bounds.)
TEST(Distribution, TailsWhereThePowerLeavesTheRange) {
    struct Case {
        const char* what;
        double got, want, tolerance;
    };
    const Case cases[] = {
        // Q(1e7, 50, 100^50) = -expm1(-100^50 / 1e350) = 1e-250 (1 - 5e-251 ...)
        {"sf(1e7, 50, 100^50)", g::sf(1e7, 50.0, 1e100), 1e-250, 1e-14},
        // P(1e155, 2, 1e300) = exp(-1e300 / 1e310) = exp(-1e-10)
        {"cdf(1e155, 2, 1e300)", g::cdf(1e155, 2.0, 1e300), std::exp(-1e-10), 1e-14},
        {"sf(1e155, 2, 1e300)", g::sf(1e155, 2.0, 1e300), -std::expm1(-1e-10), 1e-14},
        {"log_sf(1e200, 2, 1)", g::log_sf(1e200, 2.0, 1.0), -400.0 * std::log(10.0), 1e-14},
        {"log_pdf(1e200, 2, 1)", g::log_pdf(1e200, 2.0, 1.0), std::log(2.0) - 600.0 * std::log(10.0), 1e-14},
        // x^a = 2^-1080: t = -2^-1070 / 2^-1080 = -1024, and the density
        // 2 b x^-3 e^t = 2^551 e^-1024.
        {"pdf(2^-540, 2, 2^-1070)", g::pdf(0x1p-540, 2.0, 0x1p-1070), std::exp(551.0 * std::log(2.0) - 1024.0), 1e-13},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got / c.want, 1.0, c.tolerance) << c.what << " = " << show(c.got) << ", want " << show(c.want);
    }
    // log P at 1e-200 with a = 2: -b / x^a = -1e400, beyond range: -inf,
    // with overflow; at a = 1.5 it is finite, -1e300.
    EXPECT_TRUE(same_bits(g::log_cdf(1e-200, 2.0, 1.0), -kInf));
    EXPECT_NEAR(g::log_cdf(1e-200, 1.5, 1.0) / -1e300, 1.0, 1e-14);
}

// The quantiles invert the tails, each way in, where the probability is
// well conditioned (below 1/2), over the whole range of x.
TEST(Distribution, QuantilesInvertTheTails) {
    std::mt19937_64 rng(52);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 3000; ++i) {
        const double a = std::exp2(unit(rng) * 6.0 - 2.0);
        const double b = std::exp2(unit(rng) * 400.0 - 200.0);
        const double x = std::exp2(unit(rng) * 1600.0 - 800.0);
        const double lp = g::log_cdf(x, a, b), lq = g::log_sf(x, a, b);
        const double p = g::cdf(x, a, b), q = g::sf(x, a, b);
        // x's relative change for a relative change d of a tail that is
        // e^t: d / (a |t|), or for an upper tail Q ~ |t| far out: d / a;
        // and for an absolute change d of a log tail, d / a.
        const double at = -lp;
        if (at > 1.0 && at < 1e300 && p > 1e-300) {
            const double back = g::ppf(p, a, b);
            EXPECT_NEAR(back / x, 1.0, 64 * 0x1p-53 * (1.0 + 1.0 / (a * at)) * 8) << "ppf x=" << show(x);
        }
        if (at > 1.0 && at < 1e300) {
            EXPECT_NEAR(g::ppf_from_log(lp, a, b) / x, 1.0, 64 * 0x1p-53 * (1.0 + 1.0 / a))
                << "ppf_from_log x=" << show(x) << " a=" << a << " b=" << show(b);
        }
        if (lq < -1.0 && lq > -1e300) {
            EXPECT_NEAR(g::isf_from_log(lq, a, b) / x, 1.0, 64 * 0x1p-53 * (1.0 + (1.0 - lq) / a))
                << "isf_from_log x=" << show(x) << " a=" << a << " b=" << show(b);
            if (q > 1e-300) {
                EXPECT_NEAR(g::isf(q, a, b) / x, 1.0, 64 * 0x1p-53 * (1.0 + 1.0 / a) * 8) << "isf x=" << show(x);
            }
        }
    }
}

// The density is the derivative of the lower tail: a central difference of
// cdf, where the density is far from 0 and the step resolves it.
TEST(Distribution, DensityIsTheDerivativeOfTheTail) {
    for (double a : {0.5, 1.0, 2.5, 7.0}) {
        for (double b : {0.25, 1.0, 4.0}) {
            for (double x : {0.5, 0.9, 1.0, 1.7, 3.0}) {
                const double h = 1e-6 * x;
                const double slope = (g::cdf(x + h, a, b) - g::cdf(x - h, a, b)) / (2.0 * h);
                const double f = g::pdf(x, a, b);
                if (f > 1e-3) {
                    EXPECT_NEAR(slope / f, 1.0, 1e-7) << "a=" << a << " b=" << b << " x=" << x;
                }
                EXPECT_NEAR(g::log_pdf(x, a, b), std::log(f), 1e-14 * (1.0 + std::fabs(std::log(f))));
            }
        }
    }
}

}  // namespace
