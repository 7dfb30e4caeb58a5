// Accuracy of P and Q, in every rounding mode, against correctly rounded
// reference values computed with MPFR (tests/data/gumbel2_reference.txt,
// written by tools/gumbel2_reference.cpp), and of the platform's own pow,
// exp and expm1, whose accuracy P and Q inherit.
//
// Errors are distances in ulps from the correctly rounded value in the
// current mode: 0 is correct rounding.
//
// The math library.  The reference file holds x^a, exp(t) and expm1(t)
// correctly rounded to nearest at the file's binary64 arguments.  The
// largest distance of the platform's pow, exp and expm1 from them, per
// rounding mode, is measured and recorded in tests/data/mathlib_ulps.txt;
// MathLibrary.WithinItsMeasuredBounds holds the platform to its row, and the
// error budget below uses it.  A distance D from the value rounded to nearest
// is an error of at most D + 1/2 ulp.
//
// Error budget.  With the reference values u = x^a, t = -b/u, and D_pow,
// D_exp, D_expm1 the platform's distances in the current mode:
//
//   pow:      u' is within du = (D_pow + 1/2) ulp(u) of u;
//   division: t' = (-b/u')(1 + e) with |e| <= 2^-53 to nearest and 2^-52 in
//             a directed mode, or an absolute error of half or one 2^-1074
//             where t is subnormal;
//
// so t' lies in [t - dt_below, t + dt_above], with dt_below = |t| (du + u e)
// / (u - du) (infinite when du >= u: u' may be zero) and dt_above = |t| (du
// + u e) / (u + du), plus the subnormal term.  Both tails have derivative of
// magnitude e^t = P, so P and Q move by at most
//
//   moved = P max(-expm1(-dt_below), expm1(dt_above))     (about P dt),
//
// exp or expm1 then adds D + 1/2 ulp of its own (of a result up to `moved`
// larger), and the reference, itself rounded, 1/2 ulp to nearest and up to
// 1 ulp in a directed mode:
//
//   |P' - P| <= (D_exp   + 1/2) + R + moved / ulp(P)   ulps
//   |Q' - Q| <= (D_expm1 + 1/2) + R + moved / ulp(Q)   ulps
//
// For P the moved term is about 2 (D_pow + 1) |t| ulps where x^a is normal: it
// grows with |t|, as the problem's own condition number |t| does.  For Q it is
// a few ulps at most wherever u and t are normal, since P |t| / Q = |t| /
// (e^|t| - 1) <= 1.  A factor 1 + 2^-30 covers the bound's own rounding.
//
// Where x^a leaves the binary64 range the premise about pow fails and the
// formula saturates (t' is -0 or -inf to nearest); those points are checked
// for the saturated values to nearest, and left to the formula tests in the
// directed modes, where pow returns the largest finite number or the least
// subnormal instead.
//
// Setting VORN_ACCURACY_CSV to a path makes the test write every point's
// errors there, for tools/accuracy_report.py.

#include <vorn/cdf/gumbel2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform.h"
#include "reference_data.h"
#include "support.h"

namespace {

using vorn_test::kRoundingModes;
using vorn_test::opaque;
using vorn_test::same_value;
using vorn_test::ScopedRounding;
using vorn_test::show;

using vorn_test::kModeKeys;
using vorn_test::kModes;
using vorn_test::math_library;
using vorn_test::MathLibrary;
using vorn_test::Point;
using vorn_test::reference;
using vorn_test::saturated;
using vorn_test::ulp;
using vorn_test::ulp_error;

struct Bounds {
    double p, q;
};

// In ulps of the mode's correctly rounded values.  exp and expm1 add their
// own error, in ulps of a result that may be larger by the amount it moved;
// the reference is half an ulp from the exact value to nearest, up to one in
// a directed mode.
Bounds bounds(const Point& pt, int mode, const MathLibrary& m) {
    const bool nearest = mode == 0;
    const double reference = nearest ? 0.5 : 1.0;
    const double moved = vorn_test::moved_by(pt, vorn_test::exponent_spread(pt, nearest, m));
    const double growth = 1.0 + 2.0 * moved / std::max(pt.p[0], 0x1p-1074);
    constexpr double kSlack = 1.0 + 0x1p-30;  // the bound's own rounding
    const auto in_ulps = [&](double function, double y) {
        return ((function + 0.5) * std::min(growth, 0x1p1000) + reference + moved / ulp(y)) * kSlack;
    };
    return {in_ulps(m.exp, pt.p[mode]), in_ulps(m.expm1, pt.q[mode])};
}

// The upper tail as 1 - exp(t), for showing what the bound catches.
double naive_upper_tail(double x, double a, double b) {
    if (opaque(x) == 0.0) {
        return 1.0;
    }
    return opaque(1.0 - opaque(std::exp(vorn_test::Formula::exponent(x, a, b))));
}

TEST(Accuracy, ReferenceDataIsThere) {
    ASSERT_GE(reference().size(), 1000u) << "cannot read " << VORN_REFERENCE_DATA;
}

class InEveryMode : public ::testing::TestWithParam<int> {
  protected:
    int mode() const { return GetParam(); }
    const char* key() const { return kModeKeys[GetParam()]; }
};

// The platform's pow, exp, expm1, log and log1p at the file's arguments,
// against their correctly rounded values, held to the distances recorded for
// the platform.  (log and log1p are those of the log-scale tails.)
TEST_P(InEveryMode, MathLibraryWithinItsMeasuredBounds) {
    MathLibrary worst{};
    {
        ScopedRounding rounding(kRoundingModes[mode()].mode);
        for (const Point& pt : reference()) {
            if (!saturated(pt)) {
                worst.pow = std::max(worst.pow, ulp_error(opaque(std::pow(opaque(pt.x), opaque(pt.a))), pt.u));
            }
            worst.exp = std::max(worst.exp, ulp_error(opaque(std::exp(opaque(pt.t))), pt.exp_t));
            worst.expm1 = std::max(worst.expm1, ulp_error(opaque(std::expm1(opaque(pt.t))), pt.expm1_t));
            worst.log = std::max(worst.log, ulp_error(opaque(std::log(opaque(pt.q[0]))), pt.log_q));
            worst.log1p = std::max(worst.log1p, ulp_error(opaque(std::log1p(-opaque(pt.p[0]))), pt.log1p_p));
        }
    }
    // The measured row, in the file's format.
    std::printf("%s %s %g %g %g %g %g\n", vorn_test::platform(), key(), worst.pow, worst.exp, worst.expm1, worst.log,
                worst.log1p);
    const MathLibrary* recorded = math_library(mode());
    ASSERT_NE(recorded, nullptr) << "no row for platform " << vorn_test::platform() << ", mode " << key() << " in "
                                 << VORN_MATHLIB_ULPS;
    EXPECT_LE(worst.pow, recorded->pow) << "pow";
    EXPECT_LE(worst.exp, recorded->exp) << "exp";
    EXPECT_LE(worst.expm1, recorded->expm1) << "expm1";
    EXPECT_LE(worst.log, recorded->log) << "log";
    EXPECT_LE(worst.log1p, recorded->log1p) << "log1p";
}

TEST_P(InEveryMode, WithinTheErrorBudgetOfTheFormula) {
    const MathLibrary* m = math_library(mode());
    ASSERT_NE(m, nullptr) << "no row for platform " << vorn_test::platform() << ", mode " << key() << " in "
                          << VORN_MATHLIB_ULPS;
    std::FILE* csv = nullptr;
    if (const char* path = std::getenv("VORN_ACCURACY_CSV")) {
        csv = std::fopen(path, mode() == 0 ? "w" : "a");
        ASSERT_NE(csv, nullptr) << "cannot write " << path;
        if (mode() == 0) {
            std::fprintf(csv, "platform,mode,group,u,t,err_p,err_q,err_naive_q,bound_p,bound_q\n");
        }
    }
    double worst_p = 0.0;
    double worst_q = 0.0;
    std::vector<Bounds> budget;  // worked out to nearest, before the mode changes
    for (const Point& pt : reference()) {
        budget.push_back(bounds(pt, mode(), *m));
    }
    ScopedRounding rounding(kRoundingModes[mode()].mode);
    for (std::size_t i = 0; i < reference().size(); ++i) {
        const Point& pt = reference()[i];
        if (saturated(pt)) {
            continue;  // checked in PowerOutOfRangeSaturates
        }
        const double p = vorn_cdf_gumbel2_P(pt.x, pt.a, pt.b);
        const double q = vorn_cdf_gumbel2_Q(pt.x, pt.a, pt.b);
        const Bounds& bound = budget[i];
        const double err_p = ulp_error(p, pt.p[mode()]);
        const double err_q = ulp_error(q, pt.q[mode()]);
        EXPECT_LE(err_p, bound.p) << pt.group << " x=" << show(pt.x) << " a=" << pt.a << " b=" << pt.b << " t=" << pt.t
                                  << ": P=" << show(p) << ", correctly rounded " << show(pt.p[mode()]);
        EXPECT_LE(err_q, bound.q) << pt.group << " x=" << show(pt.x) << " a=" << pt.a << " b=" << pt.b << " t=" << pt.t
                                  << ": Q=" << show(q) << ", correctly rounded " << show(pt.q[mode()]);
        worst_p = std::max(worst_p, err_p);
        worst_q = std::max(worst_q, err_q);
        if (csv != nullptr) {
            std::fprintf(csv, "%s,%s,%s,%.17g,%.17g,%.6g,%.6g,%.6g,%.6g,%.6g\n", vorn_test::platform(), key(),
                         pt.group.c_str(), pt.u, pt.t, err_p, err_q,
                         ulp_error(opaque(naive_upper_tail(pt.x, pt.a, pt.b)), pt.q[mode()]), bound.p, bound.q);
        }
    }
    if (csv != nullptr) {
        std::fclose(csv);
    }
    RecordProperty("max_ulp_error_P", std::to_string(worst_p));
    RecordProperty("max_ulp_error_Q", std::to_string(worst_q));
    std::printf("max error over %zu points, %s: P %.3g ulp, Q %.3g ulp\n", reference().size(), key(), worst_p, worst_q);
}

INSTANTIATE_TEST_SUITE_P(Accuracy, InEveryMode, ::testing::Range(0, kModes), vorn_test::mode_name);

// The bound has teeth: an upper tail computed as 1 - exp(t) breaks it.  Once
// |t| < 2^-54, 1 - exp(t) is 0 or 2^-53 whatever Q is, so it fails at every
// such point where Q is normal; between that and |t| = 1e-3 its error of
// about 2^-53 / |t| ulps fails nearly everywhere, short of lucky
// cancellations.
TEST(Accuracy, NaiveUpperTailBreaksTheBound) {
    const MathLibrary* m = math_library(0);
    ASSERT_NE(m, nullptr) << "no row for platform " << vorn_test::platform() << " in " << VORN_MATHLIB_ULPS;
    std::size_t tiny = 0, tiny_broken = 0, small = 0, small_broken = 0;
    for (const Point& pt : reference()) {
        if (saturated(pt) || std::fabs(pt.t) >= 1e-3 || std::fabs(pt.q[0]) < 0x1p-1022) {
            continue;  // among the subnormals a few ulps are a few times 2^-1074
        }
        const bool broken = ulp_error(naive_upper_tail(pt.x, pt.a, pt.b), pt.q[0]) > bounds(pt, 0, *m).q;
        if (std::fabs(pt.t) < 0x1p-54) {
            ++tiny;
            tiny_broken += broken;
        } else {
            ++small;
            small_broken += broken;
        }
    }
    EXPECT_GT(tiny, 500u);
    EXPECT_GT(small, 500u);
    EXPECT_EQ(tiny_broken, tiny);
    EXPECT_GE(small_broken * 100, small * 99) << small_broken << " of " << small;
}

// The parameterisation: with a = alpha and b = s^alpha (rounded to binary64),
// P and Q are the Frechet distribution with shape alpha and scale s, F(x) =
// exp(-(x/s)^-alpha) and 1 - F, as MPFR computes them from alpha and s
// (tests/data/frechet_reference.txt).  Beside the budget above, b's own
// rounding moves the exponent by up to 2^-53 |t|.
TEST(AccuracyParameterisation, FrechetShapeAndScale) {
    const MathLibrary* m = math_library(0);
    ASSERT_NE(m, nullptr) << "no row for platform " << vorn_test::platform() << " in " << VORN_MATHLIB_ULPS;
    std::size_t seen = 0;
    for (const vorn_test::FrechetPoint& pt : vorn_test::load_frechet()) {
        const double x = pt.x, alpha = pt.alpha, s = pt.s, b = pt.b, f = pt.f, g = pt.g;
        ++seen;
        const double t = g < 0.5 ? -std::log1p(-g) : -std::log(f);  // |t| = (x/s)^-alpha
        const double relative = (m->pow + 0.5) * 0x1p-52 + 0x1p-53 + 0x1p-53;
        const double moved = f * t * relative * 2.0;  // a factor two for the approximations of t and P
        const double p = vorn_cdf_gumbel2_P(x, alpha, b);
        const double q = vorn_cdf_gumbel2_Q(x, alpha, b);
        EXPECT_LE(ulp_error(p, f), m->exp + 1.0 + moved / ulp(f))
            << "x=" << x << " alpha=" << alpha << " s=" << s << ": P=" << show(p) << ", F=" << show(f);
        EXPECT_LE(ulp_error(q, g), m->expm1 + 1.0 + moved / ulp(g))
            << "x=" << x << " alpha=" << alpha << " s=" << s << ": Q=" << show(q) << ", 1-F=" << show(g);
    }
    EXPECT_GE(seen, 90u) << "cannot read " << VORN_FRECHET_DATA;
}

TEST(Accuracy, PowerOutOfRangeSaturates) {
    std::size_t seen = 0;
    for (const Point& pt : reference()) {
        if (!saturated(pt)) {
            continue;
        }
        ++seen;
        // x^a = +inf gives t = -0: P = 1, Q = +0.  x^a = 0 gives t = -inf
        // for b > 0: P = +0, Q = 1.
        const bool overflow = std::isinf(pt.u);
        EXPECT_TRUE(same_value(vorn_cdf_gumbel2_P(pt.x, pt.a, pt.b), overflow ? 1.0 : 0.0)) << pt.group;
        EXPECT_TRUE(same_value(vorn_cdf_gumbel2_Q(pt.x, pt.a, pt.b), overflow ? 0.0 : 1.0)) << pt.group;
    }
    EXPECT_GE(seen, 4u);
}

}  // namespace
