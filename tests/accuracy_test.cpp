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
// Error budget.  With U = 2^-53, the reference values u = x^a, t = -b/u, and
// D_pow, D_exp, D_expm1 the platform's distances in the current mode:
//
//   pow:      u' = u (1 + e_u),  |e_u| <= (D_pow + 1/2) max(2U, 2^-1074/|u|);
//   division: t' = (-b/u') (1 + e_d), an absolute error of at most
//             max(U |t|, 2^-1075) rounding to nearest, and max(2U |t|,
//             2^-1074) in a directed mode (a whole ulp);
//
// so the exponent is off by at most  dt = |t| e_u + (division error)  to
// first order.  Both tails have derivative of magnitude e^t = P, so that dt
// moves P and Q by P dt; exp or expm1 then adds D + 1/2 ulp of its own, and
// the reference, itself rounded, 1/2 ulp to nearest and up to 1 ulp in a
// directed mode:
//
//   |P' - P| <= (D_exp   + 1/2 + R + P dt / ulp(P)) ulp(P)
//   |Q' - Q| <= (D_expm1 + 1/2 + R + P dt / ulp(Q)) ulp(Q)
//
// For P the propagated term is about 3 |t| ulps: it grows with |t|, as the
// problem's own condition number |t| does.  For Q it is a few ulps at most
// wherever u and t are normal, since P |t| / Q = |t| / (e^|t| - 1) <= 1.
// Terms of relative size 2^-40 and below are covered by a factor 1 + 2^-30.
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
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform.h"
#include "support.h"

namespace {

using vorn_test::kRoundingModes;
using vorn_test::opaque;
using vorn_test::same_value;
using vorn_test::ScopedRounding;
using vorn_test::show;

constexpr int kModes = 4;  // in the order of kRoundingModes
const char* const kModeKeys[kModes] = {"nearest", "upward", "downward", "toward-zero"};

struct Point {
    std::string group;
    double x, a, b, u, t, exp_t, expm1_t;
    double p[kModes], q[kModes];
};

std::vector<Point> load_reference() {
    std::vector<Point> points;
    std::ifstream in(VORN_REFERENCE_DATA);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        Point pt;
        double* out[] = {&pt.x,    &pt.a,    &pt.b,    &pt.u,    &pt.t,    &pt.exp_t, &pt.expm1_t, &pt.p[0],
                         &pt.q[0], &pt.p[1], &pt.q[1], &pt.p[2], &pt.q[2], &pt.p[3],  &pt.q[3]};
        fields >> pt.group;
        bool ok = static_cast<bool>(fields);
        for (double* v : out) {
            std::string text;
            ok = ok && static_cast<bool>(fields >> text);
            *v = std::strtod(text.c_str(), nullptr);
        }
        if (!ok) {
            ADD_FAILURE() << "malformed reference line: " << line;
            continue;
        }
        points.push_back(pt);
    }
    return points;
}

const std::vector<Point>& reference() {
    static const std::vector<Point> points = load_reference();
    return points;
}

// Largest distances of pow, exp and expm1 from the value rounded to nearest.
struct MathLibrary {
    double pow, exp, expm1;
};

// This platform's row for each mode, from tests/data/mathlib_ulps.txt.
std::map<std::string, MathLibrary> load_math_library_bounds() {
    std::map<std::string, MathLibrary> rows;
    std::ifstream in(VORN_MATHLIB_ULPS);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string platform, mode;
        MathLibrary m{};
        if (line.empty() || line[0] == '#' || !(fields >> platform >> mode >> m.pow >> m.exp >> m.expm1)) {
            continue;
        }
        if (platform == vorn_test::platform()) {
            rows[mode] = m;
        }
    }
    return rows;
}

const MathLibrary* math_library(int mode) {
    static const std::map<std::string, MathLibrary> rows = load_math_library_bounds();
    const auto it = rows.find(kModeKeys[mode]);
    return it == rows.end() ? nullptr : &it->second;
}

// Spacing of binary64 numbers at y: 2^(e - 52) for |y| in [2^e, 2^(e+1)),
// and 2^-1074 among the subnormals (and at zero).
double ulp(double y) {
    if (y == 0.0 || std::fabs(y) < 0x1p-1022) {
        return 0x1p-1074;
    }
    int e;
    std::frexp(y, &e);  // |y| in [2^(e-1), 2^e)
    return std::ldexp(1.0, e - 53);
}

double ulp_error(double computed, double exact) {
    if (std::isnan(computed) != std::isnan(exact)) {
        return std::numeric_limits<double>::infinity();
    }
    if (std::isnan(computed) || computed == exact) {
        return 0.0;  // infinities included
    }
    return std::fabs(computed - exact) / ulp(exact);
}

bool saturated(const Point& pt) {
    return pt.u == 0.0 || std::isinf(pt.u);
}

// P dt / ulp(y): the first-order error that the computed exponent t' carries
// into a result y, in ulps of y.  2^-1075 is not a binary64 number, so the
// subnormal error of the division is written as a multiple of 2^-1074.
double propagated_ulps(const Point& pt, double y, bool nearest, const MathLibrary& m) {
    const double at = std::fabs(pt.t);
    const double e_u = (m.pow + 0.5) * std::max(0x1p-52, 0x1p-1074 / std::fabs(pt.u));
    const double from_pow = pt.p[0] * (at * e_u) / ulp(y);
    const double division_ulps = nearest ? 0.5 : 1.0;  // of t, and of 2^-1074 among the subnormals
    const double from_division = at >= 0x1p-1022 ? pt.p[0] * (2.0 * division_ulps * 0x1p-53 * at) / ulp(y)
                                                 : pt.p[0] * division_ulps * (0x1p-1074 / ulp(y));
    return from_pow + from_division;
}

struct Bounds {
    double p, q;
};

Bounds bounds(const Point& pt, int mode, const MathLibrary& m) {
    const bool nearest = mode == 0;
    const double reference = nearest ? 0.5 : 1.0;
    constexpr double kSecondOrder = 1.0 + 0x1p-30;
    return {m.exp + 0.5 + reference + propagated_ulps(pt, pt.p[mode], nearest, m) * kSecondOrder,
            m.expm1 + 0.5 + reference + propagated_ulps(pt, pt.q[mode], nearest, m) * kSecondOrder};
}

// The upper tail as 1 - exp(t), for showing what the bound catches.
double naive_upper_tail(double x, double a, double b) {
    if (opaque(x) == 0.0) {
        return 1.0;
    }
    return opaque(1.0 - opaque(std::exp(vorn_test::Formula::exponent(x, a, b))));
}

TEST(Gumbel2Accuracy, ReferenceDataIsThere) {
    ASSERT_GE(reference().size(), 1000u) << "cannot read " << VORN_REFERENCE_DATA;
}

class InEveryMode : public ::testing::TestWithParam<int> {
  protected:
    int mode() const { return GetParam(); }
    const char* key() const { return kModeKeys[GetParam()]; }
};

std::string mode_name(const ::testing::TestParamInfo<int>& info) {
    std::string name = kModeKeys[info.param];
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
}

// The platform's pow, exp and expm1 at the file's arguments, against their
// correctly rounded values, held to the distances recorded for the platform.
TEST_P(InEveryMode, MathLibraryWithinItsMeasuredBounds) {
    const MathLibrary* recorded = math_library(mode());
    ASSERT_NE(recorded, nullptr) << "no row for platform " << vorn_test::platform() << ", mode " << key() << " in "
                                 << VORN_MATHLIB_ULPS;
    MathLibrary worst{};
    ScopedRounding rounding(kRoundingModes[mode()].mode);
    for (const Point& pt : reference()) {
        if (!saturated(pt)) {
            worst.pow = std::max(worst.pow, ulp_error(opaque(std::pow(opaque(pt.x), opaque(pt.a))), pt.u));
        }
        worst.exp = std::max(worst.exp, ulp_error(opaque(std::exp(opaque(pt.t))), pt.exp_t));
        worst.expm1 = std::max(worst.expm1, ulp_error(opaque(std::expm1(opaque(pt.t))), pt.expm1_t));
    }
    std::printf("%-18s %-12s %6g %6g %6g\n", vorn_test::platform(), key(), worst.pow, worst.exp, worst.expm1);
    EXPECT_LE(worst.pow, recorded->pow) << "pow";
    EXPECT_LE(worst.exp, recorded->exp) << "exp";
    EXPECT_LE(worst.expm1, recorded->expm1) << "expm1";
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
    ScopedRounding rounding(kRoundingModes[mode()].mode);
    for (const Point& pt : reference()) {
        if (saturated(pt)) {
            continue;  // checked in PowerOutOfRangeSaturates
        }
        const double p = vorn_cdf_gumbel2_P(pt.x, pt.a, pt.b);
        const double q = vorn_cdf_gumbel2_Q(pt.x, pt.a, pt.b);
        const Bounds bound = bounds(pt, mode(), *m);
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
                         ulp_error(naive_upper_tail(pt.x, pt.a, pt.b), pt.q[mode()]), bound.p, bound.q);
        }
    }
    if (csv != nullptr) {
        std::fclose(csv);
    }
    RecordProperty("max_ulp_error_P", std::to_string(worst_p));
    RecordProperty("max_ulp_error_Q", std::to_string(worst_q));
    std::printf("max error over %zu points, %s: P %.3g ulp, Q %.3g ulp\n", reference().size(), key(), worst_p, worst_q);
}

INSTANTIATE_TEST_SUITE_P(Gumbel2, InEveryMode, ::testing::Range(0, kModes), mode_name);

// The bound has teeth: an upper tail computed as 1 - exp(t) breaks it.  Once
// |t| < 2^-54, 1 - exp(t) is 0 or 2^-53 whatever Q is, so it fails at every
// such point where Q is normal; between that and |t| = 1e-3 its error of
// about 2^-53 / |t| ulps fails nearly everywhere, short of lucky
// cancellations.
TEST(Gumbel2Accuracy, NaiveUpperTailBreaksTheBound) {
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

TEST(Gumbel2Accuracy, PowerOutOfRangeSaturates) {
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
