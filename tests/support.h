// Helpers shared by the tests: bit-exact comparison of doubles, the four IEEE
// rounding modes, and the tests' own evaluation of the formula.
#ifndef VORN_TESTS_SUPPORT_H
#define VORN_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(__i386__) && !defined(__SSE2_MATH__)
#  include <emmintrin.h>
#  define VORN_TEST_X87 1
#else
#  define VORN_TEST_X87 0
#endif

namespace vorn_test {

// The five IEEE flags, and their names for a message.
constexpr int kFlags = FE_INEXACT | FE_DIVBYZERO | FE_UNDERFLOW | FE_OVERFLOW | FE_INVALID;

inline std::string flag_names(int flags) {
    std::string s;
    const struct {
        int flag;
        const char* name;
    } names[] = {{FE_INEXACT, "inexact"},
                 {FE_DIVBYZERO, "divbyzero"},
                 {FE_UNDERFLOW, "underflow"},
                 {FE_OVERFLOW, "overflow"},
                 {FE_INVALID, "invalid"}};
    for (const auto& n : names) {
        if ((flags & n.flag) != 0) {
            s += s.empty() ? n.name : std::string(" ") + n.name;
        }
    }
    return s.empty() ? "none" : s;
}

inline std::uint64_t bits(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

inline double from_bits(std::uint64_t u) {
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

inline std::string show(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a (0x%016llx)", v, static_cast<unsigned long long>(bits(v)));
    return buf;
}

// Identical bit patterns, so that +0 and -0 differ; any NaN matches any NaN.
inline ::testing::AssertionResult same_value(double actual, double expected) {
    if (std::isnan(expected) ? std::isnan(actual) : bits(actual) == bits(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << show(actual) << ", want " << show(expected);
}

// Identical bit patterns, NaNs included: their sign and payload count.
// For results the library and the tests' own evaluation compute with the
// same math functions from the same bits.
inline ::testing::AssertionResult same_bits(double actual, double expected) {
    if (bits(actual) == bits(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << show(actual) << ", want " << show(expected);
}

struct RoundingMode {
    int mode;
    const char* name;
};

inline constexpr RoundingMode kRoundingModes[] = {
    {FE_TONEAREST, "to nearest"},
    {FE_UPWARD, "upward"},
    {FE_DOWNWARD, "downward"},
    {FE_TOWARDZERO, "toward zero"},
};

// Sets a rounding mode for one scope and restores the previous one.
class ScopedRounding {
  public:
    explicit ScopedRounding(int mode) : saved_(std::fegetround()) { std::fesetround(mode); }
    ~ScopedRounding() { std::fesetround(saved_); }
    ScopedRounding(const ScopedRounding&) = delete;
    ScopedRounding& operator=(const ScopedRounding&) = delete;

  private:
    int saved_;
};

// A signalling NaN, as bits: built for x87, C++ code that moves a double
// moves it through the x87 stack, which quiets a signalling NaN (and raises
// invalid) on the way.
inline constexpr std::uint64_t kSignalingNaNBits = 0x7ff4000000000000ULL;

using Tail = double (*)(double, double, double);

// fn(x, a, b) with the arguments' bits as they are, signalling NaNs
// included.  For x87 code the arguments go as integers: the i386 calling
// convention passes a double and a 64-bit integer alike, on the stack.
inline double call_with_bits(Tail fn, std::uint64_t x, std::uint64_t a, std::uint64_t b) {
#if VORN_TEST_X87
    using Raw = double (*)(std::uint64_t, std::uint64_t, std::uint64_t);
    return reinterpret_cast<Raw>(reinterpret_cast<void (*)()>(fn))(x, a, b);
#else
    return fn(from_bits(x), from_bits(a), from_bits(b));
#endif
}

// Names parameterised cases by their index in the table.
template <typename T>
std::string case_name(const ::testing::TestParamInfo<T>& param) {
    return "case" + std::to_string(param.index);
}

// A binary64 value the compiler can neither fold nor keep in a wider
// register: a volatile store rounds an x87 register to binary64, and the
// load is an unknown that the current rounding mode applies to.
inline double opaque(double v) {
    volatile double r = v;
    return r;
}

inline long double opaque_wide(long double v) {
    volatile long double r = v;
    return r;
}

// long double is the x87's format, whose division rounds to a 64-bit
// significand.
inline constexpr bool kLongDoubleIsX87 = LDBL_MANT_DIG == 64;

// n / d as one binary64 division in the current rounding mode.  Built for
// x87 arithmetic the tests divide with SSE2, whose division is binary64 by
// construction (the C library keeps its rounding mode in step with the
// x87's); nowhere else is there a second rounding to avoid.
#if VORN_TEST_X87
__attribute__((target("sse2"))) inline double sse2_divide(double n, double d) {
    return _mm_cvtsd_f64(_mm_div_sd(_mm_set_sd(n), _mm_set_sd(d)));
}
inline bool binary64_division_available() {
    return __builtin_cpu_supports("sse2");
}
inline double divide(double n, double d) {
    return opaque(sse2_divide(opaque(n), opaque(d)));
}
#else
inline bool binary64_division_available() {
    return true;
}
inline double divide(double n, double d) {
    return opaque(opaque(n) / opaque(d));
}
#endif

// The formula as the tests write it, step by step, each intermediate a
// binary64 value: the zero test, u = pow(x, a), t = (-b) / u, then exp(t) or
// -expm1(t).  Calls the same math functions as the library, so the two must
// agree bit for bit in every rounding mode.
struct Formula {
    static double exponent(double x, double a, double b) {
        const double u = opaque(std::pow(opaque(x), opaque(a)));
        return divide(-opaque(b), u);
    }
    static double P(double x, double a, double b) {
        if (opaque(x) == 0.0) {
            return 0.0;
        }
        return opaque(std::exp(exponent(x, a, b)));
    }
    static double Q(double x, double a, double b) {
        if (opaque(x) == 0.0) {
            return 1.0;
        }
        return -opaque(std::expm1(exponent(x, a, b)));
    }
};

}  // namespace vorn_test

#endif  // VORN_TESTS_SUPPORT_H
