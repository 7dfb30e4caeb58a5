// The generic floating-point unit (src/fp/unit_generic.h) against this
// processor's own: the same bits and the same flags for every function of
// <vorn/gumbel2.hpp>, in every rounding mode, at arbitrary bit patterns and
// at points over the whole range.  The generic unit is what a new platform
// starts from; here it is checked on one whose unit is known.

#include "generic_unit.h"

#include <cfenv>
#include <cmath>
#include <random>
#include <vorn/gumbel2.hpp>

#include "support.h"

namespace {

namespace g = vorn::gumbel2;
using vorn_test::kRoundingModes;
using vorn_test::same_bits;
using vorn_test::ScopedRounding;
using vorn_test::show;

using Fn = double (*)(double, double, double);
const Fn kNative[] = {g::P,  g::Q,       g::log_P,  g::log_Q, g::pdf, g::log_pdf,      g::cdf,
                      g::sf, g::log_cdf, g::log_sf, g::ppf,   g::isf, g::ppf_from_log, g::isf_from_log};
const char* const kNames[] = {"P",  "Q",       "log_P",  "log_Q", "pdf", "log_pdf",      "cdf",
                              "sf", "log_cdf", "log_sf", "ppf",   "isf", "ppf_from_log", "isf_from_log"};

double point(std::mt19937_64& rng, bool bits) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    if (bits) {
        return vorn_test::from_bits(rng());
    }
    return std::pow(10.0, 600.0 * unit(rng) - 300.0);
}

TEST(GenericUnit, SameBitsAndFlagsAsThisProcessorsUnit) {
    using vorn_test::kFlags;
    std::mt19937_64 rng(81);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (int i = 0; i < 3000; ++i) {
            const bool bits = i % 3 == 0;
            const double x = point(rng, bits);
            const double a = bits ? vorn_test::from_bits(rng()) : 0.2 + 4.8 * unit(rng);
            const double b = bits ? vorn_test::from_bits(rng()) : point(rng, false);
            for (int f = 0; f < 14; ++f) {
                // the quantiles at a probability, or a log probability
                const double v = f < 10 || bits ? x : (f < 12 ? unit(rng) : -std::exp2(unit(rng) * 60.0 - 30.0));
                std::feclearexcept(kFlags);
                const double native = kNative[f](v, a, b);
                const int native_flags = std::fetestexcept(kFlags);
                std::feclearexcept(kFlags);
                const double generic = generic_unit_function(f, v, a, b);
                const int generic_flags = std::fetestexcept(kFlags);
                ASSERT_TRUE(same_bits(generic, native))
                    << kNames[f] << "(" << show(v) << ", " << show(a) << ", " << show(b) << "), rounding " << m.name;
                ASSERT_EQ(generic_flags, native_flags)
                    << kNames[f] << "(" << show(v) << ", " << show(a) << ", " << show(b) << "), rounding " << m.name;
            }
        }
    }
}

}  // namespace
