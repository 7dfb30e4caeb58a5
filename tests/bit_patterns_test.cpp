// Arbitrary bit patterns for x, a and b, special values favoured: NaNs with
// payloads (quiet and signalling), infinities, signed zeros, subnormals and
// ordinary numbers of both signs, in all four rounding modes.  Whatever goes
// in, the functions must return the formula's value, and the values that
// follow from the definition must come out.  Under the sanitizer builds this also shows that
// no input reaches undefined behaviour.

#include <vorn/cdf/gumbel2.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "support.h"

namespace {

using vorn_test::bits;
using vorn_test::from_bits;
using vorn_test::kRoundingModes;
using vorn_test::opaque;
using vorn_test::same_value;
using vorn_test::ScopedRounding;
using vorn_test::show;

constexpr std::uint64_t kSign = 0x8000000000000000ULL;
constexpr std::uint64_t kExponent = 0x7ff0000000000000ULL;
constexpr std::uint64_t kQuietBit = 0x0008000000000000ULL;
constexpr std::uint64_t kMantissa = 0x000fffffffffffffULL;

// One double, drawn from a mix of classes so that each special kind is
// common rather than a 2^-11 rarity.
double draw(std::mt19937_64& rng) {
    const std::uint64_t r = rng();
    const std::uint64_t sign = rng() & kSign;
    switch (r % 12) {
        case 0: return from_bits(rng());                                                    // anything at all
        case 1: return from_bits(sign | kExponent | kQuietBit | (r >> 16));                 // quiet NaN, payload
        case 2: return from_bits(sign | kExponent | (((r >> 16) & (kMantissa >> 1)) | 1));  // signalling NaN
        case 3: return from_bits(sign | kExponent);                                         // infinity
        case 4: return from_bits(sign);                                                     // signed zero
        case 5: return from_bits(sign | ((r >> 12) & kMantissa));                           // subnormal (or zero)
        case 6: return from_bits(sign | 0x3ff0000000000000ULL);                             // +-1
        case 7: return static_cast<double>(static_cast<std::int64_t>(r >> 58) - 32);        // small integers
        case 8: return from_bits(sign | 0x7fe0000000000000ULL | ((r >> 12) & kMantissa));   // huge
        case 9: return from_bits(sign | 0x0010000000000000ULL | ((r >> 12) & kMantissa));   // tiny normal
        default:
            return from_bits((rng() & ~kExponent) | (static_cast<std::uint64_t>(0x3f0 + r % 32) << 52));  // moderate
    }
}

struct Triple {
    double x, a, b;
};

std::vector<Triple> triples() {
    std::mt19937_64 rng(20261222);
    std::vector<Triple> out(40000);
    for (auto& t : out) {
        t = {draw(rng), draw(rng), draw(rng)};
    }
    return out;
}

bool is_signaling(double v) {
    return std::isnan(v) && (bits(v) & kQuietBit) == 0;
}

bool in_domain(const Triple& in) {
    return in.x > 0.0 && in.a > 0.0 && in.b > 0.0 && std::isfinite(in.b);
}

TEST(BitPatterns, DefinedValuesForAnyInput) {
    const std::vector<Triple> inputs = triples();
    std::size_t zero_x = 0, nan_x = 0, unit_power = 0, domain = 0;
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (const Triple& in : inputs) {
            const double p = vorn_cdf_gumbel2_P(in.x, in.a, in.b);
            const double q = vorn_cdf_gumbel2_Q(in.x, in.a, in.b);
            const auto where = [&] {
                return "x=" + show(in.x) + " a=" + show(in.a) + " b=" + show(in.b) + ", rounding " + m.name;
            };
            // Whatever the input, the result is the formula's, NaNs bit for
            // bit: the library's division gives the NaN of -b when b is one,
            // as SSE2's and AArch64's do.  (Built for x87, the tests' own
            // code quiets a signalling NaN before pow sees it.)
            const bool carried = !VORN_TEST_X87 || !(is_signaling(in.x) || is_signaling(in.a) || is_signaling(in.b));
            const auto same = carried ? vorn_test::same_bits : same_value;
            ASSERT_TRUE(same(p, vorn_test::Formula::P(in.x, in.a, in.b))) << "P, " << where();
            ASSERT_TRUE(same(q, vorn_test::Formula::Q(in.x, in.a, in.b))) << "Q, " << where();
            if (in.x == 0.0) {
                ++zero_x;
                ASSERT_TRUE(same_value(p, 0.0)) << "P, " << where();
                ASSERT_TRUE(same_value(q, 1.0)) << "Q, " << where();
                continue;
            }
            if (std::isnan(in.x) && in.a != 0.0) {
                ++nan_x;
                ASSERT_TRUE(std::isnan(p) && std::isnan(q)) << where();
                continue;
            }
            if ((in.x == 1.0 && !is_signaling(in.a)) || (in.a == 0.0 && !is_signaling(in.x))) {
                // pow gives exactly one, so t = -b.  (A signalling NaN may
                // come out of pow as NaN instead: IEEE 754 and C differ.)
                ++unit_power;
                ASSERT_TRUE(same_value(p, opaque(std::exp(-opaque(in.b))))) << "P, " << where();
                ASSERT_TRUE(same_value(q, -opaque(std::expm1(-opaque(in.b))))) << "Q, " << where();
                continue;
            }
            if (in.x == 1.0 || in.a == 0.0) {
                continue;  // pow(1, sNaN) and pow(sNaN, 0): 1 or NaN, as the math library has it
            }
            if (std::isnan(in.b) || std::isnan(in.a)) {
                ASSERT_TRUE(std::isnan(p) && std::isnan(q)) << where();
                continue;
            }
            if (in_domain(in)) {
                ++domain;
                ASSERT_FALSE(std::isnan(p) || std::isnan(q)) << where();
                if (std::isinf(in.x)) {
                    ASSERT_TRUE(same_value(p, 1.0)) << "P, " << where();
                    ASSERT_TRUE(same_value(q, 0.0)) << "Q, " << where();
                }
                if (m.mode == FE_TONEAREST) {
                    // P and Q come from the same exponent, so they add up
                    // to one up to their own rounding.
                    ASSERT_TRUE(p >= 0.0 && p <= 1.0 && q >= 0.0 && q <= 1.0) << where();
                    ASSERT_LE(std::fabs((p + q) - 1.0), 0x1p-50) << where();
                }
            }
        }
    }
    // Every class was exercised, in every rounding mode.
    EXPECT_GT(zero_x, 1000u);
    EXPECT_GT(nan_x, 1000u);
    EXPECT_GT(unit_power, 1000u);
    EXPECT_GT(domain, 1000u);
}

}  // namespace
