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

// How far the computed exponent t' can lie from t, below and above, and
// what that does to the tails: both have derivative e^t = P, so an exponent
// moved by -dt_below or +dt_above moves P and Q by at most
// P max(-expm1(-dt_below), expm1(dt_above)).  No first-order approximation:
// where pow's error is a large part of a subnormal x^a, the computed power
// may be zero and t' -inf, and the bound says so.
double moved_by(const Point& pt, bool nearest, const MathLibrary& m) {
    const double u = std::fabs(pt.u);
    const double at = std::fabs(pt.t);
    const double du = (m.pow + 0.5) * ulp(u);                     // pow's absolute error
    const double relative = nearest ? 0x1p-53 : 0x1p-52;          // the division's, normal t
    const double absolute = nearest ? 0x1p-1074 / 2 : 0x1p-1074;  // and subnormal t
    const double spread = du + u * relative;
    const double below = u - du > 0.0 ? at * (spread / (u - du)) + absolute : std::numeric_limits<double>::infinity();
    const double above = at * (spread / (u + du)) + absolute;
    const double down = pt.p[0] * -std::expm1(-below);
    // exp(t + dt_above) - P, without 0 * inf where P itself rounds to zero.
    const double up = above < 700.0 ? pt.p[0] * std::expm1(above) : std::exp(pt.t + above);
    return std::max(down, up);
}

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
    const double moved = moved_by(pt, nearest, m);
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
    MathLibrary worst{};
    {
        ScopedRounding rounding(kRoundingModes[mode()].mode);
        for (const Point& pt : reference()) {
            if (!saturated(pt)) {
                worst.pow = std::max(worst.pow, ulp_error(opaque(std::pow(opaque(pt.x), opaque(pt.a))), pt.u));
            }
            worst.exp = std::max(worst.exp, ulp_error(opaque(std::exp(opaque(pt.t))), pt.exp_t));
            worst.expm1 = std::max(worst.expm1, ulp_error(opaque(std::expm1(opaque(pt.t))), pt.expm1_t));
        }
    }
    // The measured row, in the file's format.
    std::printf("%s %s %g %g %g\n", vorn_test::platform(), key(), worst.pow, worst.exp, worst.expm1);
    const MathLibrary* recorded = math_library(mode());
    ASSERT_NE(recorded, nullptr) << "no row for platform " << vorn_test::platform() << ", mode " << key() << " in "
                                 << VORN_MATHLIB_ULPS;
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

// The parameterisation: with a = alpha and b = s^alpha (rounded to binary64),
// P and Q are the Frechet distribution with shape alpha and scale s, F(x) =
// exp(-(x/s)^-alpha) and 1 - F, as MPFR computes them from alpha and s
// (tests/data/frechet_reference.txt).  Beside the budget above, b's own
// rounding moves the exponent by up to 2^-53 |t|.
TEST(Gumbel2Parameterisation, FrechetShapeAndScale) {
    const MathLibrary* m = math_library(0);
    ASSERT_NE(m, nullptr) << "no row for platform " << vorn_test::platform() << " in " << VORN_MATHLIB_ULPS;
    std::ifstream in(VORN_FRECHET_DATA);
    std::string line;
    std::size_t seen = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string v[6];
        ASSERT_TRUE(fields >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5]) << line;
        double x, alpha, s, b, f, g;
        double* out[] = {&x, &alpha, &s, &b, &f, &g};
        for (int i = 0; i < 6; ++i) {
            *out[i] = std::strtod(v[i].c_str(), nullptr);
        }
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
