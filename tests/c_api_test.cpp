// The header from a C99 translation unit: the calls compile and link with
// the C types, and reach the functions with their arguments in the order
// x, a, b.

#include "c_api.h"

#include <vorn/cdf/gumbel2.h>

#include <limits>

#include "support.h"

namespace {

using vorn_test::Formula;
using vorn_test::same_value;

// The permutations of three different numbers give six different values, so
// a swap of arguments anywhere between the C caller and the library shows.
TEST(CApi, ArgumentsArriveInOrder) {
    const double v[3] = {2.0, 3.0, 0.5};
    const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int k = 0; k < 6; ++k) {
        const auto& o = orders[k];
        const double x = v[o[0]], a = v[o[1]], b = v[o[2]];
        for (int other = 0; other < 6; ++other) {
            const auto& p = orders[other];
            if (other != k) {
                ASSERT_FALSE(same_value(Formula::P(x, a, b), Formula::P(v[p[0]], v[p[1]], v[p[2]])))
                    << "the inputs do not tell the argument orders apart";
            }
        }
        EXPECT_TRUE(same_value(vorn_test_c_P(x, a, b), Formula::P(x, a, b))) << x << ", " << a << ", " << b;
        EXPECT_TRUE(same_value(vorn_test_c_Q(x, a, b), Formula::Q(x, a, b))) << x << ", " << a << ", " << b;
        EXPECT_TRUE(same_value(vorn_test_c_P_through_pointer(x, a, b), Formula::P(x, a, b)));
        EXPECT_TRUE(same_value(vorn_test_c_Q_through_pointer(x, a, b), Formula::Q(x, a, b)));
    }
}

// The worked example: x = 10, a = 1, b = 1 gives Q = -expm1(-0.1) ~ 0.0952.
TEST(CApi, WorkedExample) {
    // Within two ulps of the exact values 0.0951625819640404268... and
    // 0.904837418035959573...: the math library's rounding is not at stake.
    EXPECT_NEAR(vorn_test_c_Q(10.0, 1.0, 1.0), 0.0951625819640404268, 0x1p-51 * 0.0952);
    EXPECT_NEAR(vorn_test_c_P(10.0, 1.0, 1.0), 0.904837418035959573, 0x1p-51 * 0.905);
}

}  // namespace
