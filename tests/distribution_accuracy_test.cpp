// Accuracy of the distribution's density, log density and quantiles, and of
// the Frechet distribution where (x - loc) / s leaves binary64's range,
// against MPFR (tests/data/gumbel2_density.txt, gumbel2_distribution.txt),
// in every rounding mode.  docs/accuracy.md derives the bounds: each is a
// few roundings and the math library's measured error
// (tests/data/mathlib_ulps.txt), plus the error of t (or of w) times the
// problem's condition number: 1 + |t| for the density, 1/a for the
// quantiles.
//
// Setting VORN_DISTRIBUTION_ACCURACY_CSV to a path makes the test write
// every point's errors and bounds there, for tools/accuracy_report.py.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "reference_data.h"
#include "support.h"

namespace {

using vorn_test::kModeKeys;
using vorn_test::kModes;
using vorn_test::kRoundingModes;
using vorn_test::math_library;
using vorn_test::MathLibrary;
using vorn_test::reference;
using vorn_test::ScopedRounding;
using vorn_test::show;
using vorn_test::ulp;
using vorn_test::ulp_error;

namespace g = vorn::gumbel2;

const std::vector<vorn_test::DensityPoint>& density() {
    static const std::vector<vorn_test::DensityPoint> points = vorn_test::load_density();
    return points;
}

const vorn_test::Distribution& distribution() {
    static const vorn_test::Distribution d = vorn_test::load_distribution();
    return d;
}

// One rounding's relative error, and the reference's own rounding in ulps.
double unit(int mode) {
    return mode == 0 ? 0x1p-53 : 0x1p-52;
}
double reference_rounding(int mode) {
    return mode == 0 ? 0.5 : 1.0;
}

// A relative error of a result, in ulps of the exact value y, with one ulp
// more where y is subnormal (the last rounding of a subnormal result
// follows one to 53 bits).
double in_ulps(double relative, double y, int mode) {
    const double subnormal = std::fabs(y) < 0x1p-1022 ? 1.0 : 0.0;
    return relative * std::fabs(y) / ulp(y) + subnormal + reference_rounding(mode);
}

// The relative error of the computed |t| at a reference point: where the
// power is normal, pow's and the division's (the spread of t); where it is
// rescaled, pow's doubled or quadrupled and four roundings.
double exponent_error(const vorn_test::Point& pt, int mode, const MathLibrary& m) {
    const double u = std::fabs(pt.u);
    if (u >= 0x1p-1022 && !std::isinf(u) && pt.t != 0.0 && !std::isinf(pt.t)) {
        const vorn_test::Spread s = vorn_test::exponent_spread(pt, mode == 0, m);
        return std::max(s.below, s.above) / std::fabs(pt.t);
    }
    const double powers = std::fabs(pt.a * std::log2(pt.x));
    const double level = powers < 2040.0 ? 2.0 : 4.0;
    return level * (m.pow + 0.5) * 0x1p-52 + 4.0 * unit(mode);
}

struct DensityBounds {
    double f, lf;
};

DensityBounds density_bounds(const vorn_test::Point& pt, const vorn_test::DensityPoint& d, int mode,
                             const MathLibrary& m) {
    // Where |t| passes binary64's range, log f is -|t| to within its
    // logarithmic term, and f is far below the subnormals.
    const double at = std::isinf(pt.t) ? std::fabs(d.lf[0]) : std::fabs(pt.t);
    const double e = exponent_error(pt, mode, m);
    // log f = log((a / x) |t|) - |t|: t's error, and the logarithm's, of its
    // size; f carries the same relatively.
    const double term = std::fabs(d.lf[0] + at);
    const double absolute = e * (1.0 + at) + (m.log + 4.0) * unit(mode) * term;
    const double lf = std::isinf(d.lf[0]) ? 1.0 + reference_rounding(mode)
                                          : absolute / ulp(d.lf[mode]) + 1.0 + reference_rounding(mode);
    if (std::fabs(d.lf[0]) > 745.5) {
        return {1.0 + reference_rounding(mode), lf};
    }
    const double f = in_ulps(e * (1.0 + at) + (m.exp + 6.0) * unit(mode), d.f[mode], mode);
    return {f, lf};
}

class DensityInEveryMode : public ::testing::TestWithParam<int> {};

TEST_P(DensityInEveryMode, WithinTheErrorBudget) {
    const int mode = GetParam();
    const MathLibrary* m = math_library(mode);
    ASSERT_NE(m, nullptr) << "no row for platform " << vorn_test::platform() << " in " << VORN_MATHLIB_ULPS;
    ASSERT_EQ(density().size(), reference().size()) << "the density file's points are the reference file's";
    std::vector<DensityBounds> bounds;
    for (std::size_t i = 0; i < density().size(); ++i) {
        bounds.push_back(density_bounds(reference()[i], density()[i], mode, *m));
    }
    std::FILE* csv = nullptr;
    if (const char* path = std::getenv("VORN_DISTRIBUTION_ACCURACY_CSV")) {
        csv = std::fopen(path, mode == 0 ? "w" : "a");
        ASSERT_NE(csv, nullptr) << "cannot write " << path;
        if (mode == 0) {
            std::fprintf(csv, "platform,mode,function,group,x,a,v,err,bound\n");
        }
    }
    ScopedRounding rounding(kRoundingModes[mode].mode);
    std::size_t failures = 0;
    double worst_f = 0.0, worst_lf = 0.0;
    for (std::size_t i = 0; i < density().size(); ++i) {
        const vorn_test::DensityPoint& d = density()[i];
        ASSERT_TRUE(d.x == reference()[i].x && d.a == reference()[i].a && d.b == reference()[i].b);
        const double f = g::pdf(d.x, d.a, d.b);
        const double lf = g::log_pdf(d.x, d.a, d.b);
        const double ef = ulp_error(f, d.f[mode]);
        const double elf = ulp_error(lf, d.lf[mode]);
        // A bound that says nothing is a fault of the budget.
        const bool said = std::isfinite(bounds[i].f) && std::isfinite(bounds[i].lf);
        if ((!said || ef > bounds[i].f || elf > bounds[i].lf) && ++failures <= 10) {
            ADD_FAILURE() << reference()[i].group << " x=" << show(d.x) << " a=" << d.a << " b=" << d.b
                          << ": f=" << show(f) << " (" << ef << " ulps, bound " << bounds[i].f << "), want "
                          << show(d.f[mode]) << "; log f=" << show(lf) << " (" << elf << " ulps, bound " << bounds[i].lf
                          << "), want " << show(d.lf[mode]);
        }
        worst_f = std::max(worst_f, ef);
        worst_lf = std::max(worst_lf, elf);
        if (csv != nullptr) {
            std::fprintf(csv, "%s,%s,pdf,%s,%.17g,%.17g,%.17g,%.6g,%.6g\n%s,%s,logpdf,%s,%.17g,%.17g,%.17g,%.6g,%.6g\n",
                         vorn_test::platform(), kModeKeys[mode], reference()[i].group.c_str(), d.x, d.a,
                         reference()[i].t, ef, bounds[i].f, vorn_test::platform(), kModeKeys[mode],
                         reference()[i].group.c_str(), d.x, d.a, reference()[i].t, elf, bounds[i].lf);
        }
    }
    if (csv != nullptr) {
        std::fclose(csv);
    }
    EXPECT_EQ(failures, 0u);
    std::printf("max error over %zu points, %s: f %.3g ulp, log f %.3g ulp\n", density().size(), kModeKeys[mode],
                worst_f, worst_lf);
}

// The quantiles: x = 2^(L/a), L = log2(b / w); w's relative error, r's
// rounding and log2's error, divided by a, and exp2's.
double w_error(const std::string& kind, double v, const MathLibrary& m) {
    if (kind == "ppf") {
        return m.log + 0.5;
    }
    if (kind == "isf") {
        return m.log1p + 0.5;
    }
    if (kind == "ppf_from_log" || v <= -37.5) {
        return 0.5;
    }
    return 2.0 * (std::max(m.exp, m.expm1) + std::max(m.log, m.log1p) + 1.0);
}

double quantile_bound(const vorn_test::QuantilePoint& q, int mode, const MathLibrary& m) {
    const double e = unit(mode);
    const double log2_error = (m.log2 + 2.0 + 1.45 * (w_error(q.kind, q.v, m) + 2.0)) * 2.0 * e / q.a;
    const double relative = (m.exp2 + 1.0) * 2.0 * e + 0.6931471805599453 * (log2_error + 4.0 * e * (1.0 + 1.0 / q.a));
    // Beyond binary64's range the quantile is the limit, rounded.
    return std::isinf(q.x[mode]) || std::fabs(q.x[mode]) == 0x1.fffffffffffffp1023 ? 1.0 + reference_rounding(mode)
                                                                                   : in_ulps(relative, q.x[mode], mode);
}

double quantile_of(const vorn_test::QuantilePoint& q) {
    if (q.kind == "ppf") {
        return g::ppf(q.v, q.a, q.b);
    }
    if (q.kind == "isf") {
        return g::isf(q.v, q.a, q.b);
    }
    if (q.kind == "ppf_from_log") {
        return g::ppf_from_log(q.v, q.a, q.b);
    }
    return g::isf_from_log(q.v, q.a, q.b);
}

class QuantileInEveryMode : public ::testing::TestWithParam<int> {};

TEST_P(QuantileInEveryMode, WithinTheErrorBudget) {
    const int mode = GetParam();
    const MathLibrary* m = math_library(mode);
    ASSERT_NE(m, nullptr);
    const auto& points = distribution().quantiles;
    ASSERT_GT(points.size(), 1500u) << "cannot read " << VORN_DISTRIBUTION_DATA;
    std::vector<double> bounds;
    for (const auto& q : points) {
        bounds.push_back(quantile_bound(q, mode, *m));
    }
    // (after the density's rows, which open the file)
    std::FILE* csv = nullptr;
    if (const char* path = std::getenv("VORN_DISTRIBUTION_ACCURACY_CSV")) {
        csv = std::fopen(path, "a");
        ASSERT_NE(csv, nullptr) << "cannot write " << path;
    }
    ScopedRounding rounding(kRoundingModes[mode].mode);
    std::size_t failures = 0;
    double worst = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& q = points[i];
        const double x = quantile_of(q);
        const double err = ulp_error(x, q.x[mode]);
        if (csv != nullptr) {
            std::fprintf(csv, "%s,%s,%s,quantile,%.17g,%.17g,%.17g,%.6g,%.6g\n", vorn_test::platform(), kModeKeys[mode],
                         q.kind.c_str(), q.v, q.a, q.b, err, bounds[i]);
        }
        if (!(err <= bounds[i] && std::isfinite(bounds[i])) && ++failures <= 10) {
            ADD_FAILURE() << q.kind << "(" << show(q.v) << ", a=" << q.a << ", b=" << q.b << ") = " << show(x) << ", "
                          << err << " ulps, bound " << bounds[i] << "; want " << show(q.x[mode]);
        }
        worst = std::max(worst, err);
    }
    if (csv != nullptr) {
        std::fclose(csv);
    }
    EXPECT_EQ(failures, 0u);
    std::printf("max quantile error over %zu points, %s: %.3g ulp\n", points.size(), kModeKeys[mode], worst);
}

// The Frechet distribution where z = (x - loc) / s may lie beyond range:
// |t| = z^-c from pow(m, c), exp2 and two roundings of z (d and the
// division), each times c; then as the type-2 Gumbel functions, to nearest.
TEST(DistributionAccuracy, FrechetBeyondRange) {
    const MathLibrary* m = math_library(0);
    ASSERT_NE(m, nullptr);
    const auto& points = distribution().frechet;
    ASSERT_GT(points.size(), 200u);
    namespace f = vorn::frechet;
    const double e = unit(0);
    std::size_t failures = 0;
    for (const auto& p : points) {
        const double at = -p.log_cdf;  // |t|
        const double dt = (m->pow + m->exp2 + 4.0 + 2.0 * p.c) * 2.0 * e;
        const double bound_cdf = in_ulps(dt * at + (m->exp + 1.0) * 2.0 * e, p.cdf, 0);
        const double bound_sf = in_ulps(dt + (m->expm1 + 1.0) * 2.0 * e, p.sf, 0);
        const double bound_log_cdf = in_ulps(dt, p.log_cdf, 0);
        const double bound_log_sf = (dt * (1.0 + at) + 3.0 * e) / ulp(p.log_sf) + 1.5 + m->log1p + m->log;
        const double bound_pdf = in_ulps(dt * (1.0 + at) + (m->exp + 6.0) * e, p.pdf, 0);
        const double bound_log_pdf =
            (dt * (1.0 + at) + (m->log + 4.0) * e * std::fabs(p.log_pdf + at)) / ulp(p.log_pdf) + 1.5;
        const struct {
            const char* name;
            double got, want, bound;
        } checks[] = {
            {"cdf", f::cdf(p.x, p.c, p.loc, p.s), p.cdf, bound_cdf},
            {"sf", f::sf(p.x, p.c, p.loc, p.s), p.sf, bound_sf},
            {"log_cdf", f::log_cdf(p.x, p.c, p.loc, p.s), p.log_cdf, bound_log_cdf},
            {"log_sf", f::log_sf(p.x, p.c, p.loc, p.s), p.log_sf, bound_log_sf},
            {"pdf", f::pdf(p.x, p.c, p.loc, p.s), p.pdf, bound_pdf},
            {"log_pdf", f::log_pdf(p.x, p.c, p.loc, p.s), p.log_pdf, bound_log_pdf},
        };
        for (const auto& c : checks) {
            const double err = ulp_error(c.got, c.want);
            if (err > c.bound && ++failures <= 10) {
                ADD_FAILURE() << c.name << "(" << show(p.x) << ", c=" << p.c << ", loc=" << p.loc << ", s=" << p.s
                              << ") = " << show(c.got) << ", " << err << " ulps, bound " << c.bound << "; want "
                              << show(c.want);
            }
        }
    }
    EXPECT_EQ(failures, 0u);
}

// The bounds have teeth: the quantile as pow(b / w, 1 / a) carries the
// rounding of 1/a times log(b / w) / a, where the bound has a constant over
// a; and the density written as the formula overflows or underflows in its
// factors where the true value is normal.
TEST(DistributionAccuracy, NaiveFormulasBreakTheBounds) {
    const MathLibrary* m = math_library(0);
    ASSERT_NE(m, nullptr);
    std::size_t far = 0, broken = 0;
    for (const auto& q : distribution().quantiles) {
        const double w = q.kind == "ppf"             ? -std::log(q.v)
                         : q.kind == "isf"           ? -std::log1p(-q.v)
                         : q.kind == "ppf_from_log"  ? -q.v
                         : q.v > -0.6931471805599453 ? -std::log(-std::expm1(q.v))
                                                     : -std::log1p(-std::exp(q.v));
        if (!(q.x[0] >= 0x1p-1022 && q.x[0] < 0x1p1023) || std::fabs(std::log(q.b) - std::log(w)) < 50.0) {
            continue;
        }
        ++far;
        const double naive = std::pow(q.b / w, 1.0 / q.a);
        broken += ulp_error(naive, q.x[0]) > quantile_bound(q, 0, *m);
    }
    EXPECT_GT(far, 50u);
    EXPECT_GE(broken * 10, far * 5) << broken << " of " << far;
    std::size_t normal = 0, broken_f = 0;
    for (std::size_t i = 0; i < density().size(); ++i) {
        const vorn_test::DensityPoint& d = density()[i];
        if (!(d.f[0] >= 0x1p-1022) || !(std::fabs(reference()[i].u) < 0x1p-1022 || std::isinf(reference()[i].u))) {
            continue;
        }
        ++normal;
        const double naive = d.a * d.b * std::pow(d.x, -d.a - 1.0) * std::exp(-d.b * std::pow(d.x, -d.a));
        broken_f += ulp_error(naive, d.f[0]) > density_bounds(reference()[i], d, 0, *m).f;
    }
    EXPECT_GT(normal, 20u);
    EXPECT_GE(broken_f * 10, normal * 9) << broken_f << " of " << normal;
}

// The math library's exp2 and log2, which the quantiles call, against the
// measured row of tests/data/mathlib_ulps.txt.
class MathLibraryInEveryMode : public ::testing::TestWithParam<int> {};

TEST_P(MathLibraryInEveryMode, Exp2AndLog2WithinTheirMeasuredBounds) {
    const int mode = GetParam();
    const MathLibrary* m = math_library(mode);
    ASSERT_NE(m, nullptr);
    ScopedRounding rounding(kRoundingModes[mode].mode);
    double d_exp2 = 0.0, d_log2 = 0.0;
    for (const auto& p : distribution().math) {
        const double got = vorn_test::opaque(p.function == "exp2" ? std::exp2(vorn_test::opaque(p.v))
                                                                  : std::log2(vorn_test::opaque(p.v)));
        const double d = ulp_error(got, p.value);  // distance from the value rounded to nearest
        (p.function == "exp2" ? d_exp2 : d_log2) = std::max(p.function == "exp2" ? d_exp2 : d_log2, d);
    }
    std::printf("%s %s ... exp2 %g log2 %g\n", vorn_test::platform(), kModeKeys[mode], d_exp2, d_log2);
    EXPECT_LE(d_exp2, m->exp2);
    EXPECT_LE(d_log2, m->log2);
}

INSTANTIATE_TEST_SUITE_P(DistributionAccuracy, DensityInEveryMode, ::testing::Range(0, kModes), vorn_test::mode_name);
INSTANTIATE_TEST_SUITE_P(DistributionAccuracy, QuantileInEveryMode, ::testing::Range(0, kModes), vorn_test::mode_name);
INSTANTIATE_TEST_SUITE_P(DistributionAccuracy, MathLibraryInEveryMode, ::testing::Range(0, kModes),
                         vorn_test::mode_name);

}  // namespace
