// Accuracy of the distribution's twenty functions of <vorn/gumbel2.hpp>
// against MPFR: the type-2 Gumbel's tails at the points of
// gumbel2_reference.txt, its density and log density at the same points
// (gumbel2_density.txt), its quantiles, and the Frechet distribution's
// functions and quantiles, (x - loc) / s beyond binary64's range included
// (gumbel2_distribution.txt).
//
// Each result is within one ulp of the exact value at its binary64 inputs:
// it is the exact value rounded down or up (the files hold both), so a
// subnormal result is within one subnormal spacing, and an exact value
// beyond the largest double gives it or +-inf.  The results are the same in
// every rounding mode (distribution_test.cpp checks that), so each point is
// computed once, and then in each mode again to see the bits stay.  Almost
// every result is the correctly rounded one: the arithmetic carries its
// steps in double-double, and the error above half an ulp is a small
// fraction of one.
//
// Setting VORN_DISTRIBUTION_ACCURACY_CSV to a path makes the test write
// every point's distance from the value rounded to nearest there, for
// tools/accuracy_report.py.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "distribution_cases.h"
#include "reference_data.h"
#include "support.h"

namespace {

using vorn_test::kModeKeys;
using vorn_test::kModes;
using vorn_test::kRoundingModes;
using vorn_test::reference;
using vorn_test::same_bits;
using vorn_test::ScopedRounding;
using vorn_test::show;
using vorn_test::ulp_error;

namespace f = vorn::frechet;
namespace g = vorn::gumbel2;

using vorn_test::Case;
using vorn_test::cases;
using vorn_test::kDown;
using vorn_test::kNearest;
using vorn_test::kUp;

// Within an ulp of the exact value: the exact value rounded down or up.
bool faithful(double got, const double (&want)[kModes]) {
    return same_bits(got, want[kDown]) || same_bits(got, want[kUp]) || (std::isnan(got) && std::isnan(want[kNearest]));
}

TEST(DistributionAccuracy, EveryFunctionWithinAnUlp) {
    ASSERT_EQ(cases().size(), 20u) << "every function of the two distributions has its points";
    std::FILE* csv = nullptr;
    if (const char* path = std::getenv("VORN_DISTRIBUTION_ACCURACY_CSV")) {
        csv = std::fopen(path, "w");
        ASSERT_NE(csv, nullptr) << "cannot write " << path;
        std::fprintf(csv, "platform,function,point,err\n");
    }
    for (const auto& [name, list] : cases()) {
        EXPECT_GE(list.size(), 100u) << name;
        std::size_t failures = 0, rounded = 0, cancelled = 0;
        std::size_t rounded_needed = list.size();
        double worst = 0.0;
        for (const Case& c : list) {
            const double got = c.compute();
            const double err = ulp_error(got, c.want[kNearest]);
            worst = std::max(worst, err);
            rounded += same_bits(got, c.want[kNearest]) || (std::isnan(got) && std::isnan(c.want[kNearest]));
            // x = loc + s v from s v within 2^-80 of it: within an ulp
            // unless the sum cancels beyond 2^-26, and within 2^-78 of s v
            // where it does.
            const bool cancels = c.scale > 0x1p26 * std::fabs(c.want[kNearest]);
            const bool close = cancels ? std::fabs(got - c.want[kNearest]) <= 0x1p-78 * c.scale : faithful(got, c.want);
            cancelled += cancels;
            if (cancels) {
                --rounded_needed;
            }
            if (!close && ++failures <= 5) {
                ADD_FAILURE() << name << c.what << " = " << show(got) << "; the exact value rounds down to "
                              << show(c.want[kDown]) << " and up to " << show(c.want[kUp]);
            }
            if (csv != nullptr) {
                std::fprintf(csv, "%s,%s,\"%s\",%.3g\n", vorn_test::platform(), name.c_str(), c.what.c_str(), err);
            }
        }
        EXPECT_EQ(failures, 0u) << name;
        // Far fewer than the points within 0.6 ulps of the exact value would
        // allow (a tenth of an ulp around each midpoint).
        EXPECT_GE(rounded * 1000, rounded_needed * 995) << name << ": " << rounded << " of " << list.size();
        std::printf("%-22s %5zu points: %5zu correctly rounded, largest distance from it %.3g ulp", name.c_str(),
                    list.size(), rounded, worst);
        std::printf(cancelled > 0 ? " (%zu where loc + s v cancels)\n" : "\n", cancelled);
    }
    if (csv != nullptr) {
        std::fclose(csv);
    }
}

// The same values in every rounding mode: each computes in round to
// nearest, whatever the caller's mode.
TEST(DistributionAccuracy, TheSameValueInEveryMode) {
    for (const auto& [name, list] : cases()) {
        std::vector<double> nearest;
        for (const Case& c : list) {
            nearest.push_back(c.compute());
        }
        for (int m = 1; m < kModes; ++m) {
            ScopedRounding rounding(kRoundingModes[m].mode);
            for (std::size_t i = 0; i < list.size(); ++i) {
                const double got = list[i].compute();
                ASSERT_TRUE(same_bits(got, nearest[i])) << name << list[i].what << " " << kModeKeys[m] << ": "
                                                        << show(got) << ", to nearest " << show(nearest[i]);
            }
        }
    }
}

// The check has teeth: the formulas as one would write them on the math
// library fail it at a good share of the points, where t, z or w is
// rounded before the next step, or a factor leaves the range.
TEST(DistributionAccuracy, NaiveFormulasFailTheCheck) {
    std::size_t tried = 0, failed = 0;
    for (const vorn_test::Point& p : reference()) {
        const double x = p.x, a = p.a, b = p.b;
        if (!(x > 0.0 && a > 0.0 && b > 0.0 && std::isfinite(x) && std::isfinite(a) && std::isfinite(b)) ||
            !(p.p[kNearest] > 0x1p-1022 && p.p[kNearest] < 0.5)) {
            continue;
        }
        ++tried;
        failed += !faithful(vorn_test::opaque(std::exp(-b / std::pow(x, a))), p.p);
    }
    EXPECT_GT(tried, 500u);
    EXPECT_GE(failed * 10, tried) << failed << " of " << tried;
    std::size_t tried_q = 0, failed_q = 0;
    for (const auto& q : vorn_test::load_distribution().quantiles) {
        if (q.kind != "ppf" || !(q.x[kNearest] > 0x1p-1022 && q.x[kNearest] < 0x1p1023)) {
            continue;
        }
        ++tried_q;
        failed_q += !faithful(vorn_test::opaque(std::pow(q.b / -std::log(q.v), 1.0 / q.a)), q.x);
    }
    EXPECT_GT(tried_q, 200u);
    EXPECT_GE(failed_q * 10, tried_q) << failed_q << " of " << tried_q;
}

// Points where the arithmetic before this one lost a step's scale, a
// parameter's range or a sum, each now within an ulp of its exact value
// (MPFR's, to nearest).
TEST(DistributionAccuracy, FormerFaults) {
    const struct {
        const char* what;
        double got, want;
    } cases[] = {
        // a subnormal x with a below 1
        {"cdf(2^-1074, 0x1.fdp-1, 2^-1060)", g::cdf(0x1p-1074, 0x1.fdp-1, 0x1p-1060), 0x1.759353ccf9a68p-302},
        // a subnormal b
        {"log_sf(0x1.628928291b60ap-1, 0x1.701d264beab54p+4, 10 2^-1074)",
         g::log_sf(0x1.628928291b60ap-1, 0x1.701d264beab54p+4, 0x0.000000000000ap-1022), -0x1.6ed74c59bb1a0p+9},
        // a quantile with a subnormal shape: below half the least subnormal
        {"ppf(0x1.c5d988575b10ep-4, 1e-310, 1.9)", g::ppf(0x1.c5d988575b10ep-4, 1e-310, 1.9), 0.0},
        // s x beyond the largest double before loc is added
        {"frechet ppf(0.6703200460356393, 1, -1e308, 1e308)", f::ppf(0.6703200460356393, 1.0, -1e308, 1e308),
         0x1.ab36d48e1acf1p+1023},
        // large shapes next to z = 1, where c multiplied the quotient's error
        // (-inf with overflow, 258 ulp, 3.7e7 ulp, 2^-42 off -1)
        {"frechet log_cdf(s, 0x1.7e43c8800759cp+996, 0, s), s = 0x1.7253edc9b5769p-710",
         f::log_cdf(0x1.7253edc9b5769p-710, 0x1.7e43c8800759cp+996, 0.0, 0x1.7253edc9b5769p-710), -1.0},
        {"frechet log_sf(0x1.92a5bc4ec9272p+1, 0x1.f0054e5451d9ap+60, 0x1.ff3030cfa6927p-51, 0x1.92a5bc4ec9270p+1)",
         f::log_sf(0x1.92a5bc4ec9272p+1, 0x1.f0054e5451d9ap+60, 0x1.ff3030cfa6927p-51, 0x1.92a5bc4ec9270p+1),
         -0x1.2da588abc5923p+0},
        {"frechet cdf(DBL_MAX, 1e300, -1, DBL_MAX)",
         f::cdf(0x1.fffffffffffffp+1023, 1e300, -1.0, 0x1.fffffffffffffp+1023), 0.36787944321783966},
        {"frechet log_interval(-1, 1e-300, 2^60, 0, 1e-300)", f::log_interval(-1.0, 1e-300, 0x1p60, 0.0, 1e-300), -1.0},
        {"frechet log_interval(s, 2 s, 2^60, 0, s), s = 1e-300: log(1 - 1/e)",
         f::log_interval(1e-300, 2e-300, 0x1p60, 0.0, 1e-300), -0x1.d5aeeff3b3c68p-2},
    };
    for (const auto& c : cases) {
        EXPECT_LE(ulp_error(c.got, c.want), 1.0) << c.what << " = " << show(c.got) << ", exact " << show(c.want);
    }
}

}  // namespace
