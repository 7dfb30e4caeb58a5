// Reference values of the distribution's other functions, for the accuracy
// tests, each the exact value for binary64 inputs correctly rounded to
// binary64 (Ziv's strategy, mpfr_reference.h):
//
//   pdf       at the inputs of gumbel2_reference.txt: the density
//             f = a |t| e^t / x, t = -b / x^a, and log f, in the four
//             directions;
//   quantile  x = (b / w)^(1/a) for the four ways in (w = -log p,
//             -log1p(-q), -log p given as log p, -log(1 - e^lq)), in the four
//             directions;
//   frechet   the Frechet distribution with shape c, location loc and scale
//             s, where (x - loc) / s may lie beyond binary64's range: pdf,
//             log pdf, cdf, sf, log cdf and log sf, in the four directions;
//   frechet_quantile  x = loc + s w^(-1/c) for the four ways in, in the four
//             directions.
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "mpfr_reference.h"

namespace vorn_reference {
namespace {

// log2 of an upper bound on |v|, v nonzero, in whole bits.
long bits_of_magnitude(mpfr_srcptr v) {
    return mpfr_zero_p(v) ? 0 : static_cast<long>(mpfr_get_exp(v));
}

struct Density {
    double f[kModeCount], lf[kModeCount];
};

// Where x^a lies beyond even MPFR's range (x > 1, as for x = 1e300,
// a = 1e308), T is below 2^-(2^62): f is far below the subnormals, and
// log f = log a + log b - (a + 1) log x, from the logarithms.
Density density_beyond_mpfr(const Input& in) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real x(53), a(53), b(53), lf(prec), term(prec);
        mpfr_set_d(x, in.x, MPFR_RNDN);
        mpfr_set_d(a, in.a, MPFR_RNDN);
        mpfr_set_d(b, in.b, MPFR_RNDN);
        mpfr_log(term, x, MPFR_RNDN);
        mpfr_add_ui(lf, a, 1, MPFR_RNDN);
        mpfr_mul(term, term, lf, MPFR_RNDN);
        mpfr_log(lf, a, MPFR_RNDN);
        mpfr_sub(lf, lf, term, MPFR_RNDN);
        mpfr_log(term, b, MPFR_RNDN);
        mpfr_add(lf, lf, term, MPFR_RNDN);  // (a + 1) log x dwarfs the other terms
        Density out{};
        bool ok = true;
        for (int m = 0; ok && m < kModeCount; ++m) {
            out.f[m] = kModes[m] == MPFR_RNDU ? 0x1p-1074 : 0.0;
            ok = round_to_double(lf, false, static_cast<long>(prec) - 4, kModes[m], &out.lf[m]);
        }
        if (ok) {
            return out;
        }
    }
    std::fprintf(stderr, "distribution_reference: no correct rounding of the density at x=%a\n", in.x);
    std::exit(1);
}

// f = a T e^-T / x and log f = log a + log T - T - log x, T = b / x^a.  The
// relative error of T is below 2^(3-prec); e^-T carries T times it, and the
// terms of log f each their own magnitude times 2^(3-prec).
Density density(const Input& in) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real x(53), a(53), b(53), t(prec), f(prec), lf(prec), term(prec), bound(64);
        mpfr_set_d(x, in.x, MPFR_RNDN);
        mpfr_set_d(a, in.a, MPFR_RNDN);
        mpfr_set_d(b, in.b, MPFR_RNDN);
        mpfr_pow(t, x, a, MPFR_RNDN);
        if (mpfr_inf_p(t)) {
            return density_beyond_mpfr(in);
        }
        mpfr_div(t, b, t, MPFR_RNDN);  // T
        // log f, and the sum of its terms' magnitudes in bound
        mpfr_log(lf, a, MPFR_RNDN);
        mpfr_abs(bound, lf, MPFR_RNDU);
        mpfr_log(term, t, MPFR_RNDN);
        mpfr_add(lf, lf, term, MPFR_RNDN);
        mpfr_abs(term, term, MPFR_RNDN);
        mpfr_add(bound, bound, term, MPFR_RNDU);
        mpfr_sub(lf, lf, t, MPFR_RNDN);
        mpfr_add(bound, bound, t, MPFR_RNDU);
        mpfr_log(term, x, MPFR_RNDN);
        mpfr_sub(lf, lf, term, MPFR_RNDN);
        mpfr_abs(term, term, MPFR_RNDN);
        mpfr_add(bound, bound, term, MPFR_RNDU);
        mpfr_add_ui(bound, bound, 1, MPFR_RNDU);
        const long prec_bits = static_cast<long>(prec);
        const long lf_bits = prec_bits - 8 - (bits_of_magnitude(bound) - bits_of_magnitude(lf));
        Density out{};
        bool ok = true;
        for (int m = 0; ok && m < kModeCount; ++m) {
            ok = round_to_double(lf, false, lf_bits, kModes[m], &out.lf[m]);
        }
        // f itself: far below binary64's least subnormal where log f < -800.
        if (ok && mpfr_cmp_si(lf, -800) < 0) {
            for (int m = 0; m < kModeCount; ++m) {
                out.f[m] = kModes[m] == MPFR_RNDU ? 0x1p-1074 : 0.0;
            }
            return out;
        }
        mpfr_exp(f, lf, MPFR_RNDN);  // e^log f: relative error |log f| times its absolute one
        const long f_bits = lf_bits - 2 - (bits_of_magnitude(lf) > 0 ? bits_of_magnitude(lf) : 0);
        for (int m = 0; ok && m < kModeCount; ++m) {
            ok = round_to_double(f, false, f_bits, kModes[m], &out.f[m]);
        }
        if (ok) {
            return out;
        }
    }
    std::fprintf(stderr, "distribution_reference: no correct rounding of the density at x=%a\n", in.x);
    std::exit(1);
}

enum Given { kFromP, kFromQ, kFromLogP, kFromLogQ };
const char* const kGivenNames[] = {"ppf", "isf", "ppf_from_log", "isf_from_log"};

struct QuantileInput {
    int given;
    double v, a, b;
};

// x = exp((log b - log w) / a): the logarithms' absolute errors, their
// magnitudes times 2^(2-prec), divided by a, become x's relative error.
bool quantile(const QuantileInput& in, double out[kModeCount]) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real v(53), a(53), b(53), w(prec), lw(prec), lb(prec), x(prec), bound(64);
        mpfr_set_d(v, in.v, MPFR_RNDN);
        mpfr_set_d(a, in.a, MPFR_RNDN);
        mpfr_set_d(b, in.b, MPFR_RNDN);
        switch (in.given) {
            case kFromP: mpfr_log(w, v, MPFR_RNDN); break;
            case kFromQ:
                mpfr_neg(w, v, MPFR_RNDN);
                mpfr_log1p(w, w, MPFR_RNDN);
                break;
            case kFromLogP: mpfr_set(w, v, MPFR_RNDN); break;
            default:  // log(1 - e^lq)
                mpfr_expm1(w, v, MPFR_RNDN);
                mpfr_neg(w, w, MPFR_RNDN);
                mpfr_log(w, w, MPFR_RNDN);
        }
        mpfr_neg(w, w, MPFR_RNDN);  // w > 0
        // Far out, w = q (1 + q/2 ...) with q = e^lq, and log w = lq to within
        // q/2 < 2^-288: the error allowed is capped to match.
        const bool far = in.given == kFromLogQ && in.v < -200.0;
        if (far) {
            mpfr_set(lw, v, MPFR_RNDN);
        } else {
            mpfr_log(lw, w, MPFR_RNDN);
        }
        mpfr_log(lb, b, MPFR_RNDN);
        mpfr_abs(bound, lw, MPFR_RNDU);
        mpfr_abs(x, lb, MPFR_RNDU);
        mpfr_add(bound, bound, x, MPFR_RNDU);
        mpfr_add_ui(bound, bound, 1, MPFR_RNDU);
        mpfr_div(bound, bound, a, MPFR_RNDU);
        mpfr_sub(x, lb, lw, MPFR_RNDN);
        mpfr_div(x, x, a, MPFR_RNDN);
        mpfr_exp(x, x, MPFR_RNDN);
        // Beyond even MPFR's exponent range, x is a finite number past
        // binary64's largest, or a positive one below its least.
        if (mpfr_inf_p(x) || mpfr_zero_p(x)) {
            const bool huge = mpfr_inf_p(x);
            for (int m = 0; m < kModeCount; ++m) {
                const bool up = kModes[m] == MPFR_RNDU || (huge && kModes[m] == MPFR_RNDN);
                out[m] = huge ? (up ? std::numeric_limits<double>::infinity() : 0x1.fffffffffffffp1023)
                              : (up ? 0x1p-1074 : 0.0);
            }
            return true;
        }
        long err = static_cast<long>(prec) - 8 - (bits_of_magnitude(bound) > 0 ? bits_of_magnitude(bound) : 0);
        if (far && err > 270) {
            err = 270;
        }
        bool ok = true;
        for (int m = 0; ok && m < kModeCount; ++m) {
            ok = round_to_double(x, false, err, kModes[m], &out[m]);
        }
        if (ok) {
            return true;
        }
    }
    std::fprintf(stderr, "distribution_reference: no correct rounding of a quantile at %a\n", in.v);
    std::exit(1);
}

std::vector<QuantileInput> quantile_inputs() {
    std::vector<QuantileInput> in;
    Random rng(0x7175616e74696c65ULL);
    for (int k = 0; k < 400; ++k) {
        const double a = rng.pow10_uniform(-1.3, 1.7);
        const double b = rng.pow10_uniform(-8.0, 8.0);
        // probabilities over 300 decades, and near one
        const double p = k % 4 == 3 ? 1.0 - rng.pow10_uniform(-15.9, -1.0) : rng.pow10_uniform(-300.0, -1e-3);
        in.push_back({kFromP, p, a, b});
        const double q = k % 4 == 3 ? 1.0 - rng.pow10_uniform(-15.9, -1.0) : rng.pow10_uniform(-300.0, -1e-3);
        in.push_back({kFromQ, q, a, b});
        // logarithms from -1e300 to -1e-300
        const double lp = -rng.pow10_uniform(-300.0, 300.0);
        in.push_back({kFromLogP, lp, a, b});
        const double lq = k % 2 == 0 ? -rng.pow10_uniform(-300.0, 4.0) : -rng.uniform(0.0, 40.0);
        in.push_back({kFromLogQ, lq, a, b});
    }
    // Quantiles beyond binary64's range and into the subnormals.
    for (double lq : {-2000.0, -1e5, -1e300}) {
        in.push_back({kFromLogQ, lq, 2.0, 1.0});
        in.push_back({kFromLogQ, lq, 50.0, 1e-300});
    }
    for (double lp : {-1e-300, -1e299, -4.9e-324}) {
        in.push_back({kFromLogP, lp, 0.5, 1.0});
        in.push_back({kFromLogP, lp, 3.0, 1e300});
    }
    in.push_back({kFromP, 0x1p-1074, 0.1, 1.0});
    in.push_back({kFromQ, 0x1p-1074, 0.1, 1.0});
    in.push_back({kFromP, 0.5, 1e-5, 1.0});
    in.push_back({kFromP, 0.5, 1e5, 1e300});
    return in;
}

// The Frechet distribution at x with shape c, location loc and scale s, from
// z = (x - loc) / s: the type-2 Gumbel functions at z with a = c and b = 1,
// and the density divided by s.  z's relative error 2^(2-prec), times c in
// T = z^-c, times 1 + T in e^-T.
struct FrechetInput {
    double x, c, loc, s;
};

// v rounded in the four directions, each decided by a relative error below
// 2^-err.
bool round_all(mpfr_srcptr v, long err, double out[kModeCount], bool exact = false) {
    for (int m = 0; m < kModeCount; ++m) {
        if (!round_to_double(v, exact, err, kModes[m], &out[m])) {
            return false;
        }
    }
    return true;
}

// A value within 2^-1100 below 1 (or above 0), in the four directions.
void just_below_one(double out[kModeCount]) {
    for (int m = 0; m < kModeCount; ++m) {
        out[m] = kModes[m] == MPFR_RNDN || kModes[m] == MPFR_RNDU ? 1.0 : 0x1.fffffffffffffp-1;
    }
}
void just_above_zero(double out[kModeCount], bool negative) {
    for (int m = 0; m < kModeCount; ++m) {
        const bool away = negative ? kModes[m] == MPFR_RNDD : kModes[m] == MPFR_RNDU;
        out[m] = away ? (negative ? -0x1p-1074 : 0x1p-1074) : (negative ? -0.0 : 0.0);
    }
}

void frechet_point(const FrechetInput& in, double out[6][kModeCount]) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real x(53), c(53), loc(53), s(53), z(prec), t(prec), v(prec), lt(prec), ln2(prec);
        mpfr_set_d(x, in.x, MPFR_RNDN);
        mpfr_set_d(c, in.c, MPFR_RNDN);
        mpfr_set_d(loc, in.loc, MPFR_RNDN);
        mpfr_set_d(s, in.s, MPFR_RNDN);
        const bool difference_exact = mpfr_sub(z, x, loc, MPFR_RNDN) == 0;
        const bool z_exact = mpfr_div(z, z, s, MPFR_RNDN) == 0 && difference_exact;
        const bool z_one = z_exact && mpfr_cmp_ui(z, 1) == 0;  // T = 1 and log F = -1 exactly
        mpfr_log(lt, z, MPFR_RNDN);
        mpfr_mul(lt, lt, c, MPFR_RNDN);
        mpfr_neg(lt, lt, MPFR_RNDN);  // log T
        mpfr_exp(t, lt, MPFR_RNDN);   // T
        const long tb = bits_of_magnitude(t) > 0 ? bits_of_magnitude(t) : 0;
        const long lb = bits_of_magnitude(lt) > 0 ? bits_of_magnitude(lt) : 0;
        const long err = static_cast<long>(prec) - 10 - lb - tb - (bits_of_magnitude(c) > 0 ? bits_of_magnitude(c) : 0);
        bool ok = true;
        // log pdf = log c + log T - T - log(x - loc), and pdf
        mpfr_sub(v, x, loc, MPFR_RNDN);
        mpfr_log(v, v, MPFR_RNDN);
        Real lf(prec), cc(prec);
        mpfr_log(cc, c, MPFR_RNDN);
        mpfr_add(lf, cc, lt, MPFR_RNDN);
        mpfr_sub(lf, lf, t, MPFR_RNDN);
        mpfr_sub(lf, lf, v, MPFR_RNDN);
        const long lf_err = err - 12 - (bits_of_magnitude(v) > 0 ? bits_of_magnitude(v) : 0) +
                            (bits_of_magnitude(lf) < 0 ? bits_of_magnitude(lf) : 0);
        ok = round_all(lf, lf_err, out[1]);
        if (ok && mpfr_cmp_si(lf, -800) < 0) {
            just_above_zero(out[0], false);
        } else if (ok) {
            mpfr_exp(v, lf, MPFR_RNDN);
            ok = round_all(v, lf_err - lb - 2, out[0]);
        }
        // cdf e^-T, sf -expm1(-T), log cdf -T, log sf log(-expm1(-T)) or
        // log1p(-e^-T).  Where T < 2^-1100 the cdf, and where T > 800 the sf,
        // lies within 2^-1100 below 1, whatever the precision; where T > 800
        // the log sf, -e^-T (1 + ...), within 2^-1100 below 0.
        mpfr_neg(v, t, MPFR_RNDN);
        ok = ok && round_all(v, err, out[4], z_one);
        mpfr_exp(v, v, MPFR_RNDN);
        if (!mpfr_zero_p(t) && bits_of_magnitude(t) < -1100) {
            just_below_one(out[2]);
        } else if (mpfr_zero_p(v)) {
            just_above_zero(out[2], false);  // e^-T below even MPFR's range
        } else {
            ok = ok && round_all(v, err, out[2]);
        }
        mpfr_neg(v, t, MPFR_RNDN);
        mpfr_expm1(v, v, MPFR_RNDN);
        mpfr_neg(v, v, MPFR_RNDN);
        if (mpfr_cmp_si(t, 800) > 0) {
            just_below_one(out[3]);
        } else {
            ok = ok && round_all(v, err, out[3]);
        }
        mpfr_const_log2(ln2, MPFR_RNDN);
        if (mpfr_cmp_si(t, 800) > 0) {
            just_above_zero(out[5], true);
        } else {
            if (mpfr_cmp(t, ln2) < 0) {
                mpfr_log(v, v, MPFR_RNDN);
            } else {
                mpfr_neg(v, t, MPFR_RNDN);
                mpfr_exp(v, v, MPFR_RNDN);
                mpfr_neg(v, v, MPFR_RNDN);
                mpfr_log1p(v, v, MPFR_RNDN);
            }
            ok = ok && round_all(v, err - 3, out[5]);
        }
        if (ok) {
            return;
        }
    }
    std::fprintf(stderr, "distribution_reference: no correct rounding of the Frechet point x=%a c=%a loc=%a s=%a\n",
                 in.x, in.c, in.loc, in.s);
    std::exit(1);
}

struct FrechetQuantileInput {
    int given;
    double v, c, loc, s;
};

// x = loc + s e^(-log w / c), w from v as for the type-2 Gumbel's
// quantiles: e^(-log w / c) with a relative error of its exponent's
// absolute one, then s times it and loc added exactly, whose cancellation
// the error allowed takes into account.
bool frechet_quantile(const FrechetQuantileInput& in, double out[kModeCount]) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real v(53), c(53), loc(53), s(53), w(prec), lw(prec), x(prec), sum(2 * prec + 2200), bound(64);
        mpfr_set_d(v, in.v, MPFR_RNDN);
        mpfr_set_d(c, in.c, MPFR_RNDN);
        mpfr_set_d(loc, in.loc, MPFR_RNDN);
        mpfr_set_d(s, in.s, MPFR_RNDN);
        switch (in.given) {
            case kFromP: mpfr_log(w, v, MPFR_RNDN); break;
            case kFromQ:
                mpfr_neg(w, v, MPFR_RNDN);
                mpfr_log1p(w, w, MPFR_RNDN);
                break;
            case kFromLogP: mpfr_set(w, v, MPFR_RNDN); break;
            default:
                mpfr_expm1(w, v, MPFR_RNDN);
                mpfr_neg(w, w, MPFR_RNDN);
                mpfr_log(w, w, MPFR_RNDN);
        }
        mpfr_neg(w, w, MPFR_RNDN);
        mpfr_log(lw, w, MPFR_RNDN);
        mpfr_abs(bound, lw, MPFR_RNDU);
        mpfr_add_ui(bound, bound, 1, MPFR_RNDU);
        mpfr_div(bound, bound, c, MPFR_RNDU);
        mpfr_div(x, lw, c, MPFR_RNDN);
        mpfr_neg(x, x, MPFR_RNDN);
        mpfr_exp(x, x, MPFR_RNDN);
        if (mpfr_inf_p(x) || mpfr_zero_p(x)) {
            return false;  // beyond MPFR's range: not a point for this table
        }
        mpfr_mul(x, x, s, MPFR_RNDN);
        mpfr_add(sum, x, loc, MPFR_RNDN);  // exact at this precision, x's error aside
        if (mpfr_zero_p(sum)) {
            return false;
        }
        long err = static_cast<long>(prec) - 8 - (bits_of_magnitude(bound) > 0 ? bits_of_magnitude(bound) : 0);
        err -= bits_of_magnitude(x) - bits_of_magnitude(sum) > 0 ? bits_of_magnitude(x) - bits_of_magnitude(sum) : 0;
        if (round_all(sum, err, out)) {
            return true;
        }
    }
    std::fprintf(stderr, "distribution_reference: no correct rounding of a Frechet quantile at %a\n", in.v);
    std::exit(1);
}

std::vector<FrechetQuantileInput> frechet_quantile_inputs() {
    std::vector<FrechetQuantileInput> in;
    Random rng(0x66717561ULL);
    for (int k = 0; k < 150; ++k) {
        const double c = rng.pow10_uniform(-1.3, 2.0);
        const double s = rng.pow10_uniform(-200.0, 200.0);
        // loc 0, or of either sign near the quantile's scale
        const double loc = k % 3 == 0 ? 0.0 : (k % 2 == 0 ? -1.0 : 1.0) * s * rng.pow10_uniform(-2.0, 1.0);
        const double p = k % 4 == 3 ? 1.0 - rng.pow10_uniform(-15.9, -1.0) : rng.pow10_uniform(-300.0, -1e-3);
        in.push_back({kFromP, p, c, loc, s});
        in.push_back({kFromQ, p, c, loc, s});
        in.push_back({kFromLogP, -rng.pow10_uniform(-300.0, 300.0), c, loc, s});
        in.push_back({kFromLogQ, k % 2 == 0 ? -rng.pow10_uniform(-300.0, 2.5) : -rng.uniform(0.0, 40.0), c, loc, s});
    }
    // loc + s x near cancellation, and sums near the ends of binary64.
    in.push_back({kFromP, 0.5, 2.0, -1.2011224087864498, 1.0});
    in.push_back({kFromP, 0.6703200460356393, 1.0, -1e308, 1e308});
    in.push_back({kFromQ, 1e-300, 3.0, 1e300, 1e200});
    return in;
}

std::vector<FrechetInput> frechet_inputs() {
    std::vector<FrechetInput> in;
    Random rng(0x6672656368657432ULL);
    for (int k = 0; k < 300; ++k) {
        const double c = rng.pow10_uniform(-1.3, 1.0);
        // z from 1e-320 to 1e320 through x and s: often beyond binary64
        const double x = rng.pow10_uniform(-300.0, 300.0);
        const double ez = rng.uniform(-3.0, 3.0) / c;  // log10 z moderate in T = z^-c
        const double lzs = k % 3 == 0 ? rng.uniform(-320.0, 320.0) : ez;
        const double s = x / power_of(10.0, lzs, 1.0);
        const double loc = k % 5 == 0 ? -x * rng.uniform(0.0, 1.0) : 0.0;
        if (std::isfinite(s) && s > 0.0 && std::isnormal(s)) {
            in.push_back({x, c, loc, s});
        }
    }
    in.push_back({1e300, 0.05, 0.0, 1e-10});
    in.push_back({1e-300, 0.1, 0.0, 1e30});
    in.push_back({1e308, 2.0, -1e308, 1e307});
    // Large shapes next to z = 1, where c multiplies log z's error: x = s
    // and loc = -s t / c, so that log z is near t / c and T = z^-c from
    // 1e-3 to 30, s from the subnormals to the largest doubles; and z = 1
    // itself.
    Random near(0x6e656172206f6e65ULL);
    for (int k = 0; k < 160; ++k) {
        const double c = power_of(2.0, near.uniform(20.0, 1023.0), 1.0);
        const double s = k % 8 == 0 ? near.pow10_uniform(-323.0, -308.0) : near.pow10_uniform(-300.0, 308.0);
        const double t = near.pow10_uniform(-3.0, 1.5) * (k % 2 == 0 ? 1.0 : -1.0);
        const double loc = k % 16 == 5 ? 0.0 : -(s / c) * t;
        if (std::isfinite(c) && s > 0.0 && s > loc) {
            in.push_back({s, c, loc, s});
        }
    }
    in.push_back({0x1.7253edc9b5769p-710, 0x1.7e43c8800759cp+996, 0.0, 0x1.7253edc9b5769p-710});
    in.push_back({0x1.92a5bc4ec9272p+1, 0x1.f0054e5451d9ap+60, 0x1.ff3030cfa6927p-51, 0x1.92a5bc4ec9270p+1});
    in.push_back({0x1.fffffffffffffp+1023, 1e300, -1.0, 0x1.fffffffffffffp+1023});
    return in;
}

// The density at the inputs of gumbel2_reference.txt.
bool write_density(const char* path, const std::vector<Input>& inputs) {
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(out,
                 "# The type-2 Gumbel density, written by tools/distribution_reference.cpp with MPFR: each value\n"
                 "# exact for the binary64 inputs x, a, b, correctly rounded to binary64.\n"
                 "# x a b f f_up f_down f_zero logf logf_up logf_down logf_zero\n");
    for (const Input& in : inputs) {
        const Density d = density(in);
        std::fprintf(out, "%a %a %a %a %a %a %a %a %a %a %a\n", in.x, in.a, in.b, d.f[0], d.f[1], d.f[2], d.f[3],
                     d.lf[0], d.lf[1], d.lf[2], d.lf[3]);
    }
    if (std::fclose(out) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

// The quantiles and the Frechet distribution.
bool write_quantiles(const char* path) {
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(out,
                 "# The type-2 Gumbel distribution's quantiles and the Frechet distribution, written by\n"
                 "# tools/distribution_reference.cpp with MPFR: each value exact for the binary64 inputs,\n"
                 "# correctly rounded to binary64.\n"
                 "# quantile kind v a b: x = (b / w)^(1/a), w = -log P(x) from v = p (ppf), q (isf), log p\n"
                 "#   (ppf_from_log) or log q (isf_from_log), to nearest, upward, downward and toward zero.\n"
                 "# frechet x c loc s: pdf logpdf cdf sf logcdf logsf, each to nearest, upward, downward and\n"
                 "#   toward zero.\n"
                 "# frechet_quantile kind v c loc s: x = loc + s w^(-1/c), w as for the quantiles, in the four\n"
                 "#   directions.\n");
    for (const QuantileInput& in : quantile_inputs()) {
        double x[kModeCount] = {};
        quantile(in, x);
        std::fprintf(out, "quantile %s %a %a %a %a %a %a %a\n", kGivenNames[in.given], in.v, in.a, in.b, x[0], x[1],
                     x[2], x[3]);
    }
    for (const FrechetInput& in : frechet_inputs()) {
        double v[6][kModeCount] = {};
        frechet_point(in, v);
        std::fprintf(out, "frechet %a %a %a %a", in.x, in.c, in.loc, in.s);
        for (const auto& f : v) {
            std::fprintf(out, " %a %a %a %a", f[0], f[1], f[2], f[3]);
        }
        std::fprintf(out, "\n");
    }
    for (const FrechetQuantileInput& in : frechet_quantile_inputs()) {
        double x[kModeCount] = {};
        if (frechet_quantile(in, x)) {
            std::fprintf(out, "frechet_quantile %s %a %a %a %a %a %a %a %a\n", kGivenNames[in.given], in.v, in.c,
                         in.loc, in.s, x[0], x[1], x[2], x[3]);
        }
    }
    if (std::fclose(out) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

}  // namespace

bool write_distribution(const char* density_path, const char* quantile_path, const std::vector<Input>& inputs) {
    return write_density(density_path, inputs) && write_quantiles(quantile_path);
}

}  // namespace vorn_reference
