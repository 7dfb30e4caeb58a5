// The library called from C gives the same bits as called from C++.

#include "c_api.h"

#include <vorn/cdf/gumbel2.h>

#include <limits>

#include "support.h"

namespace {

using vorn_test::same_value;

TEST(Gumbel2FromC, SameResultsAsFromCxx) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inputs[][3] = {
        {0.0, 1.0, 1.0},  {-0.0, nan, nan}, {1.0, 1.0, 1.0},  {10.0, 1.0, 1.0},
        {1e10, 2.0, 1.0}, {0.3, 1.7, 2.2},  {-1.0, 1.0, 1.0}, {nan, 1.0, 1.0},
    };
    for (const auto& in : inputs) {
        const double p = vorn_cdf_gumbel2_P(in[0], in[1], in[2]);
        const double q = vorn_cdf_gumbel2_Q(in[0], in[1], in[2]);
        EXPECT_TRUE(same_value(vorn_test_c_P(in[0], in[1], in[2]), p)) << "x = " << in[0];
        EXPECT_TRUE(same_value(vorn_test_c_Q(in[0], in[1], in[2]), q)) << "x = " << in[0];
        EXPECT_TRUE(same_value(vorn_test_c_P_through_pointer(in[0], in[1], in[2]), p)) << "x = " << in[0];
        EXPECT_TRUE(same_value(vorn_test_c_Q_through_pointer(in[0], in[1], in[2]), q)) << "x = " << in[0];
    }
}

// The worked example: x = 10, a = 1, b = 1 gives Q = -expm1(-0.1) ~ 0.0952.
TEST(Gumbel2FromC, WorkedExample) {
    // Within two ulps of the exact values 0.0951625819640404268... and
    // 0.904837418035959573...: the math library's rounding is not at stake.
    EXPECT_NEAR(vorn_test_c_Q(10.0, 1.0, 1.0), 0.0951625819640404268, 0x1p-51 * 0.0952);
    EXPECT_NEAR(vorn_test_c_P(10.0, 1.0, 1.0), 0.904837418035959573, 0x1p-51 * 0.905);
}

}  // namespace
