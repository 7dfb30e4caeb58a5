// Accuracy of the log-scale tails log P and log Q, in every rounding mode,
// against their correctly rounded values computed with MPFR
// (tests/data/gumbel2_reference.txt).  Each point's bound is derived from
// the platform's measured math library (tests/data/mathlib_ulps.txt) and
// the roundings of the way it takes; docs/accuracy.md derives them, and
// the comments below say which part of that derivation each piece is.
//
// Setting VORN_LOG_ACCURACY_CSV to a path makes the test write every point's
// errors and bounds there, for tools/accuracy_report.py.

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
#include <vorn/gumbel2.hpp>

#include "reference_data.h"
#include "support.h"

namespace {

using vorn_test::kModeKeys;
using vorn_test::kModes;
using vorn_test::kRoundingModes;
using vorn_test::math_library;
using vorn_test::MathLibrary;
using vorn_test::Point;
using vorn_test::reference;
using vorn_test::ScopedRounding;
using vorn_test::show;
using vorn_test::ulp;
using vorn_test::ulp_error;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLn2 = 0.6931471805599453;

double log_p(double x, double a, double b) {
    return vorn::gumbel2::log_P(x, a, b);
}

double log_q(double x, double a, double b) {
    return vorn::gumbel2::log_Q(x, a, b);
}

struct LogBounds {
    double p, q;
};

struct Budget {
    const Point& pt;
    int mode;
    const MathLibrary& m;

    bool nearest() const { return mode == 0; }
    double e() const { return nearest() ? 0x1p-53 : 0x1p-52; }
    double reference_rounding() const { return nearest() ? 0.5 : 1.0; }
    double lp() const { return pt.lp[mode]; }
    double lq() const { return pt.lq[mode]; }

    // log Q from an exponent within [t - below, t + above], t = pt.t normal.
    double log_q_from_spread(const vorn_test::Spread& s) const {
        const double moved = vorn_test::moved_by(pt, s);
        const double q = pt.q[0];
        const double p = pt.p[0];
        double change;
        double function;
        if (pt.t > -kLn2) {
            const double dq = moved + (m.expm1 + 0.5) * ulp(q + moved);
            change = dq < q ? dq / (q - dq) : kInf;
            function = m.log + (pt.t >= -0x1p-26 ? 0.5 : 0.0);
        } else {
            const double dp = moved + (m.exp + 0.5) * ulp(p + moved);
            change = dp < q ? dp / (q - dp) : kInf;
            function = m.log1p;
        }
        return change / ulp(lq()) + function + 0.5 + reference_rounding();
    }

    // log Q where |t| < 2^-1022, from the significands.
    double log_q_tiny() const { return (nearest() ? 0.5 : 1.0) + 0.01 + reference_rounding(); }

    LogBounds formula() const {
        if (std::isinf(pt.t)) {
            // |t| beyond binary64's range: log P and log Q the limits, rounded.
            return {1.0 + reference_rounding(), 1.0 + reference_rounding()};
        }
        const vorn_test::Spread s = vorn_test::exponent_spread(pt, nearest(), m);
        const double p = std::max(s.below, s.above) / ulp(lp()) + reference_rounding();
        // Near 2^-1022 the computed t may fall on either side.
        const double at = std::fabs(pt.t);
        double q = at < 0x1p-1021 ? log_q_tiny() : 0.0;
        if (at >= 0x1p-1023) {
            q = std::max(q, log_q_from_spread(s));
        }
        return {p, q};
    }

    // Where x^a leaves the normal range: |t| from pow(x, a/2)^2 or
    // pow(x, a/4)^4, pow's error doubled or quadrupled, and the squarings,
    // the division and the last rounding.
    LogBounds rescaled() const {
        const double c = std::fabs(pt.a * std::log2(pt.x)) < 2040.0 ? 2.0 : 4.0;
        const double d = c * (m.pow + 0.5) * 0x1p-52 + 6.0 * e();
        const double last = std::fabs(lp()) < 0x1p-1022 ? 1.0 : 0.0;
        const double p = std::isinf(lp()) ? 1.0 + reference_rounding()
                                          : d * (1.0 + d) * std::fabs(lp()) / ulp(lp()) + last + reference_rounding();
        const double at = std::fabs(pt.t);
        double q;
        if (at < 0x1p-1022 || std::isinf(at)) {
            q = 1.0 + reference_rounding();
        } else {
            const double dt = d * (1.0 + d) * at;
            q = log_q_from_spread({dt, dt});
        }
        return {p, q};
    }

    // Beyond level 2: log P is -0 or -inf, and log Q = log b - a log x for
    // x > 1, each logarithm within D_log + 1/2 ulps and two roundings; where
    // the exact value is beyond binary64's range, the limit rounded.
    LogBounds saturated() const {
        double q = 1.0 + reference_rounding();
        if (pt.x > 1.0 && std::isfinite(lq()) && std::fabs(lq()) < 0x1.fffffffffffffp1023) {
            const double lb = std::log(pt.b);
            const double lx = std::log(pt.x);
            const double change = (m.log + 0.5) * (ulp(lb) + std::fabs(pt.a) * ulp(lx)) + e() * std::fabs(pt.a * lx);
            q = change / ulp(lq()) + 1.0 + reference_rounding();
        }
        return {1.0 + reference_rounding(), q};
    }

    LogBounds operator()() const {
        const double u = std::fabs(pt.u);
        const bool normal = u >= 0x1p-1022 && !std::isinf(u);
        const bool near_edge = (u >= 0x1p-1024 && u < 0x1p-1020) || (u >= 0x1p1020 && !std::isinf(u));
        const double powers = std::fabs(pt.a * std::log2(pt.x));
        const bool on_support = pt.x > 0.0 && pt.a > 0.0 && pt.b > 0.0;
        std::vector<LogBounds> candidates;
        if (normal || near_edge || !on_support) {
            candidates.push_back(formula());
        }
        if ((!normal || near_edge) && on_support) {
            if (powers < 4200.0) {
                candidates.push_back(rescaled());
            }
            if (powers > 4000.0) {
                candidates.push_back(saturated());
            }
        }
        LogBounds worst{0.0, 0.0};
        for (const LogBounds& b : candidates) {
            worst.p = std::max(worst.p, b.p);
            worst.q = std::max(worst.q, b.q);
        }
        constexpr double kSlack = 1.0 + 0x1p-30;  // the bound's own rounding
        return {worst.p * kSlack, worst.q * kSlack};
    }
};

class LogTailsInEveryMode : public ::testing::TestWithParam<int> {
  protected:
    int mode() const { return GetParam(); }
    const char* key() const { return kModeKeys[GetParam()]; }
};

TEST_P(LogTailsInEveryMode, WithinTheirErrorBudget) {
    const MathLibrary* m = math_library(mode());
    ASSERT_NE(m, nullptr) << "no row for platform " << vorn_test::platform() << ", mode " << key() << " in "
                          << VORN_MATHLIB_ULPS;
    ASSERT_GE(reference().size(), 5000u) << "cannot read " << VORN_REFERENCE_DATA;
    std::vector<LogBounds> budget;  // worked out to nearest, before the mode changes
    for (const Point& pt : reference()) {
        budget.push_back(Budget{pt, mode(), *m}());
    }
    std::FILE* csv = nullptr;
    if (const char* path = std::getenv("VORN_LOG_ACCURACY_CSV")) {
        csv = std::fopen(path, mode() == 0 ? "w" : "a");
        ASSERT_NE(csv, nullptr) << "cannot write " << path;
        if (mode() == 0) {
            std::fprintf(csv, "platform,mode,group,x,a,u,t,err_lp,err_lq,bound_lp,bound_lq\n");
        }
    }
    double worst_p = 0.0;
    double worst_q = 0.0;
    std::size_t failures = 0;
    ScopedRounding rounding(kRoundingModes[mode()].mode);
    for (std::size_t i = 0; i < reference().size(); ++i) {
        const Point& pt = reference()[i];
        const double lp = log_p(pt.x, pt.a, pt.b);
        const double lq = log_q(pt.x, pt.a, pt.b);
        const double err_p = ulp_error(lp, pt.lp[mode()]);
        const double err_q = ulp_error(lq, pt.lq[mode()]);
        // A bound that says nothing is a fault of the budget.
        EXPECT_TRUE(std::isfinite(budget[i].p) && std::isfinite(budget[i].q))
            << pt.group << " x=" << show(pt.x) << " a=" << pt.a << " b=" << pt.b;
        if ((err_p > budget[i].p || err_q > budget[i].q) && ++failures <= 10) {
            ADD_FAILURE() << pt.group << " x=" << show(pt.x) << " a=" << pt.a << " b=" << pt.b << " t=" << pt.t
                          << ": log P=" << show(lp) << " (" << err_p << " ulps, bound " << budget[i].p
                          << "), correctly rounded " << show(pt.lp[mode()]) << "; log Q=" << show(lq) << " (" << err_q
                          << " ulps, bound " << budget[i].q << "), correctly rounded " << show(pt.lq[mode()]);
        }
        worst_p = std::max(worst_p, err_p);
        worst_q = std::max(worst_q, err_q);
        if (csv != nullptr) {
            std::fprintf(csv, "%s,%s,%s,%.17g,%.17g,%.17g,%.17g,%.6g,%.6g,%.6g,%.6g\n", vorn_test::platform(), key(),
                         pt.group.c_str(), pt.x, pt.a, pt.u, pt.t, err_p, err_q, budget[i].p, budget[i].q);
        }
    }
    if (csv != nullptr) {
        std::fclose(csv);
    }
    EXPECT_EQ(failures, 0u);
    std::printf("max error over %zu points, %s: log P %.3g ulp, log Q %.3g ulp\n", reference().size(), key(), worst_p,
                worst_q);
}

INSTANTIATE_TEST_SUITE_P(LogAccuracy, LogTailsInEveryMode, ::testing::Range(0, kModes), vorn_test::mode_name);

// The bound has teeth: the logarithm of the tails as P and Q give them is -inf
// wherever they have underflowed, and log(1 - exp(t)) has lost half its
// digits once |t| < 1e-8.
TEST(LogAccuracy, NaiveLogarithmsBreakTheBound) {
    const MathLibrary* m = math_library(0);
    ASSERT_NE(m, nullptr) << "no row for platform " << vorn_test::platform() << " in " << VORN_MATHLIB_ULPS;
    std::size_t underflowed = 0, broken_p = 0, broken_q = 0, small = 0, broken_small = 0;
    for (const Point& pt : reference()) {
        const LogBounds bound = Budget{pt, 0, *m}();
        const double p = vorn_cdf_gumbel2_P(pt.x, pt.a, pt.b);
        const double q = vorn_cdf_gumbel2_Q(pt.x, pt.a, pt.b);
        if (std::isfinite(pt.lp[0]) && p == 0.0) {
            ++underflowed;
            broken_p += ulp_error(std::log(p), pt.lp[0]) > bound.p;
        }
        if (std::isfinite(pt.lq[0]) && pt.lq[0] != 0.0 && q == 0.0) {
            broken_q += ulp_error(std::log(q), pt.lq[0]) > bound.q;
        }
        if (std::fabs(pt.t) < 1e-8 && std::fabs(pt.t) > 0x1p-1022 && std::fabs(pt.u) >= 0x1p-1022 &&
            std::isfinite(pt.u)) {
            ++small;
            const double naive = std::log(1.0 - std::exp(pt.t));
            broken_small += ulp_error(naive, pt.lq[0]) > bound.q;
        }
    }
    EXPECT_GT(underflowed, 300u);
    EXPECT_EQ(broken_p, underflowed);
    EXPECT_GT(broken_q, 100u);
    EXPECT_GT(small, 1000u);
    EXPECT_GE(broken_small * 100, small * 99) << broken_small << " of " << small;
}

// The parameterisation's log values: log F = -(x/s)^-alpha and log G =
// log(1 - F) of the Frechet distribution, from MPFR, against log P and log Q
// with a = alpha and b = s^alpha rounded (tests/data/frechet_reference.txt).
// b's rounding moves the exponent by up to 2^-53 |t| beyond the budget.
TEST(LogAccuracy, FrechetShapeAndScale) {
    const MathLibrary* m = math_library(0);
    ASSERT_NE(m, nullptr) << "no row for platform " << vorn_test::platform() << " in " << VORN_MATHLIB_ULPS;
    std::size_t seen = 0;
    for (const vorn_test::FrechetPoint& pt : vorn_test::load_frechet()) {
        const double x = pt.x, alpha = pt.alpha, b = pt.b, f = pt.f, g = pt.g, log_f = pt.log_f, log_g = pt.log_g;
        ++seen;
        const double t = -log_f;  // |t|
        const double relative = (m->pow + 0.5) * 0x1p-52 + 3.0 * 0x1p-53;
        const double dt = 2.0 * t * relative;
        const double lp = log_p(x, alpha, b);
        const double lq = log_q(x, alpha, b);
        EXPECT_LE(ulp_error(lp, log_f), dt / ulp(log_f) + 1.0) << "x=" << x << " alpha=" << alpha << ": " << show(lp);
        // As in the budget: Q or P moved by e^t dt, plus the function's own error.
        const double moved = f * std::expm1(dt);
        const double change =
            -log_f < kLn2 ? (moved + (m->expm1 + 0.5) * ulp(g)) / g : (moved + (m->exp + 0.5) * ulp(f)) / g;
        EXPECT_LE(ulp_error(lq, log_g), change / ulp(log_g) + std::max(m->log, m->log1p) + 1.0)
            << "x=" << x << " alpha=" << alpha << ": " << show(lq) << ", log G = " << show(log_g);
    }
    EXPECT_GE(seen, 90u) << "cannot read " << VORN_FRECHET_DATA;
}

}  // namespace
