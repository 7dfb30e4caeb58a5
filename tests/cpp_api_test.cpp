// <vorn/gumbel2.hpp> as a C++ caller meets it: P and Q are the exported C
// functions bit for bit, in every rounding mode; the header compiles into
// several translation units of one program (cpp_api_other.cpp is the
// second), each function one function of the program, as an inline
// function of a caller's header can need; the array forms take any
// pointer; and on x87 a double does not convert to the type that carries
// an argument's bits.

#include <vorn/cdf/gumbel2.h>
#include <vorn/version.h>

#include <cmath>
#include <random>
#include <type_traits>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "cpp_api_other.h"
#include "support.h"

namespace {

namespace g = vorn::gumbel2;
using vorn_test::kRoundingModes;
using vorn_test::same_bits;
using vorn_test::ScopedRounding;
using vorn_test::show;

#if VORN_FP_X87
static_assert(!std::is_convertible<double, vorn::fp::value>::value,
              "on x87 a double must not convert to the type of an argument's bits");
#endif

TEST(CppApi, PAndQAreTheExportedFunctions) {
    std::mt19937_64 rng(71);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (int i = 0; i < 3000; ++i) {
            // Ordinary points, and arbitrary bit patterns (NaNs, infinities,
            // negative values, subnormals).
            const bool bits = i % 4 == 0;
            const double x = bits ? vorn_test::from_bits(rng()) : std::exp2(unit(rng) * 200.0 - 100.0);
            const double a = bits ? vorn_test::from_bits(rng()) : 8.0 * unit(rng);
            const double b = bits ? vorn_test::from_bits(rng()) : std::exp2(unit(rng) * 40.0 - 20.0);
            ASSERT_TRUE(same_bits(g::P(x, a, b), vorn_cdf_gumbel2_P(x, a, b)))
                << "P(" << show(x) << ", " << show(a) << ", " << show(b) << "), rounding " << m.name;
            ASSERT_TRUE(same_bits(g::Q(x, a, b), vorn_cdf_gumbel2_Q(x, a, b)))
                << "Q(" << show(x) << ", " << show(a) << ", " << show(b) << "), rounding " << m.name;
        }
    }
}

TEST(CppApi, TranslationUnitsShareTheFunctionsAndAgree) {
    for (double x : {0.5, 3.0, 1e200, 1e-200}) {
        EXPECT_TRUE(same_bits(other_log_Q(x, 2.0, 1.5), g::log_Q(x, 2.0, 1.5))) << x;
    }
    EXPECT_TRUE(same_bits(other_ppf(0.25, 2.0, 1.5), g::ppf(0.25, 2.0, 1.5)));
    // One function of the program, whichever unit takes its address: the
    // API's, and a caller's inline function that calls it.
    EXPECT_EQ(other_address_of_log_Q(), static_cast<Scalar3>(&g::log_Q));
    EXPECT_EQ(other_address_of_caller_tail(), static_cast<Scalar3>(&caller_tail));
    const CallerFit fit = other_fit();
    EXPECT_TRUE(same_bits(caller_tail(3.0, fit.a, fit.b), g::log_Q(3.0, 2.0, 1.5) + g::sf(3.0, 2.0, 1.5)));
}

TEST(CppApi, ArrayFormsTakeAnyPointer) {
    const std::vector<double> x = {0.5, 1.0, 2.0, 4.0};
    const double a = 2.0, b = 1.0;
    std::vector<double> out(x.size());
    // void pointers with byte strides, a stride of 0 for the scalars
    g::apply<g::Function::sf>(4, static_cast<const void*>(x.data()), 8, &a, 0, &b, 0, out.data(), 8);
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_TRUE(same_bits(out[i], g::sf(x[i], a, b))) << i;
    }
    const std::vector<double> av(4, a), bv(4, b);
    g::apply<g::Function::log_pdf>(4, x.data(), av.data(), bv.data(), out.data());
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_TRUE(same_bits(out[i], g::log_pdf(x[i], a, b))) << i;
    }
    vorn::frechet::apply<vorn::frechet::Function::cdf>(4, x.data(), av.data(), bv.data(), bv.data(), out.data());
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_TRUE(same_bits(out[i], vorn::frechet::cdf(x[i], a, b, b))) << i;
    }
}

TEST(CppApi, TheVersionIsTheLibrarys) {
    EXPECT_STREQ(VORN_VERSION_STRING, VORN_TEST_PROJECT_VERSION);
}

}  // namespace
