// log_interval of <vorn/gumbel2.hpp>: log(P(hi) - P(lo)) against MPFR's
// correctly rounded values (tests/data/log_interval.txt), far in each tail
// where the difference of the tails has no digits left; the limits and
// NaNs of its semantics; the array forms against the scalar ones; the
// flags; and its monotony across the switches of its ways.

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

#include "reference_data.h"
#include "support.h"

namespace {

namespace f = vorn::frechet;
namespace g = vorn::gumbel2;
using vorn_test::same_bits;
using vorn_test::show;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// v moved by k doubles.
double next_by(double v, int k) {
    for (; k > 0; --k) {
        v = std::nextafter(v, kInf);
    }
    for (; k < 0; ++k) {
        v = std::nextafter(v, -kInf);
    }
    return v;
}

struct Row {
    bool frechet;
    double lo, hi, p1, p2, p3, want, want_probability;
};

std::vector<Row> rows() {
    std::vector<Row> out;
    for (const std::string& line : vorn_test::data_lines(VORN_INTERVAL_DATA)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        Row r{kind == "frechet", 0, 0, 0, 0, 0, 0, 0};
        const bool ok =
            r.frechet
                ? vorn_test::read_values(fields, {&r.lo, &r.hi, &r.p1, &r.p2, &r.p3, &r.want, &r.want_probability})
                : vorn_test::read_values(fields, {&r.lo, &r.hi, &r.p1, &r.p2, &r.want, &r.want_probability});
        if (ok) {
            out.push_back(r);
        }
    }
    return out;
}

double evaluate(const Row& r) {
    return r.frechet ? f::log_interval(r.lo, r.hi, r.p1, r.p2, r.p3) : g::log_interval(r.lo, r.hi, r.p1, r.p2);
}

double probability(const Row& r) {
    return r.frechet ? f::interval(r.lo, r.hi, r.p1, r.p2, r.p3) : g::interval(r.lo, r.hi, r.p1, r.p2);
}

double log_cdf(const Row& r, double x) {
    return r.frechet ? f::log_cdf(x, r.p1, r.p2, r.p3) : g::log_cdf(x, r.p1, r.p2);
}

double log_sf(const Row& r, double x) {
    return r.frechet ? f::log_sf(x, r.p1, r.p2, r.p3) : g::log_sf(x, r.p1, r.p2);
}

// Within an ulp of MPFR's correctly rounded value, both ends far in one
// tail (the lower tail at hi below 1e-300, or the upper tail at lo) as
// everywhere else: the tails' log u at each end, their difference w and
// log(1 - e^-w) are carried as pairs, and only the result is rounded.
TEST(LogInterval, AgainstMpfr) {
    const std::vector<Row> all = rows();
    ASSERT_GT(all.size(), 400u);
    int far = 0;
    double worst = 0.0, worst_far = 0.0;
    for (const Row& r : all) {
        const double got = evaluate(r);
        const double err = vorn_test::ulp_error(got, r.want);
        const bool upper = log_sf(r, r.lo) < -690.8;
        const bool lower = -log_cdf(r, r.hi) > 690.8;
        far += upper || lower;
        worst = std::max(worst, err);
        worst_far = upper || lower ? std::max(worst_far, err) : worst_far;
        EXPECT_LE(err, 1.0) << (r.frechet ? "frechet" : "gumbel2") << "(" << show(r.lo) << ", " << show(r.hi) << ", "
                            << show(r.p1) << ", " << show(r.p2) << (r.frechet ? ", " + show(r.p3) : std::string())
                            << ") = " << show(got) << ", correctly rounded " << show(r.want)
                            << (upper || lower ? ", far in one tail" : "");
    }
    EXPECT_GT(far, 150);
    std::printf("largest error %.3f ulps over %zu intervals; %.3f far in one tail (%d intervals)\n", worst, all.size(),
                worst_far, far);
}

// The examples of the documentation, where the difference of the tails is 0.
// The probability within an ulp of MPFR's correctly rounded value too: e
// to the power of the log's unrounded pair, where e to the power of the
// rounded log would lose |log P| / 2 ulp (P = 1e-20 from log P = -46).
TEST(Interval, AgainstMpfr) {
    const std::vector<Row> all = rows();
    double worst = 0.0, worst_exp = 0.0;
    for (const Row& r : all) {
        const double got = probability(r);
        const double err = vorn_test::ulp_error(got, r.want_probability);
        worst = std::max(worst, err);
        worst_exp = std::max(worst_exp, vorn_test::ulp_error(std::exp(r.want), r.want_probability));
        EXPECT_LE(err, 1.0) << (r.frechet ? "frechet" : "gumbel2") << "(" << show(r.lo) << ", " << show(r.hi) << ", "
                            << show(r.p1) << ", " << show(r.p2) << (r.frechet ? ", " + show(r.p3) : std::string())
                            << ") = " << show(got) << ", correctly rounded " << show(r.want_probability);
    }
    std::printf("largest error %.3f ulps over %zu intervals (e to the rounded log: %.1f ulps)\n", worst, all.size(),
                worst_exp);
}

TEST(LogInterval, WhereTheDifferenceOfTheTailsIsZero) {
    EXPECT_EQ(f::cdf(1e151, 2.0, 0.0, 1.0) - f::cdf(1e150, 2.0, 0.0, 1.0), 0.0);
    EXPECT_NEAR(f::log_interval(1e150, 1e151, 2.0, 0.0, 1.0), std::log(1e-300 - 1e-302), 1e-12);
    EXPECT_EQ(g::cdf(2e-150, 2.0, 1.0) - g::cdf(1e-150, 2.0, 1.0), 0.0);
    EXPECT_NEAR(g::log_interval(1e-150, 2e-150, 2.0, 1.0), -0.25e300, 1e285);
}

struct Case {
    const char* what;
    double lo, hi, want, want_probability;
};

// The limits and NaNs: a table for each parameterisation, a = c = 2 and b =
// s = 1 (loc = 0 for the type-2 Gumbel rows, 1 for the Frechet's); the
// probability's are the tails' own values where one end is outside.
TEST(LogInterval, Semantics) {
    const double lp2 = g::log_cdf(2.0, 2.0, 1.0), lq1 = g::log_sf(1.0, 2.0, 1.0);
    const double p2 = g::cdf(2.0, 2.0, 1.0), q1 = g::sf(1.0, 2.0, 1.0);
    const Case gumbel2[] = {
        {"lo = hi", 1.5, 1.5, -kInf, 0.0},
        {"lo > hi", 2.0, 1.0, kNaN, kNaN},
        {"lo at the support's start", 0.0, 2.0, lp2, p2},
        {"lo below it", -5.0, 2.0, lp2, p2},
        {"lo = -inf", -kInf, 2.0, lp2, p2},
        {"hi at the start", -1.0, 0.0, -kInf, 0.0},
        {"hi = +inf", 1.0, kInf, lq1, q1},
        {"the whole line", -kInf, kInf, 0.0, 1.0},
        {"lo = hi = +inf", kInf, kInf, -kInf, 0.0},
        {"NaN lo", kNaN, 2.0, kNaN, kNaN},
        {"NaN hi", 1.0, kNaN, kNaN, kNaN},
    };
    for (const Case& c : gumbel2) {
        EXPECT_TRUE(same_bits(g::log_interval(c.lo, c.hi, 2.0, 1.0), c.want)) << "gumbel2, " << c.what;
        EXPECT_TRUE(same_bits(f::log_interval(c.lo + 1.0, c.hi + 1.0, 2.0, 1.0, 1.0), c.want)) << "frechet, " << c.what;
        EXPECT_TRUE(same_bits(g::interval(c.lo, c.hi, 2.0, 1.0), c.want_probability)) << "gumbel2, " << c.what;
        EXPECT_TRUE(same_bits(f::interval(c.lo + 1.0, c.hi + 1.0, 2.0, 1.0, 1.0), c.want_probability))
            << "frechet, " << c.what;
    }
    for (double bad : {0.0, -1.0, kInf, kNaN}) {
        EXPECT_TRUE(std::isnan(g::log_interval(1.0, 2.0, bad, 1.0))) << "a = " << bad;
        EXPECT_TRUE(std::isnan(g::log_interval(1.0, 2.0, 2.0, bad))) << "b = " << bad;
        EXPECT_TRUE(std::isnan(f::log_interval(1.0, 2.0, bad, 0.0, 1.0))) << "c = " << bad;
        EXPECT_TRUE(std::isnan(f::log_interval(1.0, 2.0, 2.0, 0.0, bad))) << "s = " << bad;
    }
    EXPECT_TRUE(std::isnan(f::log_interval(1.0, 2.0, 2.0, kInf, 1.0)));
    EXPECT_TRUE(std::isnan(f::log_interval(1.0, 2.0, 2.0, kNaN, 1.0)));
}

// x - loc and hi - lo beyond binary64's range: the halves give them.
TEST(LogInterval, DifferencesBeyondRange) {
    const double r = f::log_interval(1e308, 1.5e308, 2.0, -1e308, 1e308);
    // F = exp(-(z)^-2) at z = 2 and 2.5.
    EXPECT_NEAR(r, std::log(std::exp(-1.0 / 6.25) - std::exp(-0.25)), 1e-14);
    EXPECT_NEAR(f::log_interval(-1e308, 1e308, 2.0, -1.5e308, 1e308), std::log(std::exp(-1.0 / 6.25) - std::exp(-4.0)),
                1e-14);
}

// The ends' terms m 2^k whose exponents lie farther apart than an int
// reaches: the smaller is nothing beside the larger (and the exponent's
// difference is never cast out of an int's range, which the
// undefined-behaviour sanitizer's float-cast-overflow checks).
TEST(LogInterval, ExponentsFartherApartThanAnInt) {
    // GEV at xi = 0: F(hi) = 1 and 1 - F(lo) = e^-(1e10), so log(F(hi) -
    // F(lo)) is -1e10 less e^-(1e10)/2.
    EXPECT_EQ(vorn::gev::log_interval(1.0, 1e300, 0.0, 0.0, 1e-10), -1e10);
    // The type-2 Gumbel with the largest shape: F(lo) = 0 and F(hi) = 1
    // less a positive amount far below the subnormals, so -0.
    EXPECT_TRUE(vorn_test::same_bits(g::log_interval(0x1.aca3da4faf404p-1, 0x1.be852ff892f0cp+12,
                                                     std::numeric_limits<double>::max(), 0x1.98934694bb094p-13),
                                     -0.0));
}

// The array forms give the scalar forms' bits, strided, with a repeated
// parameter and across blocks.
TEST(LogInterval, ArrayFormsAreTheScalarOnes) {
    const std::vector<Row> all = rows();
    std::vector<double> lo, hi, p1, p2, p3, out(2 * all.size()), gumbel2_out;
    for (const Row& r : all) {
        lo.push_back(r.lo);
        hi.push_back(r.hi);
        p1.push_back(r.p1);
        p2.push_back(r.p2);
        p3.push_back(r.frechet ? r.p3 : 1.0);
    }
    const std::size_t n = all.size();
    constexpr std::ptrdiff_t k = sizeof(double);
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(n);
    g::log_interval(count, lo.data(), k, hi.data(), k, p1.data(), k, p2.data(), k, out.data(), 2 * k);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(same_bits(out[2 * i], g::log_interval(lo[i], hi[i], p1[i], p2[i]))) << i;
    }
    const double scale = 3.0;
    f::log_interval(count, lo.data(), k, hi.data(), k, p1.data(), k, p2.data(), k, &scale, 0, out.data(), k);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(same_bits(out[i], f::log_interval(lo[i], hi[i], p1[i], p2[i], scale))) << i;
    }
    f::log_interval(count, lo.data(), hi.data(), p1.data(), p2.data(), p3.data(), out.data());
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(same_bits(out[i], f::log_interval(lo[i], hi[i], p1[i], p2[i], p3[i]))) << i;
    }
}

// What each result raises, and nothing else: the caller's flags stay, the
// limits and NaNs raise nothing, a finite result inexact alone, a tiny one
// underflow too, and -inf from finite ends (log P at hi beyond 2^-1e308)
// overflow.
TEST(LogInterval, Flags) {
    struct FlagCase {
        const char* what;
        double lo, hi, a, b;
        int flags;
    };
    const FlagCase cases[] = {
        {"a limit", 1.0, 1.0, 2.0, 1.0, 0},
        {"lo > hi", 2.0, 1.0, 2.0, 1.0, 0},
        {"lo below the support", -1.0, 3.0, 2.0, 1.0, FE_INEXACT},  // log P(3) = -1/9
        {"in the middle", 1.0, 2.0, 2.0, 1.0, FE_INEXACT},
        {"far in the upper tail", 1e150, 1e151, 2.0, 1.0, FE_INEXACT},
        {"far in the lower tail", 1e-150, 2e-150, 2.0, 1.0, FE_INEXACT},
        {"nearly all the mass: log(1 - 1e-310)", 1e-160, 1e155, 2.0, 1.0, FE_INEXACT | FE_UNDERFLOW},
        {"beyond log P's range", 1e-200, 2e-200, 2.0, 1e300, FE_INEXACT | FE_OVERFLOW},
    };
    for (const FlagCase& c : cases) {
        std::feclearexcept(vorn_test::kFlags);
        const double r = g::log_interval(c.lo, c.hi, c.a, c.b);
        const int raised = std::fetestexcept(vorn_test::kFlags);
        EXPECT_EQ(raised, c.flags) << c.what << ": " << show(r) << " raised " << vorn_test::flag_names(raised);
        std::feraiseexcept(FE_DIVBYZERO);
        g::log_interval(c.lo, c.hi, c.a, c.b);
        EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO)) << c.what << ": the caller's flag was lost";
    }
    std::feclearexcept(vorn_test::kFlags);
}

// Non-decreasing in hi and non-increasing in lo, to within the rounding of
// its last addition (an ulp: its terms are rounded apart), over
// consecutive doubles where its ways part: d = a log(hi / lo) at ln 2, w at
// 2^-1000, and -log P at the end w is taken from at 2^-1000 (far in the
// upper tail).  A way that is wrong on one side of its switch shows as a
// step.
TEST(LogInterval, MonotoneAcrossItsSwitches) {
    struct Scan {
        const char* what;
        double lo, hi, a, b;
    };
    const double ln2 = std::log(2.0);
    const Scan scans[] = {
        {"d = ln 2", 1.0, std::exp(ln2 / 3.0), 3.0, 1.0},
        {"d = ln 2, far in the upper tail", 1e200, 1e200 * std::exp(ln2 / 2.0), 2.0, 1.0},
        // u_hi = b and d = a log(1 / lo): w = u_hi expm1(d) is 2^-1000 at lo.
        {"w = 2^-1000", std::exp(-0x1p-10), 1.0, 0x1p-980, 0x1p-10},
        {"-log P(hi) = 2^-1000, d below ln 2", 0x1p500 * std::exp2(-0.25), 0x1p500, 2.0, 1.0},
        {"-log P(lo) = 2^-1000, d above ln 2", 0x1p500, 0x1p501, 2.0, 1.0},
    };
    for (const Scan& s : scans) {
        double last_up = -kInf, last_down = kInf;
        for (int k = -200; k <= 200; ++k) {
            const double up = g::log_interval(s.lo, next_by(s.hi, k), s.a, s.b);
            const double down = g::log_interval(next_by(s.lo, k), s.hi, s.a, s.b);
            EXPECT_GE(up, last_up - vorn_test::ulp(last_up)) << s.what << ", hi moved by " << k << " ulps";
            EXPECT_LE(down, last_down + vorn_test::ulp(last_down)) << s.what << ", lo moved by " << k << " ulps";
            last_up = up;
            last_down = down;
        }
    }
}

}  // namespace
