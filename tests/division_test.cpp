// The library's own arithmetic, t = (-n) / d in one binary64 division,
// against the binary64 division of the processor (SSE2 where the library
// divides on the x87): the same quotient bit for bit, NaNs included, the
// same exception flags, and the same traps with each exception unmasked in
// turn, for operands of every kind and quotients that overflow or fall into
// the subnormal range, exactly or not.
//
// The NaN rule: a NaN n gives n with its sign flipped and quieted, whatever
// d is; otherwise a NaN d gives d quieted (d is a power, and pow never
// returns a signalling NaN, so d is not one here).

#include <vorn/cdf/gumbel2.h>

#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <random>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "support.h"

#if VORN_TEST_X87
#  include <emmintrin.h>
#endif

namespace {

using vorn_test::bits;
using vorn_test::from_bits;
using vorn_test::kRoundingModes;
using vorn_test::ScopedRounding;

using vorn_test::kFlags;

// The operands travel as bits: the test's own x87 code would quiet a
// signalling NaN n on the way.
struct Operands {
    std::uint64_t n, d;
};

std::uint64_t library_quotient(const Operands& o) {
#if VORN_FP_X87
    return bits(vorn::fp::negated_quotient(vorn::fp::value_from_bits(o.n), vorn::fp::value_from_bits(o.d)));
#else
    return bits(vorn::fp::negated_quotient(from_bits(o.n), from_bits(o.d)));
#endif
}

// (-n) / d with the processor's binary64 division.
#if VORN_TEST_X87
__attribute__((target("sse2"))) std::uint64_t binary64_quotient(const Operands& o) {
    const std::uint64_t minus_n = o.n ^ 0x8000000000000000ULL;
    __m128d q = _mm_div_sd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&minus_n))),
                           _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&o.d))));
    std::uint64_t out;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&out), _mm_castpd_si128(q));
    return out;
}
#else
std::uint64_t binary64_quotient(const Operands& o) {
    return bits(vorn_test::divide(from_bits(o.n ^ 0x8000000000000000ULL), from_bits(o.d)));
}
#endif

// Operands of every kind, in pairs, and random pairs whose quotients lie
// around the least normal number and among the subnormals.
std::vector<Operands> operands() {
    const std::uint64_t values[] = {
        bits(1.0),
        bits(3.0),
        bits(-7.0),
        bits(0x1.fffffffffffffp-1),
        bits(0x1p-1022),
        bits(0x1.8p-1022),
        bits(0x1p-1030),  // subnormal
        bits(0x1.234p-1060),
        bits(0x1p-1074),
        bits(0x1p-100),
        bits(0x1p+1000),
        bits(0x1.fffffffffffffp+1023),
        bits(0.0),
        bits(-0.0),
        bits(std::numeric_limits<double>::infinity()),
        bits(-std::numeric_limits<double>::infinity()),
        0x7ff8000000000000ULL,  // quiet NaNs, with payloads and signs
        0xfff8000000000001ULL,
        0x7ffc000000000abcULL,
        0x7ff4000000000001ULL,  // signalling, as n only
        0xfff0000000000123ULL,
    };
    std::vector<Operands> out;
    for (std::uint64_t n : values) {
        for (std::uint64_t d : values) {
            const bool signalling_d = vorn::fp::is_nan_bits(d) && (d & vorn::fp::kQuietBit) == 0;
            if (!signalling_d) {
                out.push_back({n, d});
            }
        }
    }
    std::mt19937_64 rng(17);
    for (int i = 0; i < 4000; ++i) {
        const double mantissa = 1.0 + static_cast<double>(rng() >> 12) * 0x1p-52;
        const double divisor = 1.0 + static_cast<double>(rng() >> 12) * 0x1p-52;
        const int exponent = -1080 + static_cast<int>(rng() % 70);  // n / d from about 2^-1080 to 2^-1010
        const double n = i % 3 == 0 ? std::ldexp(1.0, exponent) : std::ldexp(mantissa, exponent);
        const double d = i % 5 == 0 ? 1.0 : (i % 2 == 0 ? divisor : std::ldexp(divisor, -40));
        out.push_back({bits(i % 2 == 0 ? n : std::ldexp(n, -40)), bits(d)});
    }
    return out;
}

std::string show(const Operands& o) {
    return "(-" + vorn_test::show(from_bits(o.n)) + ") / " + vorn_test::show(from_bits(o.d));
}

TEST(Division, SameQuotientAndFlagsAsBinary64Division) {
    ASSERT_TRUE(vorn_test::binary64_division_available()) << "no binary64 division to compare with";
    const std::vector<Operands> cases = operands();
    for (const auto& m : kRoundingModes) {
        ScopedRounding rounding(m.mode);
        std::size_t differ = 0;
        for (const Operands& o : cases) {
            std::feclearexcept(kFlags);
            const std::uint64_t want = binary64_quotient(o);
            const int want_flags = std::fetestexcept(kFlags);
            std::feclearexcept(kFlags);
            const std::uint64_t got = library_quotient(o);
            const int got_flags = std::fetestexcept(kFlags);
            if ((got != want || got_flags != want_flags) && ++differ <= 5) {
                ADD_FAILURE() << show(o) << ", rounding " << m.name << ": " << vorn_test::show(from_bits(got))
                              << " raising " << got_flags << ", binary64 division " << vorn_test::show(from_bits(want))
                              << " raising " << want_flags;
            }
        }
        EXPECT_EQ(differ, 0u) << "rounding " << m.name;
    }
}

#if defined(__GLIBC__)

sigjmp_buf trap_return;

extern "C" void on_floating_point_trap(int) {
    siglongjmp(trap_return, 1);
}

// Runs fn with one exception unmasked and says whether it trapped.  The
// handler jumps out of the faulting code; the floating-point environment is
// then reset, the x87's pending exception first.
template <class Fn>
bool traps(int exception, Fn fn) {
    std::fesetenv(FE_DFL_ENV);
    if (sigsetjmp(trap_return, 1) == 0) {
        feenableexcept(exception);
        fn();
        std::fesetenv(FE_DFL_ENV);
        return false;
    }
#  if defined(__i386__) || defined(__x86_64__)
    __asm__ __volatile__("fnclex");
#  endif
    std::fesetenv(FE_DFL_ENV);
    return true;
}

class Trapping : public ::testing::Test {
  protected:
    void SetUp() override {
        std::fesetenv(FE_DFL_ENV);
        if (feenableexcept(FE_UNDERFLOW) == -1) {
            GTEST_SKIP() << "this target does not trap on floating-point exceptions";
        }
        std::fesetenv(FE_DFL_ENV);
        struct sigaction action {};
        action.sa_handler = on_floating_point_trap;
        sigemptyset(&action.sa_mask);
        ASSERT_EQ(sigaction(SIGFPE, &action, &saved_), 0);
    }
    void TearDown() override {
        std::fesetenv(FE_DFL_ENV);
        sigaction(SIGFPE, &saved_, nullptr);
    }

  private:
    struct sigaction saved_ {};
};

TEST_F(Trapping, SameTrapsAsBinary64Division) {
    ASSERT_TRUE(vorn_test::binary64_division_available()) << "no binary64 division to compare with";
    const struct {
        int flag;
        const char* name;
    } exceptions[] = {{FE_INVALID, "invalid"},
                      {FE_DIVBYZERO, "divide-by-zero"},
                      {FE_OVERFLOW, "overflow"},
                      {FE_UNDERFLOW, "underflow"},
                      {FE_INEXACT, "inexact"}};
    const std::vector<Operands> cases = operands();
    for (const auto& e : exceptions) {
        std::size_t differ = 0, trapped = 0;
        for (const Operands& o : cases) {
            volatile std::uint64_t sink = 0;
            const bool want = traps(e.flag, [&] { sink = binary64_quotient(o); });
            const bool got = traps(e.flag, [&] { sink = library_quotient(o); });
            trapped += want;
            if (got != want && ++differ <= 5) {
                ADD_FAILURE() << show(o) << " with " << e.name << " unmasked: the library "
                              << (got ? "traps" : "does not") << ", binary64 division "
                              << (want ? "traps" : "does not");
            }
        }
        EXPECT_EQ(differ, 0u) << e.name;
        EXPECT_GT(trapped, 0u) << "no operands raise " << e.name;
    }
}

// A subnormal b with underflow unmasked: t = -2^-930 is a normal number, and
// nothing on the way to P = 1 is tiny.
TEST_F(Trapping, SubnormalFactorDoesNotTrapOnUnderflow) {
    volatile double p = 0.0;
    EXPECT_FALSE(traps(FE_UNDERFLOW, [&] { p = vorn_cdf_gumbel2_P(0x1p-100, 1.0, 0x1p-1030); }));
    EXPECT_EQ(p, 1.0);
}

#endif

}  // namespace
