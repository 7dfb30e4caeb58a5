// The bindings' C++ on x87 (python/src/scalar.cpp, r/src/arrays.cpp,
// compiled here for the x87 as the packages would compile them) against
// the same sources compiled for SSE2 (x87_bindings_sse2_*.cpp): the same
// bits at every point, in every rounding mode.  Built only where the
// target's arithmetic is the x87, whose values are carried as bits that a
// double must reach unconverted.

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "../python/src/scalar.h"
#include "../r/src/arrays.h"
#include "../r/src/functions.h"
#include "support.h"
#include "x87_bindings_sse2.h"

namespace {

using vorn_test::kRoundingModes;
using vorn_test::same_bits;
using vorn_test::ScopedRounding;
using vorn_test::show;

using Three = double (*)(double, double, double);
using Four = double (*)(double, double, double, double);
using Five = double (*)(double, double, double, double, double);

struct Points {
    std::vector<double> x, a, b, c;
};

Points draw(std::size_t n) {
    std::mt19937_64 rng(91);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Points p;
    for (std::size_t i = 0; i < n; ++i) {
        const bool bits = i % 5 == 0;
        p.x.push_back(bits ? vorn_test::from_bits(rng()) : std::pow(10.0, 600.0 * unit(rng) - 300.0));
        p.a.push_back(bits ? vorn_test::from_bits(rng()) : 0.2 + 4.8 * unit(rng));
        p.b.push_back(i % 3 == 0 ? unit(rng) : std::pow(10.0, 200.0 * unit(rng) - 100.0));
        p.c.push_back(i % 2 == 0 ? 0.0 : -std::pow(10.0, 10.0 * unit(rng) - 5.0));
    }
    return p;
}

TEST(X87Bindings, PythonScalarsAreTheSse2Builds) {
    std::size_t count = 0, count_sse2 = 0;
    const vorn_py_scalar* x87 = vorn_py_scalars(&count);
    const vorn_py_scalar* sse2 = vorn_py_scalars_sse2(&count_sse2);
    ASSERT_EQ(count, count_sse2);
    ASSERT_GT(count, 20u);
    const Points p = draw(2000);
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (std::size_t k = 0; k < count; ++k) {
            for (std::size_t i = 0; i < p.x.size(); ++i) {
                double got, want;
                if (x87[k].arity == 3) {
                    got = reinterpret_cast<Three>(x87[k].function)(p.x[i], p.a[i], p.b[i]);
                    want = reinterpret_cast<Three>(sse2[k].function)(p.x[i], p.a[i], p.b[i]);
                } else if (x87[k].arity == 4) {
                    got = reinterpret_cast<Four>(x87[k].function)(p.x[i], p.a[i], p.c[i], p.b[i]);
                    want = reinterpret_cast<Four>(sse2[k].function)(p.x[i], p.a[i], p.c[i], p.b[i]);
                } else {
                    const double hi = p.x[i] * 2.0;
                    got = reinterpret_cast<Five>(x87[k].function)(p.x[i], hi, p.a[i], p.c[i], p.b[i]);
                    want = reinterpret_cast<Five>(sse2[k].function)(p.x[i], hi, p.a[i], p.c[i], p.b[i]);
                }
                ASSERT_TRUE(same_bits(got, want)) << x87[k].name << "(" << show(p.x[i]) << ", " << show(p.a[i]) << ", "
                                                  << show(p.b[i]) << ", " << show(p.c[i]) << "), rounding " << m.name;
            }
        }
    }
}

// Every family's every function and interval: the point (or the ends x and
// 2x), then a, c and b as the parameters (the type-2 Gumbel's a and b).
TEST(X87Bindings, RArraysAreTheSse2Builds) {
    const Points p = draw(3000);
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(p.x.size());
    std::vector<double> hi(p.x.size()), got(p.x.size()), want(p.x.size());
    for (std::size_t i = 0; i < hi.size(); ++i) {
        hi[i] = p.x[i] * 2.0;
    }
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (int family = 0; family < VORN_R_FAMILIES; ++family) {
            const bool three = vorn_r_families[family].parameters == 2;
            const double* in[] = {p.x.data(), p.a.data(), three ? p.b.data() : p.c.data(), p.b.data()};
            const double* ends[] = {p.x.data(), hi.data(), p.a.data(), three ? p.b.data() : p.c.data(), p.b.data()};
            const std::ptrdiff_t steps[] = {8, 8, 8, 8, 8};
            for (int f = -2; f < VORN_R_FUNCTIONS; ++f) {
                if (f < 0) {  // the interval's probability and its log
                    vorn_r_interval(family, f == -2, n, ends, steps, got.data());
                    vorn_r_interval_sse2(family, f == -2, n, ends, steps, want.data());
                } else {
                    vorn_r_apply(family, f, n, in, steps, got.data());
                    vorn_r_apply_sse2(family, f, n, in, steps, want.data());
                }
                for (std::size_t i = 0; i < got.size(); ++i) {
                    ASSERT_TRUE(same_bits(got[i], want[i])) << vorn_r_families[family].name << " function " << f
                                                            << " at x = " << show(p.x[i]) << ", rounding " << m.name;
                }
            }
        }
    }
}

}  // namespace
