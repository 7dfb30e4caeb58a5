// The GEV and GPD of <vorn/extremes.hpp>: every function within an ulp of
// MPFR's value (tests/data/extremes_reference.txt) in every rounding mode
// with the same bits; their semantics (invalid parameters, the limits off
// the support, the end of a negative shape, the quantiles' ends); their
// continuity and monotonicity in xi through 0 and across the arithmetic's
// switches; the array forms against the scalar functions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

#include "functions.h"
#include "reference_data.h"
#include "support.h"

namespace {

using vorn_test::bits;
using vorn_test::kRoundingModes;
using vorn_test::same_bits;
using vorn_test::same_value;
using vorn_test::ScopedRounding;
using vorn_test::show;

using Fn = double (*)(double, double, double, double) noexcept;
using IntervalFn = double (*)(double, double, double, double, double) noexcept;
using vorn_test::First;
using vorn_test::Function4;

namespace ge = vorn::gev;
namespace gp = vorn::gpd;
namespace dist = vorn::dist;

// A family's functions by their kinds (vorn::dist::Kind), from the table of
// functions.
struct Family {
    const char* name;
    const Function4* rows[dist::kKinds];
    IntervalFn interval, probability;
    double operator()(int kind, double x, double xi, double loc, double s) const {
        return rows[kind]->scalar(x, xi, loc, s);
    }
};

template <std::size_t kRows>
Family family_of(const char* name, const Function4 (&rows)[kRows], IntervalFn interval, IntervalFn probability) {
    Family f{name, {}, interval, probability};
    for (const Function4& r : rows) {
        f.rows[r.kind] = &r;
    }
    return f;
}

const Family kFamilies[] = {
    family_of("gev", vorn_test::kGevFunctions, vorn_test::kGevInterval, vorn_test::kGevProbability),
    family_of("gpd", vorn_test::kGpdFunctions, vorn_test::kGpdInterval, vorn_test::kGpdProbability)};

// The kinds of every function and of the tails.
std::vector<int> all_kinds() {
    std::vector<int> out;
    for (const Function4& r : vorn_test::kGevFunctions) {
        out.push_back(r.kind);
    }
    return out;
}

const char* name_of(int kind) {
    return dist::kKindInfo[kind].name;
}

using dist::kCdf;
using dist::kHazard;
using dist::kIsf;
using dist::kIsfFromLog;
using dist::kLogCdf;
using dist::kLogHazard;
using dist::kLogPdf;
using dist::kLogSf;
using dist::kPdf;
using dist::kPpf;
using dist::kPpfFromLog;
using dist::kSf;

constexpr double kInf = HUGE_VAL;

// --- Against MPFR ---

constexpr int kInterval = -1;
constexpr int kProbability = -2;  // the interval's probability

// Every family's functions, for the MPFR references (which hold the GEV's
// and the GPD's functions and the type-2 Gumbel's and Frechet's hazards): a
// function of (kind, x, shape, loc, s) (the type-2 Gumbel's a and b as
// shape and s), and the interval's log probability and probability.
struct AnyFamily {
    std::string name;
    std::function<double(int, double, double, double, double)> fn;
    std::function<double(double, double, double, double, double)> interval;
    std::function<double(double, double, double, double, double)> probability;
};

template <class Rows, class Interval>
AnyFamily any_family(const vorn_test::FamilyInfo& info, const Rows& rows, Interval interval, Interval probability) {
    AnyFamily f{info.name, nullptr, nullptr, nullptr};
    std::map<int, const std::decay_t<decltype(rows[0])>*> by_kind;
    for (const auto& r : rows) {
        by_kind[r.kind] = &r;
    }
    if constexpr (std::is_same_v<std::decay_t<decltype(rows[0])>, vorn_test::Function3>) {
        f.fn = [by_kind](int k, double x, double a, double, double b) { return by_kind.at(k)->scalar(x, a, b); };
        f.interval = [interval](double lo, double hi, double a, double, double b) { return interval(lo, hi, a, b); };
        f.probability = [probability](double lo, double hi, double a, double, double b) {
            return probability(lo, hi, a, b);
        };
    } else {
        f.fn = [by_kind](int k, double x, double xi, double loc, double s) {
            return by_kind.at(k)->scalar(x, xi, loc, s);
        };
        f.interval = interval;
        f.probability = probability;
    }
    return f;
}

std::vector<AnyFamily> all_families() {
    std::vector<AnyFamily> out;
    vorn_test::for_each_family(
        [&out](const vorn_test::FamilyInfo& info, const auto& rows, auto interval, auto probability) {
            out.push_back(any_family(info, rows, interval, probability));
        });
    return out;
}

struct Reference {
    const AnyFamily* family;
    int kind;  // kInterval, kProbability: the interval's log probability, its probability
    double x, hi, xi, loc, s, down, up;
    std::string line;
};

std::vector<Reference> load(const std::vector<AnyFamily>& families) {
    std::vector<Reference> out;
    for (const std::string& line : vorn_test::data_lines(VORN_EXTREMES_DATA)) {
        std::istringstream fields(line);
        std::string family, kind;
        Reference r{};
        if (!(fields >> family >> kind) ||
            !vorn_test::read_values(fields, {&r.x, &r.hi, &r.xi, &r.loc, &r.s, &r.down, &r.up})) {
            ADD_FAILURE() << "malformed line: " << line;
            continue;
        }
        r.family = nullptr;
        for (const AnyFamily& f : families) {
            if (family == f.name) {
                r.family = &f;
            }
        }
        r.kind = kind == "interval" ? kProbability : kInterval;
        for (int k : all_kinds()) {
            if (kind == dist::kKindInfo[k].python) {
                r.kind = k;
            }
        }
        if (r.family == nullptr || (r.kind == kInterval && kind != "loginterval")) {
            ADD_FAILURE() << "no such function: " << line;
            continue;
        }
        r.line = line;
        out.push_back(r);
    }
    return out;
}

double evaluate(const Reference& r) {
    if (r.kind == kInterval || r.kind == kProbability) {
        return (r.kind == kInterval ? r.family->interval : r.family->probability)(r.x, r.hi, r.xi, r.loc, r.s);
    }
    return r.family->fn(r.kind, r.x, r.xi, r.loc, r.s);
}

// The exact value rounded down or up: within an ulp (a subnormal spacing
// below 2^-1022); +-0 are both the value 0.
bool faithful(double v, double down, double up) {
    return (v >= down && v <= up) || same_bits(v, down) || same_bits(v, up);
}

TEST(Extremes, EveryFunctionWithinAnUlpOfMpfrInEveryMode) {
    const std::vector<AnyFamily> families = all_families();
    const std::vector<Reference> refs = load(families);
    ASSERT_GT(refs.size(), 10000u) << "cannot read " << VORN_EXTREMES_DATA;
    std::map<std::string, int> seen, off_nearest;
    int failures = 0;
    for (const Reference& r : refs) {
        const double v = evaluate(r);
        const std::string key =
            std::string(r.family->name) + " " +
            (r.kind == kInterval ? "loginterval" : (r.kind == kProbability ? "interval" : name_of(r.kind)));
        ++seen[key];
        // The log density and the log hazard near 0 are differences of
        // terms near 1, each to about 2^-80 of itself: there, within the
        // absolute bounds docs/accuracy.md measures (2^-74.9 and 2^-70.7 at
        // worst), rounded up here to 2^-74 and 2^-70.  Values below 2^-128
        // are no such difference here (the GPD's log density at x = 2^-997,
        // -(1 + xi) x), and are held to the ulp.
        const bool near_zero = (r.kind == dist::kLogHazard || r.kind == dist::kLogPdf) && std::fabs(r.down) < 0x1p-30 &&
                               std::fabs(r.down) >= 0x1p-128;
        const double bound = r.kind == dist::kLogHazard ? 0x1p-70 : 0x1p-74;
        const bool close = near_zero ? std::fabs(v - r.down) <= bound : faithful(v, r.down, r.up);
        if (!close && ++failures <= 20) {
            ADD_FAILURE() << "not within " << (near_zero ? "the absolute bound" : "an ulp") << ": " << r.line
                          << "\n  got " << show(v);
        }
        for (const auto& mode : kRoundingModes) {
            ScopedRounding rounding(mode.mode);
            const double m = evaluate(r);
            if (bits(m) != bits(v) && ++failures <= 20) {
                ADD_FAILURE() << mode.name << " changes the bits: " << r.line << "\n  " << show(m) << " against "
                              << show(v);
            }
        }
    }
    EXPECT_EQ(failures, 0);
    // The GEV's and GPD's every function and both forms of the interval,
    // and the other families' hazards, have their points.
    std::size_t hazards = 0;
    for (int k : all_kinds()) {
        hazards += dist::is_hazard(k) ? 1u : 0u;
    }
    EXPECT_EQ(seen.size(), std::size(kFamilies) * (all_kinds().size() + 2) + (families.size() - 2) * hazards);
}

// The peers' failures that the issue measured, as values.
TEST(Extremes, FarTailsWherePeersGiveZero) {
    // sf near xi = 0 and at xi = 0 far out; log sf where sf underflows.
    EXPECT_NEAR(ge::sf(40.0, 1e-12, 0.0, 1.0) / 4.2483542586902724e-18, 1.0, 1e-15);
    EXPECT_EQ(ge::sf(800.0, 0.0, 0.0, 1.0), 0.0);  // e^-800 is below the subnormals
    // log sf(800) through xi = 0, against mpmath at 400 bits.
    const double want[][2] = {{0.0, -800.0},          {1e-17, -799.9999999999968}, {-1e-17, -800.0000000000032},
                              {1e-12, -799.99999968}, {-1e-12, -800.00000032},     {-1e-8, -800.0032000170668}};
    for (const auto& w : want) {
        EXPECT_NEAR(ge::log_sf(800.0, w[0], 0.0, 1.0), w[1], 2e-13) << w[0];
    }
    EXPECT_NEAR(gp::log_sf(1e300, 0.5, 0.0, 1.0), -2.0 * std::log(0.5e300), 1e-12);
}

// --- Semantics ---

TEST(Extremes, InvalidParametersAndNaNGiveNaN) {
    const double nan = std::nan("");
    for (const Family& f : kFamilies) {
        for (int k : all_kinds()) {
            const double x = dist::from_log(k) ? -0.5 : 0.5;
            const double bad[][3] = {{0.1, 0.0, 0.0},  {0.1, 0.0, -1.0}, {0.1, 0.0, kInf}, {0.1, kInf, 1.0},
                                     {kInf, 0.0, 1.0}, {nan, 0.0, 1.0},  {0.1, nan, 1.0},  {0.1, 0.0, nan}};
            for (const auto& b : bad) {
                EXPECT_TRUE(std::isnan(f(k, x, b[0], b[1], b[2]))) << f.name << " " << name_of(k);
            }
            EXPECT_TRUE(std::isnan(f(k, nan, 0.1, 0.0, 1.0))) << f.name << " " << name_of(k);
        }
        EXPECT_TRUE(std::isnan(f.interval(1.0, 0.5, 0.1, 0.0, 1.0)));
        EXPECT_TRUE(std::isnan(f.interval(0.0, 1.0, 0.1, 0.0, -1.0)));
    }
    // p outside [0, 1] and log p above 0.
    EXPECT_TRUE(std::isnan(ge::ppf(1.5, 0.1, 0.0, 1.0)));
    EXPECT_TRUE(std::isnan(gp::isf(-0.5, 0.1, 0.0, 1.0)));
    EXPECT_TRUE(std::isnan(ge::ppf_from_log(0.5, 0.1, 0.0, 1.0)));
}

// Each function's values below the support and above it.
struct Limit {
    int kind;
    double value;
};
const Limit kBelow[] = {{kPdf, 0.0}, {kLogPdf, -kInf}, {kCdf, 0.0}, {kSf, 1.0}, {kLogCdf, -kInf}, {kLogSf, 0.0}};
const Limit kAbove[] = {{kPdf, 0.0}, {kLogPdf, -kInf}, {kCdf, 1.0}, {kSf, 0.0}, {kLogCdf, 0.0}, {kLogSf, -kInf}};

TEST(Extremes, LimitsOffTheSupport) {
    struct Point {
        const Family* f;
        double x, xi, loc, s;
        const Limit* want;
    };
    const Point points[] = {
        {&kFamilies[0], -kInf, 0.0, 0.0, 1.0, kBelow},        {&kFamilies[0], kInf, 0.0, 0.0, 1.0, kAbove},
        {&kFamilies[0], -2.5, 0.5, 0.0, 1.0, kBelow},  // end -2
        {&kFamilies[0], -2.0, 0.5, 0.0, 1.0, kBelow},  // at it
        {&kFamilies[0], 2.5, -0.5, 0.0, 1.0, kAbove},  // end 2
        {&kFamilies[0], 1e308, -1e300, -1e308, 1e10, kAbove}, {&kFamilies[1], -1e-300, 0.3, 0.0, 1.0, kBelow},
        {&kFamilies[1], -1e-300, -0.3, 0.0, 1.0, kBelow},     {&kFamilies[1], 0.0, 2.0, 1.0, 1.0, kBelow},
        {&kFamilies[1], kInf, 0.3, 0.0, 1.0, kAbove},         {&kFamilies[1], 4.0, -0.5, 0.0, 1.0, kAbove},
        {&kFamilies[1], -kInf, -0.5, 0.0, 1.0, kBelow},
    };
    for (const Point& p : points) {
        for (std::size_t i = 0; i < std::size(kBelow); ++i) {
            const int k = p.want[i].kind;
            EXPECT_TRUE(same_value((*p.f)(k, p.x, p.xi, p.loc, p.s), p.want[i].value))
                << p.f->name << " " << name_of(k) << " at " << p.x << ", xi " << p.xi;
        }
    }
}

// The interval off the support and across it, both forms: an end outside
// gives the other end's tail itself (its own value, not e to its log), an
// empty interval 0 (log -inf), the whole support 1 (log 0).  Shape -0.1,
// so the support ends at 10 (for the GPD it starts at 0).
TEST(Extremes, IntervalOffTheSupport) {
    struct Case {
        double lo, hi;
        int log_kind, kind;  // the tail that gives it, at hi (cdf) or at lo (sf); -1: the constant
        double log_value, value;
    };
    const Case cases[] = {
        {3.0, 3.0, -1, -1, -kInf, 0.0},     {-kInf, kInf, -1, -1, 0.0, 1.0},       {10.0, kInf, -1, -1, -kInf, 0.0},
        {11.0, 12.0, -1, -1, -kInf, 0.0},   {-kInf, 9.5, kLogCdf, kCdf, 0.0, 0.0}, {9.9, kInf, kLogSf, kSf, 0.0, 0.0},
        {9.0, 10.0, kLogSf, kSf, 0.0, 0.0}, {0.5, 1e300, kLogSf, kSf, 0.0, 0.0},
    };
    for (const Family& f : kFamilies) {
        for (const Case& c : cases) {
            const double x = c.kind == kCdf ? c.hi : c.lo;
            const double want_log = c.kind < 0 ? c.log_value : f(c.log_kind, x, -0.1, 0.0, 1.0);
            const double want = c.kind < 0 ? c.value : f(c.kind, x, -0.1, 0.0, 1.0);
            EXPECT_TRUE(same_value(f.interval(c.lo, c.hi, -0.1, 0.0, 1.0), want_log))
                << f.name << " " << c.lo << " " << c.hi;
            EXPECT_TRUE(same_value(f.probability(c.lo, c.hi, -0.1, 0.0, 1.0), want))
                << f.name << " " << c.lo << " " << c.hi;
        }
    }
    // The GPD's support starts at loc.
    EXPECT_TRUE(same_value(gp::interval(-1.0, 0.0, -0.1, 0.0, 1.0), 0.0));
    EXPECT_TRUE(same_value(gp::interval(-1.0, 2.0, -0.1, 0.0, 1.0), gp::cdf(2.0, -0.1, 0.0, 1.0)));
    // Within an ulp of the exact value (mpmath at 400 bits) where e to the
    // rounded log would be 12 and 8.7 ulp off: the upper tails at 9.9 and 9,
    // and intervals below the end.
    const struct {
        double (*fn)(double, double, double, double, double) noexcept;
        double lo, hi, exact;
    } values[] = {
        {gp::interval, 9.9, kInf, 9.9999999999991207321e-21},
        {ge::interval, 9.0, kInf, 9.9999999994999628219e-11},
        {gp::interval, 9.9, 9.95, 9.9902343749991203943e-21},
        {ge::interval, 9.0, 9.95, 9.9999999994989862594e-11},
    };
    for (const auto& v : values) {
        EXPECT_LE(vorn_test::ulp_error(v.fn(v.lo, v.hi, -0.1, 0.0, 1.0), v.exact), 1.0) << v.lo << " " << v.hi;
    }
}

// The hazard's limits: 0 below the support (the GPD at loc: 1/s); at +inf
// 0 for a positive shape and 1/s at 0 (the exponential tail's); at and
// beyond a negative shape's end +inf.  And inside, the density over the
// upper tail.
TEST(Extremes, HazardLimitsAndValues) {
    const double log2 = std::log(2.0);
    struct Point {
        const Family* f;
        double x, xi, want, want_log;
    };
    const Point points[] = {
        {&kFamilies[0], -5.0, 0.5, 0.0, -kInf},
        {&kFamilies[1], -1.0, 0.5, 0.0, -kInf},
        {&kFamilies[0], kInf, 0.5, 0.0, -kInf},
        {&kFamilies[1], kInf, 0.5, 0.0, -kInf},
        {&kFamilies[0], kInf, 0.0, 0.5, -log2},
        {&kFamilies[1], kInf, 0.0, 0.5, -log2},
        {&kFamilies[0], kInf, -0.5, kInf, kInf},
        {&kFamilies[1], kInf, -0.5, kInf, kInf},
        {&kFamilies[0], 4.0, -0.5, kInf, kInf},
        {&kFamilies[1], 4.0, -0.5, kInf, kInf},  // the end
        {&kFamilies[0], 5.0, -0.5, kInf, kInf},
        {&kFamilies[1], 5.0, -0.5, kInf, kInf},
        {&kFamilies[1], 0.0, 0.5, 0.5, -log2},
        {&kFamilies[1], 0.0, -0.5, 0.5, -log2},                // at loc
        {&kFamilies[1], 2.0, 0.5, 1.0 / 3.0, -std::log(3.0)},  // 1/sigma, sigma = 2 + 0.5 * 2
        {&kFamilies[0], 800.0, 0.0, 0.5, -log2},               // u = e^-400: u/(e^u - 1) rounds to 1
    };
    for (const Point& p : points) {
        EXPECT_TRUE(same_value((*p.f)(kHazard, p.x, p.xi, 0.0, 2.0), p.want)) << p.f->name << " at " << p.x;
        EXPECT_TRUE(same_value((*p.f)(kLogHazard, p.x, p.xi, 0.0, 2.0), p.want_log)) << p.f->name << " at " << p.x;
    }
    // Inside, pdf / sf to a few ulps where both are far from their limits.
    for (const Family& f : kFamilies) {
        for (double xi : {-0.3, 0.0, 1e-9, 0.4}) {
            for (double x : {0.1, 1.0, 3.0}) {
                const double want = f(kPdf, x, xi, 0.0, 2.0) / f(kSf, x, xi, 0.0, 2.0);
                EXPECT_NEAR(f(kHazard, x, xi, 0.0, 2.0), want, 8e-16 * want) << f.name << " " << x << " " << xi;
                EXPECT_NEAR(f(kLogHazard, x, xi, 0.0, 2.0), std::log(want), 8e-16 * (1 + std::fabs(std::log(want))))
                    << f.name << " " << x << " " << xi;
            }
        }
    }
}

// Next to a negative shape's end where loc is far below x's last place
// (loc = +-1e-300, x = 1e200): sigma = s + xi (x - loc) is xi times the
// part of x - loc the pair's scale drops.  Beyond the end the density is 0,
// not the end's limit; inside it, 1/sqrt(sigma s) for xi = -2.
TEST(Extremes, NextToTheEndWhereLocIsBelowXsLastPlace) {
    const double x = 0x1.4e718d7d7625ap+664;  // 1e200
    for (const Family& f : kFamilies) {
        EXPECT_TRUE(same_value(f(kPdf, x, -2.0, -1e-300, 2.0 * x), 0.0)) << f.name;
        EXPECT_TRUE(same_value(f(kLogPdf, x, -2.0, -1e-300, 2.0 * x), -kInf)) << f.name;
        EXPECT_TRUE(same_value(f(kPdf, x, -1.0, -1e-300, x), 0.0)) << f.name;
        EXPECT_TRUE(same_value(f(kLogPdf, x, -1.0, -1e-300, x), -kInf)) << f.name;
        EXPECT_TRUE(same_value(f(kCdf, x, -2.0, -1e-300, 2.0 * x), 1.0)) << f.name;
    }
    // GEV at xi = -2: f = u e^-u / sigma, u = sqrt(sigma / s), so 1/sqrt(4e-300 x).
    EXPECT_NEAR(kFamilies[0](kPdf, x, -2.0, 1e-300, 2.0 * x), 5e49, 5e49 * 1e-15);
}

TEST(Extremes, AtTheEndOfANegativeShape) {
    for (const Family& f : kFamilies) {
        // End loc - s/xi = 3 exactly for loc 1, s 2, xi -1; 1 + 2 = 3 for xi = -2.
        EXPECT_TRUE(same_value(f(kPdf, 3.0, -1.0, 1.0, 2.0), 0.5)) << f.name;
        EXPECT_TRUE(same_value(f(kLogPdf, 3.0, -1.0, 1.0, 2.0), -std::log(2.0))) << f.name;
        EXPECT_TRUE(same_value(f(kPdf, 2.0, -2.0, 1.0, 2.0), kInf)) << f.name;
        EXPECT_TRUE(same_value(f(kPdf, 5.0, -0.5, 1.0, 2.0), 0.0)) << f.name;
        EXPECT_TRUE(same_value(f(kCdf, 5.0, -0.5, 1.0, 2.0), 1.0)) << f.name;
        EXPECT_TRUE(same_value(f(kLogSf, 5.0, -0.5, 1.0, 2.0), -kInf)) << f.name;
        // The quantiles' upper end is the support's.
        EXPECT_TRUE(same_value(f(kPpf, 1.0, -0.5, 1.0, 2.0), 5.0)) << f.name;
        EXPECT_TRUE(same_value(f(kIsf, 0.0, -0.5, 1.0, 2.0), 5.0)) << f.name;
        EXPECT_TRUE(same_value(f(kIsfFromLog, -kInf, -0.5, 1.0, 2.0), 5.0)) << f.name;
        EXPECT_TRUE(same_value(f(kPpf, 1.0, 0.5, 1.0, 2.0), kInf)) << f.name;
        // Just inside, the density of xi < -1 is large and finite.
        const double v = f(kPdf, std::nextafter(2.0, 0.0), -2.0, 1.0, 2.0);
        EXPECT_TRUE(v > 1e7 && v < kInf) << f.name << " " << v;
    }
    // The lower ends: the GEV's loc - s/xi for xi > 0, -inf else; the GPD's loc.
    EXPECT_TRUE(same_value(ge::ppf(0.0, 0.5, 1.0, 2.0), -3.0));
    EXPECT_TRUE(same_value(ge::ppf(0.0, -0.5, 1.0, 2.0), -kInf));
    EXPECT_TRUE(same_value(ge::ppf_from_log(-kInf, 0.0, 1.0, 2.0), -kInf));
    EXPECT_TRUE(same_value(gp::ppf(0.0, 0.5, 1.0, 2.0), 1.0));
    EXPECT_TRUE(same_value(gp::isf(1.0, -0.5, 1.0, 2.0), 1.0));
    // The GPD at loc: sf 1, density 1/s.
    EXPECT_TRUE(same_value(gp::sf(1.0, 0.3, 1.0, 2.0), 1.0));
    EXPECT_TRUE(same_value(gp::pdf(1.0, 0.3, 1.0, 2.0), 0.5));
    EXPECT_TRUE(same_value(gp::log_cdf(1.0, 0.3, 1.0, 2.0), -kInf));
}

// Near the end x - loc and sigma are exact: the end of xi = -1/8, loc =
// 0, s = 1 is 8, and u = (1 + xi z)^8 = ((8 - x) / 8)^8 at the doubles
// below it is what they leave, however few their bits.
TEST(Extremes, TheEndIsResolvedToTheLastDouble) {
    double x = 8.0;
    double last = 0.0;
    for (int i = 0; i < 40; ++i) {
        x = std::nextafter(x, 0.0);
        const double log_cdf = ge::log_cdf(x, -0.125, 0.0, 1.0);
        const double u = std::pow((8.0 - x) / 8.0, 8.0);
        EXPECT_NEAR(-log_cdf, u, u * 1e-14) << show(x);
        EXPECT_LT(log_cdf, last) << show(x);  // further from the end, more mass above
        last = log_cdf;
        // The GPD's sf there is u itself.
        EXPECT_NEAR(gp::sf(x, -0.125, 0.0, 1.0), u, u * 1e-14) << show(x);
    }
}

// --- Continuity and monotonicity in xi ---

// Shapes through 0: consecutive doubles at 0 and the subnormals, the
// powers of ten the issue names, and the neighbours of each.
std::vector<double> shapes_through_zero() {
    std::vector<double> v;
    for (double m : {0x1p-1074, 0x1p-1022, 1e-300, 1e-200, 1e-17, 1e-12, 1e-8, 1e-5, 1e-3}) {
        for (double s : {-1.0, 1.0}) {
            double c = s * m;
            for (int i = 0; i < 4; ++i) {
                v.push_back(c);
                c = std::nextafter(c, s * kInf);
            }
        }
    }
    v.push_back(0.0);
    v.push_back(-0.0);
    std::sort(v.begin(), v.end());
    return v;
}

TEST(Extremes, MonotoneInXiThroughZero) {
    // y = log1p(xi z) / xi falls as xi grows, for every z: the GEV's cdf
    // and the GPD's cdf fall with xi, both families' quantiles rise.
    const std::vector<double> xis = shapes_through_zero();
    for (double x : {-3.0, -0.5, 1e-3, 1.0, 5.0, 40.0, 700.0}) {
        for (int k : {kCdf, kLogCdf, kSf, kLogSf}) {
            for (const Family& f : kFamilies) {
                if (&f == &kFamilies[1] && x <= 0.0) {
                    continue;
                }
                double last = 0.0;
                for (std::size_t i = 0; i < xis.size(); ++i) {
                    const double v = f(k, x, xis[i], 0.0, 1.0);
                    if (i > 0) {
                        // Both families' F rise with y, so fall with xi.
                        if (k == kCdf || k == kLogCdf) {
                            EXPECT_LE(v, last) << f.name << " " << name_of(k) << " x " << x << " xi " << xis[i];
                        } else {
                            EXPECT_GE(v, last) << f.name << " " << name_of(k) << " x " << x << " xi " << xis[i];
                        }
                    }
                    last = v;
                }
            }
        }
    }
    for (double p : {1e-300, 1e-5, 0.3, 0.9, 1 - 1e-12}) {
        for (int k : {kPpf, kIsf}) {
            for (const Family& f : kFamilies) {
                double last = -kInf;
                for (double xi : xis) {
                    const double v = f(k, p, xi, 0.0, 1.0);
                    EXPECT_GE(v, last) << f.name << " " << name_of(k) << " p " << p << " xi " << xi;
                    last = v;
                }
            }
        }
    }
}

// The points where xi z crosses the arithmetic's switches (2^-60, 2^-9,
// -1/2 where the end's exact sum takes over, -2.5): consecutive x across
// each, for monotone functions of x.
TEST(Extremes, MonotoneInXAcrossTheSwitches) {
    for (double xi : {-0.75, -0.01, 1e-3, 0.5, 3.0}) {
        for (double w : {0x1p-60, -0x1p-60, 0x1p-9, -0x1p-9, -0.5, -2.5}) {
            const double x0 = w / xi;  // z = w / xi at loc 0, s 1
            for (const Family& f : kFamilies) {
                for (int k : {kCdf, kSf, kLogCdf, kLogSf}) {
                    const bool rising = k == kCdf || k == kLogCdf;
                    double x = x0;
                    for (int i = 0; i < 32; ++i) {
                        x = std::nextafter(x, -kInf);
                    }
                    double last = f(k, x, xi, 0.0, 1.0);
                    for (int i = 0; i < 64; ++i) {
                        x = std::nextafter(x, kInf);
                        const double v = f(k, x, xi, 0.0, 1.0);
                        if (rising) {
                            EXPECT_GE(v, last) << f.name << " " << name_of(k) << " x " << show(x) << " xi " << xi;
                        } else {
                            EXPECT_LE(v, last) << f.name << " " << name_of(k) << " x " << show(x) << " xi " << xi;
                        }
                        last = v;
                    }
                }
            }
        }
    }
    // The quantiles where xi y crosses 2^-60, 2^-9 and -1/2: consecutive p.
    for (double xi : {-0.75, 0.01, 2.0}) {
        for (double m : {0x1p-60, 0x1p-9, -0x1p-9, -0.5}) {
            // GEV: y = -log(-log p) = m / xi.
            const double p0 = std::exp(-std::exp(-m / xi));
            if (!(p0 > 0.0 && p0 < 1.0)) {
                continue;
            }
            double p = p0;
            for (int i = 0; i < 32; ++i) {
                p = std::nextafter(p, 0.0);
            }
            double last = ge::ppf(p, xi, 0.0, 1.0);
            for (int i = 0; i < 64; ++i) {
                p = std::nextafter(p, 1.0);
                const double v = ge::ppf(p, xi, 0.0, 1.0);
                EXPECT_GE(v, last) << "p " << show(p) << " xi " << xi;
                last = v;
            }
        }
    }
}

// --- The array forms ---

TEST(Extremes, ArrayFormsGiveTheScalarBits) {
    std::vector<double> x, xi, loc, s;
    const double shapes[] = {0.0, -0.3, 0.3, 1e-300, -2.0, 5.0};
    for (int i = 0; i < 600; ++i) {
        x.push_back(-5.0 + 0.037 * i);
        xi.push_back(shapes[i % 6]);
        loc.push_back(i % 7 == 0 ? -1.0 : 0.5);
        s.push_back(i % 5 == 0 ? 0.25 : 2.0);
    }
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(x.size());
    const std::size_t count = x.size();
    std::vector<double> out(count), p(count), lo(count), hi(count);
    for (std::size_t i = 0; i < count; ++i) {
        p[i] = (static_cast<double>(i) + 0.5) / static_cast<double>(count);
        lo[i] = x[i];
        hi[i] = x[i] + 0.1 * static_cast<double>(i % 3);
    }
    const auto check = [&](const char* what, const std::vector<double>& got, auto scalar) {
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(same_bits(got[i], scalar(i))) << what << " at " << i;
        }
    };
    ge::apply<ge::Function::cdf>(n, x.data(), xi.data(), loc.data(), s.data(), out.data());
    check("gev cdf", out, [&](std::size_t i) { return ge::cdf(x[i], xi[i], loc[i], s[i]); });
    ge::apply<ge::Function::log_pdf>(n, x.data(), xi.data(), loc.data(), s.data(), out.data());
    check("gev log pdf", out, [&](std::size_t i) { return ge::log_pdf(x[i], xi[i], loc[i], s[i]); });
    gp::apply<gp::Function::isf>(n, p.data(), xi.data(), loc.data(), s.data(), out.data());
    check("gpd isf", out, [&](std::size_t i) { return gp::isf(p[i], xi[i], loc[i], s[i]); });
    gp::log_interval(n, lo.data(), hi.data(), xi.data(), loc.data(), s.data(), out.data());
    check("gpd log interval", out, [&](std::size_t i) { return gp::log_interval(lo[i], hi[i], xi[i], loc[i], s[i]); });
    // A stride of 0 repeats one value; a stride of two doubles skips.
    const double one_xi = -0.3;
    ge::apply<ge::Function::sf>(n / 2, x.data(), 2 * sizeof(double), &one_xi, 0, loc.data(), 0, s.data(), 0, out.data(),
                                sizeof(double));
    for (std::size_t i = 0; i < count / 2; ++i) {
        EXPECT_TRUE(same_bits(out[i], ge::sf(x[2 * i], one_xi, loc[0], s[0]))) << i;
    }
}

// Every function's array form against its scalar calls at points that the
// vector kernels take (and some that they leave to the scalar functions):
// registered once per VORN_SIMD unit.
TEST(Extremes, EveryArrayFormGivesTheScalarBitsOnThisUnit) {
    std::printf("vector unit: %s\n", vorn::vector_unit());
    std::uint64_t state = 0x9e3779b97f4a7c15ULL;
    const auto uniform = [&state](double lo, double hi) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return lo + (hi - lo) * static_cast<double>((state * 0x2545f4914f6cdd1dULL) >> 11) * 0x1p-53;
    };
    const std::size_t count = 20000;
    std::vector<double> x(count), xi(count), loc(count), s(count), p(count), lp(count), out(count);
    const double specials[] = {0.0, -1.0, -1.2, 1e-300, -1e-17, 1e-9, 1e300};
    for (std::size_t i = 0; i < count; ++i) {
        xi[i] = i % 11 == 0 ? specials[(i / 11) % 7] : uniform(-1.5, 1.5);
        loc[i] = uniform(-3.0, 3.0);
        s[i] = i % 17 == 0 ? 1e-310 : std::exp(uniform(-5.0, 5.0));
        x[i] = loc[i] + s[i] * (i % 13 == 0 ? uniform(-1e4, 1e4) : uniform(-4.0, 40.0));
        p[i] = uniform(0.0, 1.0);
        lp[i] = -std::exp(uniform(-40.0, 8.0));
    }
    const auto n = static_cast<std::ptrdiff_t>(count);
    // The shapes as drawn, then every one 0 (a vector of the Gumbel's alone).
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            std::fill(xi.begin(), xi.end(), 0.0);
        }
        for (const Family& f : kFamilies) {
            for (int k : all_kinds()) {
                const First kind_of_first = f.rows[k]->first;
                const std::vector<double>& first =
                    kind_of_first == First::x ? x : (kind_of_first == First::p || kind_of_first == First::q ? p : lp);
                f.rows[k]->array(n, first.data(), xi.data(), loc.data(), s.data(), out.data());
                int wrong = 0;
                for (std::size_t i = 0; i < count; ++i) {
                    const double want = f(k, first[i], xi[i], loc[i], s[i]);
                    if (!same_bits(out[i], want) && ++wrong <= 5) {
                        ADD_FAILURE() << f.name << " " << name_of(k) << " at x " << show(first[i]) << ", xi "
                                      << show(xi[i]) << ", loc " << show(loc[i]) << ", s " << show(s[i]) << ": array "
                                      << show(out[i]) << ", scalar " << show(want);
                    }
                }
            }
        }
    }
}

// The quantiles invert the tails: cdf(ppf(p)) is p to a few ulps where
// the quantile is well inside the support.
TEST(Extremes, QuantilesInvertTheTails) {
    for (const Family& f : kFamilies) {
        for (double xi : {-0.4, 0.0, 1e-9, 0.7}) {
            for (double p : {1e-6, 0.05, 0.5, 0.95}) {
                const double x = f(kPpf, p, xi, 1.5, 3.0);
                EXPECT_NEAR(f(kCdf, x, xi, 1.5, 3.0), p, 1e-14 * (1 + p / (1 - p))) << f.name << xi << " " << p;
                const double xq = f(kIsf, p, xi, 1.5, 3.0);
                EXPECT_NEAR(f(kSf, xq, xi, 1.5, 3.0), p, 1e-14 * (1 + p / (1 - p))) << f.name << xi << " " << p;
            }
        }
    }
}

}  // namespace
