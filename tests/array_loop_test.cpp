// The array forms of <vorn/gumbel2.hpp>, the blocked loop the bindings run
// on: every element is bit for bit the scalar function of its point, in
// every rounding mode, for strided and contiguous arrays, a stride of 0 (a
// value repeated, as R's recycling passes a scalar), and x = 0 at the first
// and last point of a block, where the P and Q loop leaves its fast pass.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

#include "functions.h"
#include "functions3.h"
#include "support.h"

namespace {

namespace g = vorn::gumbel2;
namespace f = vorn::frechet;
using vorn_test::from_bits;
using vorn_test::kRoundingModes;
using vorn_test::same_bits;
using vorn_test::ScopedRounding;

constexpr std::ptrdiff_t kBlock = vorn::array::kBlock;

// Arbitrary bit patterns, special values favoured, and ordinary points.
double draw(std::mt19937_64& rng) {
    const std::uint64_t r = rng();
    const std::uint64_t sign = rng() & 0x8000000000000000ULL;
    switch (r % 12) {
        case 0: return from_bits(rng());
        case 1: return from_bits(sign | 0x7ff8000000000000ULL | (r >> 16));
        case 2: return from_bits(sign | 0x7ff0000000000000ULL);
        case 3: return from_bits(sign);
        case 4: return from_bits(sign | ((r >> 12) & 0x000fffffffffffffULL));
        case 5: return std::ldexp(1.0 + static_cast<double>(r >> 12) * 0x1p-52, static_cast<int>(r % 2000) - 1000);
        case 6: return static_cast<double>(static_cast<std::int64_t>(r >> 58) - 32);
        case 7: return static_cast<double>(r >> 11) * 0x1p-53;  // a probability
        default: return std::exp2(static_cast<double>(r >> 11) * 0x1p-53 * 20.0 - 10.0);
    }
}

using Function3 = vorn_test::Formula3;
using vorn_test::kFunctions3;

// x, a and b for n points: x = 0 at every block's first and last point and
// here and there between, the rest drawn.
struct Points {
    std::vector<double> x, a, b;
};

Points points(std::size_t n, std::mt19937_64& rng) {
    Points p{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        const std::ptrdiff_t in_block = static_cast<std::ptrdiff_t>(i) % kBlock;
        const bool zero = in_block == 0 || in_block == kBlock - 1 || i % 13 == 5;
        p.x[i] = zero ? (i % 2 == 0 ? 0.0 : -0.0) : draw(rng);
        p.a[i] = draw(rng);
        p.b[i] = draw(rng);
    }
    return p;
}

TEST(ArrayLoop, EachElementIsItsScalarFunction) {
    std::mt19937_64 rng(43);
    const std::size_t n = 3 * static_cast<std::size_t>(kBlock) + 17;
    const Points in = points(2 * n, rng);
    std::vector<double> out(2 * n);
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (const Function3& fn : kFunctions3) {
            // Every other element: strides of 16 bytes.
            fn.array(static_cast<std::ptrdiff_t>(n), in.x.data(), 16, in.a.data(), 16, in.b.data(), 16, out.data(), 16);
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_TRUE(same_bits(out[2 * i], fn.scalar(in.x[2 * i], in.a[2 * i], in.b[2 * i])))
                    << fn.name << ", strided, element " << i << ", rounding " << m.name;
            }
            // Contiguous, through the overload for double arrays.
            std::vector<double> contiguous(2 * n);
            fn.array(static_cast<std::ptrdiff_t>(2 * n), in.x.data(), 8, in.a.data(), 8, in.b.data(), 8,
                     contiguous.data(), 8);
            for (std::size_t i = 0; i < 2 * n; ++i) {
                ASSERT_TRUE(same_bits(contiguous[i], fn.scalar(in.x[i], in.a[i], in.b[i])))
                    << fn.name << ", contiguous, element " << i << ", rounding " << m.name;
            }
        }
    }
}

// The scalar log tails send x in [2^-16, 2^16) and |a| in [2^-40, 2^5) to
// the formula on the exponents alone; the blocks decide from a log2 x.  At
// that region's corners, just inside and just beyond, with powers from
// ordinary to far out of range, both must agree.
TEST(ArrayLoop, ScalarsAgreeAtTheEdgesOfTheFormulasShortcut) {
    std::vector<double> xs, as;
    for (const double edge : {0x1p-17, 0x1p-16, 0x1p16, 0x1p17}) {
        xs.insert(xs.end(), {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1e300)});
    }
    for (const double edge : {0x1p-41, 0x1p-40, 0x1p5, 0x1p6, 0x1p10}) {
        for (const double v : {std::nextafter(edge, 0.0), edge}) {
            as.insert(as.end(), {v, -v});
        }
    }
    std::vector<double> x, a, b;
    for (const double xv : xs) {
        for (const double av : as) {
            for (const double bv : {0x1p-1074, 0.5, 0x1p1000}) {
                x.push_back(xv);
                a.push_back(av);
                b.push_back(bv);
            }
        }
    }
    const auto n = static_cast<std::ptrdiff_t>(x.size());
    std::vector<double> out(x.size());
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (const Function3& fn : kFunctions3) {
            fn.array(n, x.data(), 8, a.data(), 8, b.data(), 8, out.data(), 8);
            for (std::size_t i = 0; i < x.size(); ++i) {
                ASSERT_TRUE(same_bits(out[i], fn.scalar(x[i], a[i], b[i])))
                    << fn.name << " at (" << x[i] << ", " << a[i] << ", " << b[i] << "), rounding " << m.name;
            }
        }
    }
}

// A stride of 0 repeats one a and one b across every block, x = 0 among
// the points; and an unaligned array (an odd byte offset) is read as any.
TEST(ArrayLoop, RepeatedAndUnalignedValues) {
    std::mt19937_64 rng(44);
    const std::size_t n = 2 * static_cast<std::size_t>(kBlock) + 3;
    const Points in = points(n, rng);
    const double a = 2.5, b = 0.75;
    std::vector<unsigned char> raw(8 * n + 1);
    std::memcpy(raw.data() + 1, in.x.data(), 8 * n);
    std::vector<double> out(n);
    for (const Function3& fn : kFunctions3) {
        fn.array(static_cast<std::ptrdiff_t>(n), raw.data() + 1, 8, &a, 0, &b, 0, out.data(), 8);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(same_bits(out[i], fn.scalar(in.x[i], a, b))) << fn.name << ", element " << i;
        }
    }
    g::apply<g::Function::Q>(static_cast<std::ptrdiff_t>(n), in.x.data(), in.a.data(), in.b.data(), out.data());
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(same_bits(out[i], vorn_test::Formula::Q(in.x[i], in.a[i], in.b[i]))) << "Q, element " << i;
    }
}

// The flags of an array call are those its elements raise one by one, in
// every mode: short arrays of points from the whole range (x log-uniform in
// [1e-300, 1e300]), so that some raise underflow or overflow and others
// not, which passes some of them the power's range and the block passes
// of their limits.
TEST(ArrayLoop, AnArrayRaisesWhatItsElementsRaise) {
    using vorn_test::kFlags;
    std::mt19937_64 rng(46);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr std::size_t kLength = 6;
    std::vector<double> x(kLength), a(kLength), b(kLength), out(kLength);
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (int trial = 0; trial < 400; ++trial) {
            for (std::size_t i = 0; i < kLength; ++i) {
                x[i] = std::pow(10.0, 600.0 * unit(rng) - 300.0);
                a[i] = 0.2 + 4.8 * unit(rng);
                b[i] = trial % 5 == 0 ? std::pow(10.0, 600.0 * unit(rng) - 300.0) : 0.2 + 4.8 * unit(rng);
            }
            for (const Function3& fn : kFunctions3) {
                std::feclearexcept(kFlags);
                int want = 0;
                for (std::size_t i = 0; i < kLength; ++i) {
                    fn.scalar(x[i], a[i], b[i]);
                    want |= std::fetestexcept(kFlags);
                }
                std::feclearexcept(kFlags);
                fn.array(static_cast<std::ptrdiff_t>(kLength), x.data(), 8, a.data(), 8, b.data(), 8, out.data(), 8);
                const int got = std::fetestexcept(kFlags);
                std::feclearexcept(kFlags);
                ASSERT_EQ(got, want) << fn.name << ", trial " << trial << ", rounding " << m.name
                                     << ", x[0] = " << vorn_test::show(x[0]);
            }
        }
    }
}

// Off the support the kernels give the limits themselves (below the
// start, beyond a finite end, the GPD below loc, x = +-inf): the values and
// flags of an array that mixes such points with points inside are its
// elements' own, one by one, for every function of a point of every family.
TEST(ArrayLoop, PointsOffTheSupportRaiseWhatTheirElementsRaise) {
    using vorn_test::kFlags;
    std::mt19937_64 rng(47);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr std::size_t kLength = 16;
    const double inf = std::numeric_limits<double>::infinity();
    vorn_test::for_each_family([&](const vorn_test::FamilyInfo& family, const auto& rows, auto, auto) {
        std::vector<double> x(kLength), p1(kLength), p2(kLength), p3(kLength), out(kLength);
        for (int trial = 0; trial < 300; ++trial) {
            for (std::size_t i = 0; i < kLength; ++i) {
                const double shape = trial % 3 == 0 ? 0.0 : (unit(rng) < 0.5 ? -1.0 : 1.0) * (0.05 + unit(rng));
                const double z = unit(rng) < 0.1 ? (unit(rng) < 0.5 ? -inf : inf) : 30.0 * unit(rng) - 10.0;
                p1[i] = family.roles[0] == vorn_test::Role::shape ? std::fabs(shape) + 0.5 : shape;
                p2[i] = family.arity == 3 ? 2.0 : 0.5;  // b, or loc
                p3[i] = 1.5;                            // the scale
                x[i] = family.arity == 3 ? z : p2[i] + p3[i] * z;
            }
            for (const auto& r : rows) {
                if (r.first != vorn_test::First::x) {
                    continue;
                }
                std::feclearexcept(kFlags);
                int want = 0;
                std::vector<double> scalar(kLength);
                for (std::size_t i = 0; i < kLength; ++i) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, vorn_test::Function3>) {
                        scalar[i] = r.scalar(x[i], p1[i], p2[i]);
                    } else {
                        scalar[i] = r.scalar(x[i], p1[i], p2[i], p3[i]);
                    }
                    want |= std::fetestexcept(kFlags);
                }
                std::feclearexcept(kFlags);
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, vorn_test::Function3>) {
                    r.array(static_cast<std::ptrdiff_t>(kLength), x.data(), p1.data(), p2.data(), out.data());
                } else {
                    r.array(static_cast<std::ptrdiff_t>(kLength), x.data(), p1.data(), p2.data(), p3.data(),
                            out.data());
                }
                const int got = std::fetestexcept(kFlags);
                std::feclearexcept(kFlags);
                for (std::size_t i = 0; i < kLength; ++i) {
                    ASSERT_TRUE(same_bits(out[i], scalar[i]))
                        << family.name << " " << r.name << " at " << vorn_test::show(x[i]) << ", " << p1[i];
                }
                ASSERT_EQ(got, want) << family.name << " " << r.name << ", trial " << trial;
            }
        }
    });
}

// The Frechet distribution's four-input loop.
TEST(ArrayLoop, FrechetElementsAreTheirScalarFunctions) {
    using Scalar4 = double (*)(double, double, double, double);
    using Array4 = void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t, const void*,
                            std::ptrdiff_t, const void*, std::ptrdiff_t, void*, std::ptrdiff_t);
    const struct {
        const char* name;
        Scalar4 scalar;
        Array4 array;
    } functions[] = {
        {"pdf", f::pdf, f::apply<f::Function::pdf>},
        {"log_pdf", f::log_pdf, f::apply<f::Function::log_pdf>},
        {"cdf", f::cdf, f::apply<f::Function::cdf>},
        {"sf", f::sf, f::apply<f::Function::sf>},
        {"log_cdf", f::log_cdf, f::apply<f::Function::log_cdf>},
        {"log_sf", f::log_sf, f::apply<f::Function::log_sf>},
        {"ppf", f::ppf, f::apply<f::Function::ppf>},
        {"isf", f::isf, f::apply<f::Function::isf>},
        {"ppf_from_log", f::ppf_from_log, f::apply<f::Function::ppf_from_log>},
        {"isf_from_log", f::isf_from_log, f::apply<f::Function::isf_from_log>},
    };
    std::mt19937_64 rng(45);
    const std::size_t n = 2 * static_cast<std::size_t>(kBlock) + 9;
    const Points in = points(n, rng);
    std::vector<double> loc(n), scale(n), out(n);
    for (std::size_t i = 0; i < n; ++i) {
        loc[i] = i % 3 == 0 ? 0.0 : draw(rng);
        scale[i] = i % 2 == 0 ? std::fabs(draw(rng)) : draw(rng);
    }
    const double one_scale = 1.5;
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        for (const auto& fn : functions) {
            // One scale for all (a stride of 0), then one per point.
            for (const bool each : {false, true}) {
                fn.array(static_cast<std::ptrdiff_t>(n), in.x.data(), 8, in.a.data(), 8, loc.data(), 8,
                         each ? scale.data() : &one_scale, each ? 8 : 0, out.data(), 8);
                for (std::size_t i = 0; i < n; ++i) {
                    ASSERT_TRUE(same_bits(out[i], fn.scalar(in.x[i], in.a[i], loc[i], each ? scale[i] : one_scale)))
                        << fn.name << ", element " << i << ", rounding " << m.name << (each ? ", scales" : "");
                }
            }
        }
    }
}

}  // namespace
