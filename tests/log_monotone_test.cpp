// log P is non-decreasing and log Q non-increasing in x, in every rounding
// mode, across every place where their method changes: the meeting of
// log1p(-exp(t)) and log(-expm1(t)) at t = -ln 2; the meeting of
// log(-expm1(t)) and log|t| at |t| = 2^-1022, and log|t| across the powers
// of two below it, where log m 2^e passes from m near 2 to m = 1; the
// negligible log Q below t = -745.25; and the edges of the
// power's levels, where x^a passes 2^1024 or 2^-1022 (pow(x, a) gives up),
// 2^2048 or 2^-2044 (pow(x, a/2) does), and 2^4096 or 2^-4088 (pow(x, a/4)
// does).  Each scan walks consecutive doubles x across the switch.  The
// distribution's cdf and sf, which share the power's levels, are held to
// the same.

#include <vorn/detail/formula/scaled.h>

#include <cmath>
#include <string>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "support.h"

namespace {

using vorn_test::kRoundingModes;
using vorn_test::ScopedRounding;
using vorn_test::show;

namespace g = vorn::gumbel2;

constexpr int kSteps = 2000;  // on either side of the switch

struct Switch {
    std::string what;
    double x;  // where the switch lies, to within a few ulps
    double a, b;
    bool by_power;  // the switch is at x^a = 2^level, else at |t| = 2^level
    double level;
};

// x = (b / |t|)^(1/a) for a target |t|, and 2^(L/a) for a target x^a = 2^L.
double x_for_t(double abs_t, double a, double b) {
    return std::exp((std::log(b) - std::log(abs_t)) / a);
}
double x_for_power(double log2_power, double a) {
    return std::exp2(log2_power / a);
}

std::vector<Switch> switches() {
    std::vector<Switch> out;
    for (double a : {0.5, 1.0, 2.0, 7.0}) {
        for (double b : {1.0, 3.0e5}) {
            out.push_back({"t = -ln 2", x_for_t(0.6931471805599453, a, b), a, b, false, std::log2(0.6931471805599453)});
        }
    }
    for (double a : {1.0, 2.0, 3.0}) {
        out.push_back({"|t| = 2^-1022", x_for_t(0x1p-1022, a, 0x1p-1000), a, 0x1p-1000, false, -1022.0});
    }
    // At levels 1 and 2 |t| is never formed: log Q meets log|t| at
    // |t| = 2^-1022 from m 2^e, and log|t| crosses powers of two below it.
    for (double a : {2.0, 3.0}) {
        for (double level : {-1022.0, -1023.0, -1030.0, -1060.0}) {
            const double b = a == 2.0 ? 0x1p10 : 0x1p200;
            out.push_back({"|t| = 2^" + std::to_string(static_cast<int>(level)) + ", power beyond 2^1024",
                           x_for_t(std::exp2(level), a, b), a, b, false, level});
        }
    }
    // The power's edges, with |t| there moderate, tiny or below 2^-1022.
    for (double a : {1.0, 1.5, 3.0}) {
        for (double b : {0x1p998, 0x1p1000, 1.0, 0x1p-60}) {
            out.push_back({"x^a = 2^1024", x_for_power(1024.0, a), a, b, true, 1024.0});
        }
        for (double b : {0x1p-1060, 0x1p-1074, 1.0}) {
            out.push_back({"x^a = 2^-1022", x_for_power(-1022.0, a), a, b, true, -1022.0});
        }
    }
    for (double a : {2.5, 3.0}) {
        for (double b : {0x1p1023, 1.0}) {
            out.push_back({"x^a = 2^2048", x_for_power(2048.0, a), a, b, true, 2048.0});
        }
        for (double b : {0x1p-1074, 0x1p-1030}) {
            out.push_back({"x^a = 2^-2044", x_for_power(-2044.0, a), a, b, true, -2044.0});
        }
    }
    for (double a : {4.5, 5.0}) {
        out.push_back({"x^a = 2^4096", x_for_power(4096.0, a), a, 0x1p1023, true, 4096.0});
        out.push_back({"x^a = 2^4096", x_for_power(4096.0, a), a, 1.0, true, 4096.0});
        out.push_back({"x^a = 2^-4088", x_for_power(-4088.0, a), a, 0x1p-1074, true, -4088.0});
    }
    // Where log Q once rose by an ulp (the old log(-t) + t/2 meeting
    // log(-expm1(t)) at t = -2^-26, upward and toward zero).
    out.push_back({"x = 2^512, a = 2, b = 2^998", 0x1p512, 2.0, 0x1p998, true, 1024.0});
    return out;
}

using Function = double (*)(double, double, double);

struct Monotone {
    const char* name;
    Function f;
    bool increasing;
};

const Monotone kFunctions[] = {
    {"log P", g::log_P, true}, {"log Q", g::log_Q, false}, {"cdf", g::cdf, true}, {"sf", g::sf, false}};

TEST(LogMonotone, AcrossEverySwitchInEveryMode) {
    for (const auto& m : kRoundingModes) {
        for (const Switch& s : switches()) {
            ScopedRounding rounding(m.mode);
            double x = s.x;
            for (int k = 0; k < kSteps; ++k) {
                x = std::nextafter(x, 0.0);
            }
            std::vector<double> xs;
            for (int k = 0; k <= 2 * kSteps; ++k, x = std::nextafter(x, HUGE_VAL)) {
                xs.push_back(x);
            }
            for (const Monotone& fn : kFunctions) {
                double previous = fn.f(xs[0], s.a, s.b);
                std::size_t inversions = 0;
                for (std::size_t k = 1; k < xs.size(); ++k) {
                    const double v = fn.f(xs[k], s.a, s.b);
                    const bool inverted = fn.increasing ? v < previous : v > previous;
                    if (inverted && ++inversions <= 3) {
                        ADD_FAILURE() << fn.name << ", " << s.what << " (a = " << s.a << ", b = " << show(s.b)
                                      << "), rounding " << m.name << ": " << show(previous)
                                      << " at x = " << show(xs[k - 1]) << ", then " << show(v) << " at the next x";
                    }
                    previous = v;
                }
            }
        }
    }
}

// At x = 1 the exponent is t = -b exactly, so a scan over consecutive b is
// one over consecutive t: log P is non-increasing and log Q non-decreasing
// in b, across each switch of log Q in t, in every rounding mode: the 2000
// doubles on each side of -ln 2, where the two ways' roundings meet, and of
// -740 and -745.25, below which log Q is taken as -e^t rounded (downward,
// minus the least subnormal, where exp's result has long been 0).
TEST(LogMonotone, InTAcrossItsSwitchesInEveryMode) {
    struct TSwitch {
        const char* what;
        double t;
    };
    const TSwitch switches_of_t[] = {
        {"t = -ln 2", -0x1.62e42fefa39efp-1}, {"t = -740", -740.0}, {"t = -745.25", -745.25}};
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (const TSwitch& s : switches_of_t) {
            double b = -s.t;
            for (int k = 0; k < kSteps; ++k) {
                b = std::nextafter(b, 0.0);
            }
            double previous_p = g::log_P(1.0, 1.0, b), previous_q = g::log_Q(1.0, 1.0, b);
            std::size_t inversions = 0;
            for (int k = 0; k < 2 * kSteps; ++k) {
                const double next = std::nextafter(b, HUGE_VAL);
                const double p = g::log_P(1.0, 1.0, next), q = g::log_Q(1.0, 1.0, next);
                if ((p > previous_p || q < previous_q) && ++inversions <= 3) {
                    ADD_FAILURE() << s.what << ", rounding " << m.name << ": at b = " << show(b) << " log P "
                                  << show(previous_p) << ", log Q " << show(previous_q) << "; at the next b " << show(p)
                                  << ", " << show(q);
                }
                previous_p = p;
                previous_q = q;
                b = next;
            }
        }
    }
}

// log|t| from |t| = m 2^e (levels 1 and 2, |t| below 2^-1022) is
// non-decreasing across each power of two |t| can take there: the 64
// largest m below 2 at e, then m = 1 at e + 1, for every e down to -5200,
// in every rounding mode.  (Where log m of m near 2 rounds up to ln 2, the
// inner sum e ln2_lo + log m meets the next power's.)
TEST(LogMonotone, LogOfScaledAcrossPowersOfTwo) {
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        std::size_t inversions = 0;
        for (int e = -5200; e <= -1023; ++e) {
            double next = vorn::fp::log_of(vorn::fp::Scaled{1.0, static_cast<double>(e + 1)});
            double significand = 2.0;
            for (int k = 0; k < 64; ++k) {
                significand = std::nextafter(significand, 0.0);
                const double v = vorn::fp::log_of(vorn::fp::Scaled{significand, static_cast<double>(e)});
                if (v > next && ++inversions <= 3) {
                    ADD_FAILURE() << "rounding " << m.name << ": log of " << show(significand) << " 2^" << e << " is "
                                  << show(v) << ", above " << show(next) << " of the next double";
                }
                next = v;
            }
        }
    }
}

// The scans cross their switches: x^a or |t| passes 2^level between the
// first x of a scan and its last.  (In long double, whose 64 bits tell
// consecutive doubles apart.)
TEST(LogMonotone, ScansReachTheirSwitches) {
    for (const Switch& s : switches()) {
        double lo = s.x, hi = s.x;
        for (int k = 0; k < kSteps; ++k) {
            lo = std::nextafter(lo, 0.0);
            hi = std::nextafter(hi, HUGE_VAL);
        }
        const auto measure = [&](double x) {
            const long double power = static_cast<long double>(s.a) * std::log2(static_cast<long double>(x));
            return s.by_power ? power : std::log2(static_cast<long double>(s.b)) - power;
        };
        const long double from = measure(lo), to = measure(hi), level = static_cast<long double>(s.level);
        EXPECT_TRUE((from - level) * (to - level) < 0) << s.what << " a=" << s.a << " b=" << show(s.b);
    }
}

}  // namespace
