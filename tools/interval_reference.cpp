// Reference values of log(F(hi) - F(lo)), the log probability of an
// interval (lo, hi], and of F(hi) - F(lo), for the type-2 Gumbel
// distribution and the Frechet, each the exact value for the binary64
// inputs correctly rounded to nearest:
//
//     log(F(hi) - F(lo)) = -T_hi + log(1 - e^-(T_lo - T_hi)),
//
// T = b x^-a, or ((x - loc) / s)^-c, from the exact inputs (x - loc formed
// exactly).  T_lo - T_hi loses the bits that T_lo and T_hi share, which the
// error bound counts; then neither term cancels the other.
//
// The intervals: both ends far in the upper tail (F above 1 - 1e-300),
// both far in the lower tail (F below 1e-300), in between, adjacent
// doubles, narrow and wide, and for the Frechet a location far from the
// ends, so that hi - lo is a tiny part of x - loc.
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "mpfr_reference.h"

namespace vorn_reference {
namespace {

// Bits enough for x - loc of any two doubles, exactly.
constexpr mpfr_prec_t kExact = 2200;

struct IntervalInput {
    double lo, hi, c, loc, s;  // a type-2 Gumbel point: c = a, loc = 0, s = b^(1/a) not used
    bool frechet;
    double b;
};

long magnitude(mpfr_srcptr v) {
    return mpfr_zero_p(v) ? 0 : static_cast<long>(mpfr_get_exp(v));
}

// T at x: b x^-a, or ((x - loc) / s)^-c.
void exponent_at(mpfr_ptr t, double x, const IntervalInput& in) {
    Real xr(53), d(kExact), e(53);
    mpfr_set_d(xr, x, MPFR_RNDN);
    mpfr_set_d(e, -in.c, MPFR_RNDN);
    if (in.frechet) {
        Real loc(53), s(53);
        mpfr_set_d(loc, in.loc, MPFR_RNDN);
        mpfr_set_d(s, in.s, MPFR_RNDN);
        mpfr_sub(d, xr, loc, MPFR_RNDN);  // exact
        mpfr_div(t, d, s, MPFR_RNDN);
        mpfr_pow(t, t, e, MPFR_RNDN);
    } else {
        Real b(53);
        mpfr_set_d(b, in.b, MPFR_RNDN);
        mpfr_pow(t, xr, e, MPFR_RNDN);
        mpfr_mul(t, t, b, MPFR_RNDN);
    }
}

// The interval's log probability and its probability, each correctly
// rounded to nearest.
struct IntervalValue {
    double log, probability;
};

IntervalValue interval_value(const IntervalInput& in) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real t_lo(prec), t_hi(prec), w(prec), r(prec), term(prec);
        exponent_at(t_lo, in.lo, in);
        exponent_at(t_hi, in.hi, in);
        mpfr_sub(w, t_lo, t_hi, MPFR_RNDN);
        if (mpfr_zero_p(w)) {
            continue;  // T_lo > T_hi: not yet apart at this precision
        }
        const long lost = magnitude(t_lo) - magnitude(w);
        // log(1 - e^-w): log(-expm1(-w)) up to ln 2, log1p(-e^-w) beyond,
        // where 1 - e^-w may lie closer to 1 than the precision holds.
        mpfr_neg(term, w, MPFR_RNDN);
        if (mpfr_cmp_d(w, 0.6931471805599453) <= 0) {
            mpfr_expm1(term, term, MPFR_RNDN);
            mpfr_neg(term, term, MPFR_RNDN);
            mpfr_log(term, term, MPFR_RNDN);
        } else {
            mpfr_exp(term, term, MPFR_RNDN);
            mpfr_neg(term, term, MPFR_RNDN);
            mpfr_log1p(term, term, MPFR_RNDN);
        }
        mpfr_neg(r, t_hi, MPFR_RNDN);
        mpfr_add(r, r, term, MPFR_RNDN);
        // T_lo and T_hi within 2^(4-prec) relatively, w within 2^(lost+5-prec);
        // log(1 - e^-w) moves by at most that relative error times
        // min(1, w e^-w / (1 - e^-w)), and -T_hi by 2^(4-prec) T_hi: the
        // relative error of r stays within 2^(lost+6-prec) (1 + T_hi / |r|).
        const long spread = magnitude(t_hi) - magnitude(r);
        const long err = static_cast<long>(prec) - lost - 8 - (spread > 0 ? spread : 0);
        // e^r: its relative error is r's absolute error, below
        // 2^(exponent(r) - err), and exp's own rounding.
        Real p(prec);
        mpfr_exp(p, r, MPFR_RNDN);
        const long p_err = err - 2 - (magnitude(r) > 0 ? magnitude(r) : 0);
        IntervalValue out;
        if (round_to_double(r, false, err, MPFR_RNDN, &out.log) &&
            round_to_double(p, false, p_err, MPFR_RNDN, &out.probability)) {
            return out;
        }
    }
    std::fprintf(stderr, "interval_reference: no correct rounding at lo=%a hi=%a\n", in.lo, in.hi);
    std::exit(1);
}

// An end's point at which T is 10^lt, for the type-2 Gumbel distribution
// (x = (b / T)^(1/a)) and the Frechet (x = loc + s T^(-1/c)), rounded.
double point_at(double lt, const IntervalInput& in) {
    Real t(256), x(256);
    mpfr_set_d(t, lt, MPFR_RNDN);
    mpfr_exp10(t, t, MPFR_RNDN);
    Real e(256);
    mpfr_set_d(e, -1.0, MPFR_RNDN);
    mpfr_div_d(e, e, in.c, MPFR_RNDN);
    if (in.frechet) {
        mpfr_pow(x, t, e, MPFR_RNDN);
        mpfr_mul_d(x, x, in.s, MPFR_RNDN);
        mpfr_add_d(x, x, in.loc, MPFR_RNDN);
    } else {
        mpfr_pow(x, t, e, MPFR_RNDN);
        Real b(256);
        mpfr_set_d(b, in.b, MPFR_RNDN);
        mpfr_pow(b, b, e, MPFR_RNDN);  // b^(-1/a)
        mpfr_div(x, x, b, MPFR_RNDN);
    }
    return mpfr_get_d(x, MPFR_RNDN);
}

std::vector<IntervalInput> interval_inputs() {
    std::vector<IntervalInput> in;
    Random rng(0x696e74657276616cULL);
    for (int k = 0; k < 600; ++k) {
        const bool frechet = k % 2 == 1;
        IntervalInput p{};
        p.frechet = frechet;
        p.c = rng.pow10_uniform(-1.5, 2.0);
        p.b = rng.pow10_uniform(-30.0, 30.0);
        p.s = rng.pow10_uniform(-30.0, 30.0);
        p.loc = frechet && k % 3 != 0 ? -rng.pow10_uniform(-10.0, 10.0) * p.s : 0.0;
        // T at hi from 10^-320 (far upper tail) to 10^300 (far lower).
        const int kind = (k / 2) % 6;
        const double lt =
            kind < 2 ? rng.uniform(-320.0, -300.0) : (kind < 4 ? rng.uniform(2.5, 300.0) : rng.uniform(-3.0, 2.0));
        p.hi = point_at(lt, p);
        if (!(std::isfinite(p.hi) && p.hi > p.loc)) {
            continue;
        }
        switch (k % 5) {
            case 0: p.lo = next_up(p.hi, -1 - static_cast<int>(rng.next() % 4)); break;
            case 1: p.lo = p.hi * (1.0 - rng.pow10_uniform(-15.0, -1.0)); break;
            case 2: p.lo = p.hi * 0.5; break;
            case 3: p.lo = point_at(lt + rng.uniform(0.0, 3.0), p); break;
            default: p.lo = point_at(lt + rng.uniform(-1.0, 1.0) * 1e-6, p); break;
        }
        if (p.lo > p.hi) {
            const double t = p.lo;
            p.lo = p.hi;
            p.hi = t;
        }
        if (std::isfinite(p.lo) && p.lo > p.loc && p.lo < p.hi) {
            in.push_back(p);
        }
    }
    // Adjacent doubles far from loc: the gap over lo - loc is below 2^-1000,
    // as are d and w.
    in.push_back({1.0, next_up(1.0, 1), 2.0, -1e300, 1e300, true, 0.0});
    in.push_back({-1e-300, 1e-300, 0.5, -1e10, 1e5, true, 0.0});
    // The examples of the documentation.
    in.push_back({1e150, 1e151, 2.0, 0.0, 1.0, true, 0.0});
    in.push_back({1e150, 1e151, 2.0, 0.0, 0.0, false, 1.0});
    in.push_back({1.0, 2.0, 2.0, 0.0, 0.0, false, 1.0});
    return in;
}

}  // namespace

bool write_intervals(const char* path) {
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(out,
                 "# log(F(hi) - F(lo)) of intervals, written by tools/interval_reference.cpp with MPFR: each value\n"
                 "# exact for the binary64 inputs, correctly rounded to nearest.  gumbel2 rows give a and b,\n"
                 "# frechet rows c, loc and s; the last column is the probability F(hi) - F(lo).\n"
                 "# kind lo hi p1 p2 [p3] log_interval interval\n");
    for (const IntervalInput& p : interval_inputs()) {
        const IntervalValue r = interval_value(p);
        if (p.frechet) {
            std::fprintf(out, "frechet %a %a %a %a %a %a %a\n", p.lo, p.hi, p.c, p.loc, p.s, r.log, r.probability);
        } else {
            std::fprintf(out, "gumbel2 %a %a %a %a %a %a\n", p.lo, p.hi, p.c, p.b, r.log, r.probability);
        }
    }
    if (std::fclose(out) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

}  // namespace vorn_reference
