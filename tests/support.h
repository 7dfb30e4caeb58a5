// Helpers shared by the tests: bit-exact comparison of doubles and the four
// IEEE rounding modes.
#ifndef VORN_TESTS_SUPPORT_H
#define VORN_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace vorn_test {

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

// Identical bit patterns, so that +0 and -0 differ; any NaN matches any NaN
// unless the payload is asked for.
inline ::testing::AssertionResult same_value(double actual, double expected) {
    if (std::isnan(expected) ? std::isnan(actual) : bits(actual) == bits(expected)) {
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

// Names parameterised cases by their index in the table.
template <typename T>
std::string case_name(const ::testing::TestParamInfo<T>& param) {
    return "case" + std::to_string(param.index);
}

// Keeps the compiler from folding an expression whose value depends on the
// rounding mode at run time.
inline double opaque(double v) {
    volatile double r = v;
    return r;
}

}  // namespace vorn_test

#endif  // VORN_TESTS_SUPPORT_H
