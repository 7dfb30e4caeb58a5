// Accuracy of P and Q against correctly rounded reference values computed
// with MPFR (tests/data/gumbel2_reference.txt, written by
// tools/gumbel2_reference.cpp).
//
// Error budget.  With U = 2^-53 and the reference values u = x^a, t = -b/u:
//
//   pow:      u' = u (1 + e_u),  |e_u| <= ulp(u)/|u| <= max(2U, 2^-1074/|u|)
//             (within one ulp, subnormal results included);
//   division: t' = (-b/u') (1 + e_d), an absolute error of at most
//             max(U |t|, 2^-1075) (correctly rounded);
//
// so the exponent is off by at most  dt = |t| e_u + max(U |t|, 2^-1075)  to
// first order.  Both tails have derivative of magnitude e^t = P, so that dt
// moves P and Q by P dt; exp and expm1 then add one ulp of their own, and the
// reference, itself rounded, half an ulp:
//
//   |P' - P| <= (3/2 + P dt / ulp(P)) ulp(P)
//   |Q' - Q| <= (3/2 + P dt / ulp(Q)) ulp(Q)
//
// For P the propagated term is about 3 |t| ulps: it grows with |t|, as the
// problem's own condition number |t| does.  For Q it is at most 3 ulps
// wherever u and t are normal, since P |t| / Q = |t| / (e^|t| - 1) <= 1: Q
// stays within 4.5 ulps everywhere, far in the upper tail too.  Terms of
// relative size 2^-40 and below are covered by a factor (1 + 2^-30).
//
// Where x^a leaves the binary64 range (u' is +inf or 0) the one-ulp premise
// of pow fails and the formula saturates: t' is -0 or -inf.  Those points are
// checked for the saturated values instead.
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

#include "support.h"

namespace {

using vorn_test::same_value;

struct Point {
    std::string group;
    double x, a, b, u, t, p, q;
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
        std::string v[7];
        fields >> pt.group >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5] >> v[6];
        if (!fields) {
            ADD_FAILURE() << "malformed reference line: " << line;
            continue;
        }
        double* out[] = {&pt.x, &pt.a, &pt.b, &pt.u, &pt.t, &pt.p, &pt.q};
        for (int i = 0; i < 7; ++i) {
            *out[i] = std::strtod(v[i].c_str(), nullptr);
        }
        points.push_back(pt);
    }
    return points;
}

const std::vector<Point>& reference() {
    static const std::vector<Point> points = load_reference();
    return points;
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
    if (std::isnan(computed)) {
        return std::numeric_limits<double>::infinity();
    }
    return std::fabs(computed - exact) / ulp(exact);
}

bool saturated(const Point& pt) {
    return pt.u == 0.0 || std::isinf(pt.u);
}

// P dt / ulp(y): the first-order error that the computed exponent t' carries
// into a result y, in ulps of y.  2^-1075 is not a binary64 number, so the
// division's subnormal error is written as half of 2^-1074.
double propagated_ulps(const Point& pt, double y) {
    const double at = std::fabs(pt.t);
    const double e_u = std::max(0x1p-52, 0x1p-1074 / std::fabs(pt.u));
    const double from_pow = pt.p * (at * e_u) / ulp(y);
    const double from_division = at >= 0x1p-1022 ? pt.p * (0x1p-53 * at) / ulp(y) : pt.p * 0.5 * (0x1p-1074 / ulp(y));
    return from_pow + from_division;
}

struct Bounds {
    double p, q;
};

Bounds bounds(const Point& pt) {
    constexpr double kFunction = 1.0;   // exp, expm1: within one ulp
    constexpr double kReference = 0.5;  // the reference is rounded to nearest
    constexpr double kSecondOrder = 1.0 + 0x1p-30;
    return {kFunction + kReference + propagated_ulps(pt, pt.p) * kSecondOrder,
            kFunction + kReference + propagated_ulps(pt, pt.q) * kSecondOrder};
}

// The upper tail as 1 - exp(t), for showing what the bound catches.
double naive_upper_tail(double x, double a, double b) {
    if (x == 0.0) {
        return 1.0;
    }
    return 1.0 - std::exp((-b) / std::pow(x, a));
}

TEST(Gumbel2Accuracy, ReferenceDataIsThere) {
    ASSERT_GE(reference().size(), 1000u) << "cannot read " << VORN_REFERENCE_DATA;
}

TEST(Gumbel2Accuracy, WithinTheErrorBudgetOfTheFormula) {
    std::FILE* csv = nullptr;
    if (const char* path = std::getenv("VORN_ACCURACY_CSV")) {
        csv = std::fopen(path, "w");
        ASSERT_NE(csv, nullptr) << "cannot write " << path;
        std::fprintf(csv, "group,u,t,err_p,err_q,err_naive_q,bound_p,bound_q\n");
    }
    double worst_p = 0.0;
    double worst_q = 0.0;
    for (const Point& pt : reference()) {
        const double p = vorn_cdf_gumbel2_P(pt.x, pt.a, pt.b);
        const double q = vorn_cdf_gumbel2_Q(pt.x, pt.a, pt.b);
        if (saturated(pt)) {
            continue;  // checked in PowerOutOfRangeSaturates
        }
        const Bounds bound = bounds(pt);
        const double err_p = ulp_error(p, pt.p);
        const double err_q = ulp_error(q, pt.q);
        EXPECT_LE(err_p, bound.p) << pt.group << " x=" << vorn_test::show(pt.x) << " a=" << pt.a << " b=" << pt.b
                                  << " t=" << pt.t << ": P=" << vorn_test::show(p) << ", exact "
                                  << vorn_test::show(pt.p);
        EXPECT_LE(err_q, bound.q) << pt.group << " x=" << vorn_test::show(pt.x) << " a=" << pt.a << " b=" << pt.b
                                  << " t=" << pt.t << ": Q=" << vorn_test::show(q) << ", exact "
                                  << vorn_test::show(pt.q);
        worst_p = std::max(worst_p, err_p);
        worst_q = std::max(worst_q, err_q);
        if (csv != nullptr) {
            std::fprintf(csv, "%s,%.17g,%.17g,%.6g,%.6g,%.6g,%.6g,%.6g\n", pt.group.c_str(), pt.u, pt.t, err_p, err_q,
                         ulp_error(naive_upper_tail(pt.x, pt.a, pt.b), pt.q), bound.p, bound.q);
        }
    }
    if (csv != nullptr) {
        std::fclose(csv);
    }
    RecordProperty("max_ulp_error_P", std::to_string(worst_p));
    RecordProperty("max_ulp_error_Q", std::to_string(worst_q));
    std::printf("max error over %zu points: P %.3g ulp, Q %.3g ulp\n", reference().size(), worst_p, worst_q);
}

// The bound has teeth: an upper tail computed as 1 - exp(t) breaks it.  Once
// |t| < 2^-54, 1 - exp(t) is 0 or 2^-53 whatever Q is, so it fails at every
// such point where Q is normal; between that and |t| = 1e-3 its error of about 2^-53 / |t|
// ulps fails nearly everywhere, short of lucky cancellations.
TEST(Gumbel2Accuracy, NaiveUpperTailBreaksTheBound) {
    std::size_t tiny = 0, tiny_broken = 0, small = 0, small_broken = 0;
    for (const Point& pt : reference()) {
        if (saturated(pt) || std::fabs(pt.t) >= 1e-3 || std::fabs(pt.q) < 0x1p-1022) {
            continue;  // among the subnormals a few ulps are a few times 2^-1074
        }
        const bool broken = ulp_error(naive_upper_tail(pt.x, pt.a, pt.b), pt.q) > bounds(pt).q;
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
