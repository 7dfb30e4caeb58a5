// What the MPFR reference generators share: a variable with its clean-up,
// a reproducible random source, correct rounding to binary64 in the four
// directions by Ziv's strategy, and a few exact helpers.
#ifndef VORN_TOOLS_MPFR_REFERENCE_H
#define VORN_TOOLS_MPFR_REFERENCE_H

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace vorn_reference {

constexpr mpfr_prec_t kStartPrecision = 256;
constexpr mpfr_prec_t kMaxPrecision = 1 << 16;

struct Input {
    double x, a, b;
    const char* group;
};

// One MPFR variable with automatic clean-up.
class Real {
  public:
    explicit Real(mpfr_prec_t prec = kStartPrecision) { mpfr_init2(v_, prec); }
    ~Real() { mpfr_clear(v_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr get() { return v_; }
    operator mpfr_ptr() { return v_; }

  private:
    mpfr_t v_;
};

// SplitMix64: small, fully specified, identical everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // s uniform in [lo, hi), rounded to binary64.
    double uniform(double lo, double hi) {
        Real s(128);
        mpfr_set_d(s, static_cast<double>(next() >> 11) * 0x1p-53, MPFR_RNDN);  // [0, 1), exact
        mpfr_mul_d(s, s, hi - lo, MPFR_RNDN);
        mpfr_add_d(s, s, lo, MPFR_RNDN);
        return mpfr_get_d(s, MPFR_RNDN);
    }
    // 10^s with s uniform in [lo, hi), rounded to binary64.
    double pow10_uniform(double lo, double hi) {
        Real s(128);
        mpfr_set_d(s, static_cast<double>(next() >> 11) * 0x1p-53, MPFR_RNDN);  // [0, 1), exact
        mpfr_mul_d(s, s, hi - lo, MPFR_RNDN);
        mpfr_add_d(s, s, lo, MPFR_RNDN);
        mpfr_exp10(s, s, MPFR_RNDN);
        return mpfr_get_d(s, MPFR_RNDN);
    }

  private:
    std::uint64_t state_;
};

// Binary exponent e of v, with |v| in [2^(e-1), 2^e).
inline long exponent_of(mpfr_srcptr v) {
    return static_cast<long>(mpfr_get_exp(v));
}

constexpr mpfr_rnd_t kModes[] = {MPFR_RNDN, MPFR_RNDU, MPFR_RNDD, MPFR_RNDZ};
constexpr int kModeCount = 4;

// Rounds v to binary64 in the direction rnd if an approximation with
// relative error below 2^-err_bits decides the rounding, or if v is exact.
// Subnormal results have fewer significant bits, which the check takes into
// account.
inline bool round_to_double(mpfr_srcptr v, bool exact, long err_bits, mpfr_rnd_t rnd, double* out) {
    if (exact || mpfr_zero_p(v) || mpfr_inf_p(v)) {
        *out = mpfr_get_d(v, rnd);
        return true;
    }
    const long e = exponent_of(v);
    if (e > 1025 || e < -1076) {
        // Far beyond DBL_MAX, or far below half the least subnormal: the
        // result is an infinity, the largest finite number, zero or the
        // least subnormal, as the direction says, whatever the error.
        *out = mpfr_get_d(v, rnd);
        return true;
    }
    long bits = e + 1074;  // significant bits of a subnormal in [2^(e-1), 2^e)
    if (bits > 53) {
        bits = 53;
    }
    if (bits < 1) {
        bits = 1;
    }
    // Rounding to nearest is decided when rounding toward zero to one more
    // bit is (the exact value is never a midpoint here); a directed rounding
    // is decided when every value within the error rounds alike.
    const bool decided = rnd == MPFR_RNDN ? mpfr_can_round(v, err_bits, MPFR_RNDN, MPFR_RNDZ, bits + 1)
                                          : mpfr_can_round(v, err_bits, MPFR_RNDN, rnd, bits);
    if (!decided) {
        return false;
    }
    *out = mpfr_get_d(v, rnd);
    return true;
}

// fn(v) of a binary64 v, correctly rounded to nearest.
inline double correctly_rounded(int (*fn)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double v) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real arg(53), r(prec);
        mpfr_set_d(arg, v, MPFR_RNDN);
        const bool exact = fn(r, arg, MPFR_RNDN) == 0;
        double out;
        if (round_to_double(r, exact, static_cast<long>(prec) - 1, MPFR_RNDN, &out)) {
            return out;
        }
    }
    std::fprintf(stderr, "gumbel2_reference: no correct rounding at %a\n", v);
    std::exit(1);
}

inline double next_up(double v, int steps) {
    for (int i = 0; i < steps; ++i) {
        v = std::nextafter(v, std::numeric_limits<double>::infinity());
    }
    for (int i = 0; i > steps; --i) {
        v = std::nextafter(v, -std::numeric_limits<double>::infinity());
    }
    return v;
}

// base^(p / q) rounded to binary64, from binary64 p and q.
inline double power_of(double base, double p, double q) {
    Real r(128);
    mpfr_set_d(r, p, MPFR_RNDN);
    mpfr_div_d(r, r, q, MPFR_RNDN);
    if (base == 2.0) {
        mpfr_exp2(r, r, MPFR_RNDN);
    } else {
        mpfr_exp10(r, r, MPFR_RNDN);
    }
    return mpfr_get_d(r, MPFR_RNDN);
}

inline bool positive_finite(double v) {
    return v > 0.0 && v <= std::numeric_limits<double>::max();
}

// The distribution's references (distribution_reference.cpp): the density
// and its logarithm at the inputs, into one file; the quantiles, the
// Frechet distribution beyond binary64's range, and the math library's exp2
// and log2, into another.
bool write_distribution(const char* density_path, const char* quantile_path, const std::vector<Input>& inputs);

// The log probabilities of intervals (interval_reference.cpp).
bool write_intervals(const char* path);

}  // namespace vorn_reference

#endif  // VORN_TOOLS_MPFR_REFERENCE_H
