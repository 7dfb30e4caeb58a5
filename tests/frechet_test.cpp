// vorn::frechet of <vorn/gumbel2.hpp>: the type-2 Gumbel functions of z =
// (x - loc) / s with a = c and b = 1, bit for bit where z is an ordinary
// number; their semantics (loc finite, c and s positive and finite); and
// the answers where x - loc or (x - loc) / s lies beyond binary64's range.
// (Their accuracy against MPFR there is distribution_accuracy_test.cpp's.)

#include <cmath>
#include <limits>
#include <random>
#include <vorn/gumbel2.hpp>

#include "support.h"

namespace {

namespace f = vorn::frechet;
namespace g = vorn::gumbel2;
using vorn_test::kRoundingModes;
using vorn_test::same_bits;
using vorn_test::ScopedRounding;
using vorn_test::show;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Pair {
    const char* name;
    double (*frechet)(double, double, double, double);
    double (*gumbel2)(double, double, double);
};

const Pair kPairs[] = {
    {"pdf", f::pdf, g::pdf},
    {"log_pdf", f::log_pdf, g::log_pdf},
    {"cdf", f::cdf, g::cdf},
    {"sf", f::sf, g::sf},
    {"log_cdf", f::log_cdf, g::log_cdf},
    {"log_sf", f::log_sf, g::log_sf},
    {"ppf", f::ppf, g::ppf},
    {"isf", f::isf, g::isf},
    {"ppf_from_log", f::ppf_from_log, g::ppf_from_log},
    {"isf_from_log", f::isf_from_log, g::isf_from_log},
};

bool is_quantile(const Pair& p) {
    return (p.name[0] == 'p' && p.name[1] == 'p') || p.name[0] == 'i';
}

// With loc = 0 and s = 1, z = x and the functions are the type-2 Gumbel
// ones with b = 1, bit for bit, in every mode; with a scale that is a power
// of two, the tails at x are those at x / s.
TEST(Frechet, TheTypeTwoGumbelFunctionsOfZ) {
    std::mt19937_64 rng(61);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (int i = 0; i < 2000; ++i) {
            const double c = std::exp2(unit(rng) * 10.0 - 5.0);
            const double x = std::exp2(unit(rng) * 200.0 - 100.0);
            const double p = unit(rng);
            const double lp = -std::exp2(unit(rng) * 40.0 - 20.0);
            for (const Pair& pair : kPairs) {
                const bool from_log = std::string(pair.name).find("from_log") != std::string::npos;
                const double v = is_quantile(pair) ? (from_log ? lp : p) : x;
                ASSERT_TRUE(same_bits(pair.frechet(v, c, 0.0, 1.0), pair.gumbel2(v, c, 1.0)))
                    << pair.name << "(" << show(v) << ", " << c << "), rounding " << m.name;
                if (!is_quantile(pair) && pair.name[0] != 'p' && pair.name[0] != 'l') {
                    ASSERT_TRUE(same_bits(pair.frechet(x, c, 0.0, 0x1p40), pair.gumbel2(x * 0x1p-40, c, 1.0)))
                        << pair.name << " with s = 2^40 at x = " << show(x) << ", rounding " << m.name;
                }
            }
        }
    }
}

TEST(Frechet, Semantics) {
    for (const Pair& pair : kPairs) {
        const double v = is_quantile(pair) ? (pair.name[3] == '_' ? -1.0 : 0.5) : 3.0;
        for (double c : {0.0, -1.0, kInf, kNaN}) {
            EXPECT_TRUE(std::isnan(pair.frechet(v, c, 0.0, 1.0))) << pair.name << ", c = " << c;
        }
        for (double s : {0.0, -2.0, kInf, kNaN}) {
            EXPECT_TRUE(std::isnan(pair.frechet(v, 2.0, 0.0, s))) << pair.name << ", s = " << s;
        }
        for (double loc : {kInf, -kInf, kNaN}) {
            EXPECT_TRUE(std::isnan(pair.frechet(v, 2.0, loc, 1.0))) << pair.name << ", loc = " << loc;
        }
        EXPECT_TRUE(std::isnan(pair.frechet(kNaN, 2.0, 0.0, 1.0))) << pair.name;
    }
    // At and below the location, the limits; x = +inf, the other end.
    for (double x : {1.0, 0.5, -kInf}) {
        EXPECT_TRUE(same_bits(f::pdf(x, 2.0, 1.0, 3.0), 0.0)) << x;
        EXPECT_TRUE(same_bits(f::log_pdf(x, 2.0, 1.0, 3.0), -kInf)) << x;
        EXPECT_TRUE(same_bits(f::cdf(x, 2.0, 1.0, 3.0), 0.0)) << x;
        EXPECT_TRUE(same_bits(f::sf(x, 2.0, 1.0, 3.0), 1.0)) << x;
        EXPECT_TRUE(same_bits(f::log_cdf(x, 2.0, 1.0, 3.0), -kInf)) << x;
        EXPECT_TRUE(same_bits(f::log_sf(x, 2.0, 1.0, 3.0), 0.0)) << x;
    }
    EXPECT_TRUE(same_bits(f::pdf(kInf, 2.0, 1.0, 3.0), 0.0));
    EXPECT_TRUE(same_bits(f::log_pdf(kInf, 2.0, 1.0, 3.0), -kInf));
    EXPECT_TRUE(same_bits(f::cdf(kInf, 2.0, 1.0, 3.0), 1.0));
    EXPECT_TRUE(same_bits(f::sf(kInf, 2.0, 1.0, 3.0), 0.0));
    EXPECT_TRUE(same_bits(f::log_cdf(kInf, 2.0, 1.0, 3.0), 0.0));
    EXPECT_TRUE(same_bits(f::log_sf(kInf, 2.0, 1.0, 3.0), -kInf));
    // The quantiles' ends are loc and +inf.
    EXPECT_TRUE(same_bits(f::ppf(0.0, 2.0, -5.0, 3.0), -5.0));
    EXPECT_TRUE(same_bits(f::ppf(1.0, 2.0, -5.0, 3.0), kInf));
    EXPECT_TRUE(same_bits(f::isf(1.0, 2.0, -5.0, 3.0), -5.0));
    EXPECT_TRUE(same_bits(f::isf_from_log(-kInf, 2.0, -5.0, 3.0), kInf));
}

// Where z or x - loc is beyond binary64's range, the values stay right.
// The hazard f / (1 - F): 0 off the support and at +inf (a/x there), NaN
// for invalid parameters; inside, the density over the upper tail, also
// where u = b x^-a is below the pairs' range (h = a/x) and beyond binary64
// (h = 0).
TEST(Frechet, Hazard) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {0.0, -1.0, -inf, inf}) {
        EXPECT_TRUE(same_bits(g::hazard(x, 2.0, 1.0), 0.0)) << x;
        EXPECT_TRUE(same_bits(g::log_hazard(x, 2.0, 1.0), -inf)) << x;
    }
    EXPECT_TRUE(same_bits(f::hazard(1.0, 2.0, 1.0, 1.0), 0.0));
    EXPECT_TRUE(same_bits(f::log_hazard(0.5, 2.0, 1.0, 1.0), -inf));
    EXPECT_TRUE(std::isnan(g::hazard(1.0, -2.0, 1.0)));
    EXPECT_TRUE(std::isnan(f::log_hazard(1.0, 2.0, 0.0, 0.0)));
    for (double x : {0.3, 1.0, 4.0}) {
        const double want = g::pdf(x, 2.0, 1.5) / g::sf(x, 2.0, 1.5);
        EXPECT_NEAR(g::hazard(x, 2.0, 1.5), want, 8e-16 * want) << x;
        const double log_want = std::log(f::pdf(x + 1.0, 2.0, 1.0, 1.5) / f::sf(x + 1.0, 2.0, 1.0, 1.5));
        EXPECT_NEAR(f::log_hazard(x + 1.0, 2.0, 1.0, 1.5), log_want, 8e-16 * (1.0 + std::fabs(log_want))) << x;
    }
    // u below the pairs' range: h = a/x, and log h = log(a/x) - u/2, which
    // is all there is at a/x = 1.
    EXPECT_TRUE(same_bits(g::hazard(0x1p+1000, 1.0, 1e-300), 0x1p-1000));
    EXPECT_TRUE(same_bits(g::log_hazard(2.0, 2.0, 1e-300), -1e-300 / 8.0));  // u = 1e-300/4
    // u beyond binary64: h = 0.
    EXPECT_TRUE(same_bits(g::hazard(1e-300, 2.0, 1.0), 0.0));
    EXPECT_TRUE(same_bits(g::log_hazard(1e-300, 2.0, 1.0), -inf));
}

// The density where u = b x^-a is beyond 1096, e^-u beyond the pairs'
// range, but (a/x) u e^-u a normal double: within an ulp of its exact
// value (mpmath at 3000 bits), where it was 0.
TEST(Frechet, DensityWhereUIsLarge) {
    struct Case {
        double got, exact;
    };
    const Case cases[] = {
        {g::pdf(1.0, 0x1.7e43c8800759cp+996, 0x1.2cp+10), 8.4295222658125595e-219},
        {g::pdf(0x0.4a36adaa28d5dp-1022, 0x1.c8a5b5941a818p-6, 0x1.802a9eadbcc4ep-19), 2.2994743475482114e-174},
        {f::pdf(1.0, 1e300, 0x1.2fe2151554125p-994, 1.0), 8.4295222658118749e-219},
    };
    for (const Case& c : cases) {
        const double inf = std::numeric_limits<double>::infinity();
        EXPECT_TRUE(c.got >= std::nextafter(c.exact, -inf) && c.got <= std::nextafter(c.exact, inf))
            << show(c.got) << " against " << show(c.exact);
    }
}

TEST(Frechet, BeyondTheRange) {
    struct Case {
        const char* what;
        double got, want, tolerance;
    };
    const double ln10 = std::log(10.0);
    const Case cases[] = {
        // z = 1e310: log Q = log(1 - exp(-z^-0.05)) = log(z^-0.05) + ... = -0.05 ln z
        {"log_sf(1e300, 0.05, 0, 1e-10)", f::log_sf(1e300, 0.05, 0.0, 1e-10), -0.05 * 310.0 * ln10, 1e-14},
        // z = 1e-330: log P = -z^-0.1 = -1e33
        {"log_cdf(1e-300, 0.1, 0, 1e30)", f::log_cdf(1e-300, 0.1, 0.0, 1e30), -1e33, 1e-14},
        // x - loc = 1.6e308, beyond range; z = 1.6e308 / 1e10 = 1.6e298
        {"sf(1.5e308, 0.01, -1e307, 1e10)", f::sf(1.5e308, 0.01, -1e307, 1e10), -std::expm1(-std::pow(1.6e298, -0.01)),
         1e-13},
        {"log_sf(1.5e308, 2, -1e307, 1e10)", f::log_sf(1.5e308, 2.0, -1e307, 1e10), -2.0 * std::log(1.6e298), 1e-14},
        {"log_pdf(1e300, 2, 0, 1e-300)", f::log_pdf(1e300, 2.0, 0.0, 1e-300),
         std::log(2.0) + 300.0 * ln10 - 3.0 * 600.0 * ln10, 1e-14},
        // The quantile from log q = -1e-300 at c = 2, s = 1e100: 1e100 / sqrt(1e-300)
        {"isf_from_log(-1e-300, 2, 0, 1e100)", f::ppf_from_log(-1e-300, 2.0, 0.0, 1e100), 1e250, 1e-14},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got / c.want, 1.0, c.tolerance) << c.what << " = " << show(c.got) << ", want " << show(c.want);
    }
}

// The quantiles invert the tails with a location and a scale, where x -
// loc keeps z's digits (x at least twice |loc|) and x is finite.  A
// relative change d of z moves log P by c |t| d, and Q, far out, by c d.
TEST(Frechet, QuantilesInvertTheTails) {
    std::size_t checked = 0;
    for (double c : {0.3, 1.0, 4.0}) {
        for (double loc : {-10.0, 0.0, 2.5}) {
            for (double s : {0.01, 1.0, 300.0}) {
                for (double p : {1e-300, 1e-10, 0.1, 0.5}) {
                    const double x = f::ppf(p, c, loc, s);
                    const double at = -std::log(p);
                    if (std::isfinite(x) && std::fabs(x) >= 2.0 * std::fabs(loc)) {
                        ++checked;
                        EXPECT_NEAR(f::cdf(x, c, loc, s) / p, 1.0, 64 * 0x1p-53 * (1.0 + c * at))
                            << "c=" << c << " loc=" << loc << " s=" << s << " p=" << p;
                    }
                    const double y = f::isf(p, c, loc, s);
                    if (std::isfinite(y) && std::fabs(y) >= 2.0 * std::fabs(loc)) {
                        ++checked;
                        EXPECT_NEAR(f::sf(y, c, loc, s) / p, 1.0, 64 * 0x1p-53 * (1.0 + c * (p > 0.1 ? at : 1.0)))
                            << "c=" << c << " loc=" << loc << " s=" << s << " q=" << p;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 100u);
}

}  // namespace
