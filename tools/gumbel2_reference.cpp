// Generates reference values of the type-2 Gumbel CDF for the accuracy test.
//
// For each binary64 input (x, a, b) it evaluates, in MPFR at 256 bits or
// more,
//
//     u = x^a,   t = -b / u,   P = exp(t),   Q = -expm1(t),
//     log P = t,   log Q = log(-expm1(t)) or log1p(-exp(t)),
//
// all from the exact inputs, and writes each value rounded correctly to
// binary64 (subnormals included) as a hexadecimal float: u and t to
// nearest, P, Q, log P and log Q in each of the four rounding directions.
// For the math library's own accuracy it also writes exp and expm1 of the
// binary64 t, log of the binary64 Q and log1p of minus the binary64 P,
// correctly rounded to nearest.
// Correct rounding is established with Ziv's strategy: the precision is
// doubled until the error bound of the approximation decides the rounding.
//
// The inputs are a fixed pseudo-random sample on the distribution's domain
// (x, a, b > 0) spreading t over its whole range, followed by hand-picked
// hard cases.  Everything, the sampling included, is computed in MPFR with
// correct rounding, so the output is the same on every machine.
//
//     gumbel2_reference OUTPUT_FILE

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "mpfr_reference.h"

namespace {

using namespace vorn_reference;

struct Reference {
    double u, t;                            // to nearest
    double exp_t, expm1_t;                  // exp and expm1 of the binary64 t, to nearest
    double log_q, log1p_p;                  // log(Q) and log1p(-P) of the binary64 Q and P, to nearest
    double p[kModeCount], q[kModeCount];    // in the directions of kModes
    double lp[kModeCount], lq[kModeCount];  // log P and log Q, likewise
};

// exp(t) < 2^-1154 for t < -800: P rounds to +0 (or up to the least
// subnormal) and Q to 1 (or down to the number below it); log Q =
// log1p(-e^t), between -2 e^t and -e^t, rounds to -0 (or down to minus the
// least subnormal).
void far_lower_tail(Reference& r) {
    for (int m = 0; m < kModeCount; ++m) {
        r.p[m] = kModes[m] == MPFR_RNDU ? 0x1p-1074 : 0.0;
        r.q[m] = kModes[m] == MPFR_RNDD || kModes[m] == MPFR_RNDZ ? 0x1.fffffffffffffp-1 : 1.0;
        r.lq[m] = kModes[m] == MPFR_RNDD ? -0x1p-1074 : -0.0;
    }
}

// exp(t) and expm1(t) of a binary64 t, correctly rounded to nearest: the
// references for the math library's own two functions.
void math_functions_at(double t_rn, Reference& r) {
    if (!std::isfinite(t_rn) || t_rn == 0.0 || t_rn < -800.0) {
        r.exp_t = std::isnan(t_rn) ? t_rn : (t_rn == 0.0 ? 1.0 : (t_rn < 0.0 ? 0.0 : t_rn));
        r.expm1_t = std::isnan(t_rn) ? t_rn : (t_rn == 0.0 ? t_rn : (t_rn < 0.0 ? -1.0 : t_rn));
        return;
    }
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real t(53), e(prec), m(prec);
        mpfr_set_d(t, t_rn, MPFR_RNDN);
        mpfr_exp(e, t, MPFR_RNDN);
        mpfr_expm1(m, t, MPFR_RNDN);
        const long prec_bits = static_cast<long>(prec);
        if (round_to_double(e, false, prec_bits - 1, MPFR_RNDN, &r.exp_t) &&
            round_to_double(m, false, prec_bits - 1, MPFR_RNDN, &r.expm1_t)) {
            return;
        }
    }
    std::fprintf(stderr, "gumbel2_reference: no correct rounding of exp or expm1 at t=%a\n", t_rn);
    std::exit(1);
}

// Where x^a lies beyond even MPFR's widest exponent range (x > 1, as for
// x = 1e300, a = 1e308), |t| = b / x^a is below 2^-(2^62): every tail is
// its limit, rounded as a value just inside it, but log Q = log|t| =
// log b - a log x, from the logarithms.
Reference beyond_mpfr(const Input& in) {
    if (!(in.x > 1.0)) {
        std::fprintf(stderr, "gumbel2_reference: x^a beyond MPFR's range with x <= 1 at x=%a a=%a\n", in.x, in.a);
        std::exit(1);
    }
    Reference r{};
    r.u = std::numeric_limits<double>::infinity();
    r.t = -0.0;
    r.exp_t = 1.0;
    r.expm1_t = -0.0;
    for (int m = 0; m < kModeCount; ++m) {
        const bool down = kModes[m] == MPFR_RNDD || kModes[m] == MPFR_RNDZ;
        r.p[m] = down ? 0x1.fffffffffffffp-1 : 1.0;
        r.q[m] = kModes[m] == MPFR_RNDU ? 0x1p-1074 : 0.0;
        r.lp[m] = kModes[m] == MPFR_RNDD ? -0x1p-1074 : -0.0;
    }
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real x(53), a(53), b(53), lq(prec), lx(prec);
        mpfr_set_d(x, in.x, MPFR_RNDN);
        mpfr_set_d(a, in.a, MPFR_RNDN);
        mpfr_set_d(b, in.b, MPFR_RNDN);
        mpfr_log(lx, x, MPFR_RNDN);
        mpfr_mul(lx, lx, a, MPFR_RNDN);
        mpfr_log(lq, b, MPFR_RNDN);
        mpfr_sub(lq, lq, lx, MPFR_RNDN);  // no cancellation: |a log x| is far beyond |log b|
        bool ok = true;
        for (int m = 0; ok && m < kModeCount; ++m) {
            ok = round_to_double(lq, false, static_cast<long>(prec) - 4, kModes[m], &r.lq[m]);
        }
        if (ok) {
            r.log_q = -std::numeric_limits<double>::infinity();
            r.log1p_p = -std::numeric_limits<double>::infinity();
            return r;
        }
    }
    std::fprintf(stderr, "gumbel2_reference: no correct rounding for x=%a a=%a b=%a\n", in.x, in.a, in.b);
    std::exit(1);
}

// u = x^a, t = -b/u, P = exp(t), Q = -expm1(t), each correctly rounded.
Reference evaluate(const Input& in) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real x(53), a(53), b(53), u(prec), t(prec), p(prec), q(prec);
        mpfr_set_d(x, in.x, MPFR_RNDN);
        mpfr_set_d(a, in.a, MPFR_RNDN);
        mpfr_set_d(b, in.b, MPFR_RNDN);
        // A zero ternary value means the operation was exact: x^a and b/u can
        // be, and an exact value cannot be bracketed by an error bound.
        const bool u_exact = mpfr_pow(u, x, a, MPFR_RNDN) == 0;  // else relative error < 2^(1-prec)
        if (mpfr_inf_p(u)) {
            return beyond_mpfr(in);
        }
        const bool t_exact = mpfr_div(t, b, u, MPFR_RNDN) == 0 && u_exact;  // else < 2^(2-prec)
        mpfr_neg(t, t, MPFR_RNDN);
        Reference r{};
        const long prec_bits = static_cast<long>(prec);
        bool ok = round_to_double(u, u_exact, prec_bits - 1, MPFR_RNDN, &r.u) &&
                  round_to_double(t, t_exact, prec_bits - 2, MPFR_RNDN, &r.t);
        if (!ok) {
            continue;
        }
        math_functions_at(r.t, r);
        // log P is t itself.
        for (int m = 0; ok && m < kModeCount; ++m) {
            ok = round_to_double(t, t_exact, prec_bits - 2, kModes[m], &r.lp[m]);
        }
        if (!ok) {
            continue;
        }
        if (mpfr_cmp_si(t, -800) < 0) {
            far_lower_tail(r);
            r.log_q = correctly_rounded(mpfr_log, r.q[0]);
            r.log1p_p = correctly_rounded(mpfr_log1p, -r.p[0]);
            return r;
        }
        // An absolute error |t| 2^(2-prec) in t becomes a relative error of the
        // same size in exp(t), and at most 2^(2-prec) in expm1(t) for t <= 0,
        // where the condition number |t e^t / expm1(t)| is at most one.  One
        // more rounding of each, and a factor two of margin.
        const long t_magnitude = mpfr_zero_p(t) ? 0 : (exponent_of(t) > 0 ? exponent_of(t) : 0);
        mpfr_exp(p, t, MPFR_RNDN);
        mpfr_expm1(q, t, MPFR_RNDN);
        mpfr_neg(q, q, MPFR_RNDN);
        // exp and expm1 are exact only at t = 0, which the zero test covers.
        // Where |t| < 2^-1200, P = 1 - |t| ... lies within 2^-1200 below 1: it
        // rounds to 1, or to 1 - 2^-53 downward, whatever the precision.
        const bool p_next_to_one = mpfr_zero_p(t) || exponent_of(t) < -1200;
        for (int m = 0; ok && m < kModeCount; ++m) {
            if (p_next_to_one && !mpfr_zero_p(t)) {
                r.p[m] = kModes[m] == MPFR_RNDD || kModes[m] == MPFR_RNDZ ? 0x1.fffffffffffffp-1 : 1.0;
            } else {
                ok = round_to_double(p, false, prec_bits - 4 - t_magnitude, kModes[m], &r.p[m]);
            }
            ok = ok && round_to_double(q, false, prec_bits - 4 - t_magnitude, kModes[m], &r.q[m]);
        }
        // log Q.  For t > -ln 2, log of Q < 1/2: Q's relative error, at most
        // 2^(3-prec), is an absolute error of log Q, whose magnitude is at
        // least ln 2.  Below, log1p(-P) with P <= 1/2: P's relative error,
        // |t| 2^(2-prec) and a rounding, moves log Q by at most 1.45 times as
        // much of itself.  One more rounding each, and margin.
        Real ln2(prec), lq(prec);
        mpfr_const_log2(ln2, MPFR_RNDN);
        mpfr_neg(ln2, ln2, MPFR_RNDN);
        long lq_bits;
        if (mpfr_cmp(t, ln2) > 0) {
            mpfr_log(lq, q, MPFR_RNDN);
            lq_bits = prec_bits - 5;
        } else {
            mpfr_neg(lq, p, MPFR_RNDN);
            mpfr_log1p(lq, lq, MPFR_RNDN);
            lq_bits = prec_bits - 6 - t_magnitude;
        }
        for (int m = 0; ok && m < kModeCount; ++m) {
            ok = round_to_double(lq, false, lq_bits, kModes[m], &r.lq[m]);
        }
        if (ok) {
            r.log_q = correctly_rounded(mpfr_log, r.q[0]);
            r.log1p_p = correctly_rounded(mpfr_log1p, -r.p[0]);
            return r;
        }
    }
    std::fprintf(stderr, "gumbel2_reference: no correct rounding for x=%a a=%a b=%a\n", in.x, in.a, in.b);
    std::exit(1);
}

// x = (b / |t|)^(1/a), rounded to binary64, for a target exponent t < 0.
double point_for(double t, double a, double b) {
    Real lx(128);
    Real lt(128);
    mpfr_set_d(lx, b, MPFR_RNDN);
    mpfr_log(lx, lx, MPFR_RNDN);
    mpfr_set_d(lt, -t, MPFR_RNDN);
    mpfr_log(lt, lt, MPFR_RNDN);
    mpfr_sub(lx, lx, lt, MPFR_RNDN);
    mpfr_div_d(lx, lx, a, MPFR_RNDN);
    mpfr_exp(lx, lx, MPFR_RNDN);
    return mpfr_get_d(lx, MPFR_RNDN);
}

// True when x is a normal binary64 number and x^a stays well inside the
// normal range, so that pow neither overflows nor underflows.
bool power_in_range(double x, double a) {
    if (!std::isnormal(x)) {
        return false;
    }
    Real lu(128);
    mpfr_set_d(lu, x, MPFR_RNDN);
    mpfr_log2(lu, lu, MPFR_RNDN);
    mpfr_mul_d(lu, lu, a, MPFR_RNDN);
    return mpfr_cmp_si(lu, 1020) < 0 && mpfr_cmp_si(lu, -1020) > 0;
}

// 10^k rounded to binary64, independent of the math library.
double pow10_int(long k) {
    Real r(128);
    mpfr_set_si(r, k, MPFR_RNDN);
    mpfr_exp10(r, r, MPFR_RNDN);
    return mpfr_get_d(r, MPFR_RNDN);
}

void push_in_range(std::vector<Input>& out, const Input& in) {
    if (power_in_range(in.x, in.a)) {
        out.push_back(in);
    }
}

// Points for the log-scale tails, where P or Q cannot hold the value: x^a
// = 10^e beyond binary64's range or among its subnormals, t with |t| below
// 2^-1022 (Q subnormal or zero) or above 745 (P zero).  x = 10^(e/a) and
// b = |t| 10^e, with log10 |t| = lt.
void push_log_point(std::vector<Input>& out, double e, double a, double lt, const char* group) {
    const double x = power_of(10.0, e, a);
    const double b = power_of(10.0, lt + e, 1.0);
    if (positive_finite(x) && positive_finite(b) && x <= 1e300) {
        out.push_back({x, a, b, group});
    }
}

// The draws are made one per statement: the order in which a call's
// arguments are evaluated differs between compilers.
void log_sample(std::vector<Input>& out, Random& rng) {
    const double log10_2 = 0.30102999566398120, log10_50 = 1.6989700043360187;
    for (int k = 0; k < 250; ++k) {  // x^a above 2^1024, |t| from 1e-400 to 0.1
        const double e = rng.uniform(308.3, 620.0);
        const double a = rng.pow10_uniform(log10_2, log10_50);
        const double lt = rng.uniform(-400.0, 307.0 - e);
        push_log_point(out, e, a, lt, "log-power-overflow");
    }
    for (int k = 0; k < 50; ++k) {  // x^a far above, up to 1e15000: log Q about -3e4
        const double e = rng.uniform(620.0, 15000.0);
        const double a = rng.uniform(e / 300.0, 50.0);
        const double lt = rng.uniform(-300.0 - e, 300.0 - e);
        push_log_point(out, e, a, lt, "log-power-overflow");
    }
    for (int k = 0; k < 250; ++k) {  // x^a below 2^-1022, |t| from 1 to 1e320
        const double e = rng.uniform(-640.0, -300.0);
        const double a = rng.pow10_uniform(log10_2, log10_50);
        const double lt = rng.uniform(-323.0 - e > 0.0 ? -323.0 - e : 0.0, 320.0);
        push_log_point(out, e, a, lt, "log-power-underflow");
    }
    for (int k = 0; k < 50; ++k) {  // x^a far below: log P is -inf
        const double e = rng.uniform(-15000.0, -640.0);
        const double a = rng.uniform(-e / 300.0, 50.0);
        const double lt = rng.uniform(-300.0 - e, 300.0 - e);
        push_log_point(out, e, a, lt, "log-power-underflow");
    }
    for (int k = 0; k < 200; ++k) {  // x^a normal, |t| below 2^-1022: Q subnormal or zero
        const double e = rng.uniform(20.0, 300.0);
        const double a = rng.pow10_uniform(-1.0, log10_50);
        const double lt = rng.uniform(-323.0 - e + 1.0, -307.7);
        push_log_point(out, e, a, lt, "log-q-subnormal");
    }
    for (int k = 0; k < 200; ++k) {  // x^a normal, |t| from 745 to 1e300: P zero
        const double e = rng.uniform(-300.0, 0.0);
        const double a = rng.pow10_uniform(-1.0, log10_50);
        const double lt = rng.uniform(2.8722, 300.0 < 307.0 - e ? 300.0 : 307.0 - e);
        push_log_point(out, e, a, lt, "log-p-underflow");
    }
    // a beyond 2042 with x near one and x^a = 2^e2 beyond binary64, |t| =
    // 2^l2 moderate or tiny.
    for (int k = 0; k < 60; ++k) {
        const double a = rng.pow10_uniform(3.31, 6.0);
        const double e2 = (k % 2 == 0 ? 1.0 : -1.0) * rng.uniform(1030.0, 2090.0);
        const double l2 = e2 > 0.0 ? rng.uniform(-1100.0, 1020.0 - e2) : rng.uniform(-1070.0 - e2, 1020.0);
        const double x = power_of(2.0, e2, a);
        const double b = power_of(2.0, l2 + e2, 1.0);
        if (positive_finite(x) && positive_finite(b)) {
            out.push_back({x, a, b, "log-large-a"});
        }
    }
}

void sample(std::vector<Input>& out, Random& rng, int count, double log_t_lo, double log_t_hi, const char* group) {
    for (int made = 0; made < count;) {
        const double t = -rng.pow10_uniform(log_t_lo, log_t_hi);
        const double a = rng.pow10_uniform(-2.0, 2.0);
        const double b = rng.pow10_uniform(-8.0, 8.0);
        const double x = point_for(t, a, b);
        if (power_in_range(x, a)) {
            out.push_back({x, a, b, group});
            ++made;
        }
    }
}

std::vector<Input> inputs() {
    std::vector<Input> in;
    Random rng(0x67756d62656c32ULL);

    // The sample: t log-uniform over (-745, -1e-20] and over [-1e-20, -1e-300],
    // a over four decades and b over sixteen.
    sample(in, rng, 2400, -20.0, 2.8721562727482928 /* log10(745) */, "sample");
    sample(in, rng, 1200, -300.0, -20.0, "sample-tail");

    // Far upper tail: P is one, Q is b / x^a to full precision, down to the
    // subnormals and below.
    for (int k = 10; k <= 150; k += 10) {
        in.push_back({pow10_int(k), 2.0, 1.0, "upper-tail"});
    }
    for (double b : {1.0, 1e-8, 1e-10, 1e-15, 1e-20, 1e-23, 1e-24}) {
        in.push_back({1e300, 1.0, b, "upper-tail"});
    }
    for (int k = 0; k < 40; ++k) {
        push_in_range(in, {std::ldexp(1.0, 20 + 25 * k), 1.0 + 0.25 * (k % 4), 3.0, "upper-tail"});
    }

    // P near underflow and in the subnormals: t from -700 to -745.
    for (int k = 0; k <= 120; ++k) {
        const double t = -(700.0 + 0.375 * k);
        for (double a : {1.0, 3.0, 0.25}) {
            const double b = 2.5;
            in.push_back({point_for(t, a, b), a, b, "lower-underflow"});
        }
    }

    // x within a few ulps of one, where x^a is 1 + a (x - 1) to first order.
    for (int k : {1, 2, 3, 10, 1000, 1 << 20}) {
        for (double a : {1.0, 0.5, 1e3, 1e10, 1e15}) {
            for (double b : {1.0, 1e-3, 40.0}) {
                push_in_range(in, {next_up(1.0, k), a, b, "near-one"});
                push_in_range(in, {next_up(1.0, -k), a, b, "near-one"});
            }
        }
    }

    // Huge and tiny a and b.
    for (double a : {1e-300, 1e-100, 1e-10}) {
        for (double x : {2.0, 1e300, 1e-300, 0.5}) {
            for (double b : {1.0, 1e-300, 1e300}) {
                in.push_back({x, a, b, "extreme-parameters"});
            }
        }
    }
    in.push_back({1.0, 1e300, 1.0, "extreme-parameters"});
    in.push_back({10.0, 300.0, 1e300, "extreme-parameters"});
    in.push_back({1e150, 2.0, 1e300, "extreme-parameters"});
    in.push_back({1e-150, 2.0, 1e-300, "extreme-parameters"});
    in.push_back({1e100, 3.0, 1.7e308, "extreme-parameters"});
    // Subnormal b and subnormal powers: x^a = 2^-1074 exactly, or rounded.
    in.push_back({std::ldexp(1.0, -537), 2.0, std::ldexp(1.0, -1074), "subnormal"});
    in.push_back({std::ldexp(1.0, -537), 2.0, std::ldexp(1.0, -1070), "subnormal"});
    in.push_back({1e-155, 2.0, 1e-310, "subnormal"});
    in.push_back({3e-105, 3.0, 2e-312, "subnormal"});
    in.push_back({1e-160, 2.0, 1e-318, "subnormal"});
    in.push_back({2.0, 1.0, 1e-310, "subnormal"});

    // Results near one half: t close to -ln 2.
    for (double a : {1.0, 2.0, 0.5, 7.0}) {
        for (double b : {1.0, 3.0}) {
            const double x = point_for(-0.6931471805599453, a, b);
            for (int k = -3; k <= 3; ++k) {
                in.push_back({next_up(x, k), a, b, "half"});
            }
        }
    }

    // Where x^a leaves the binary64 range the computed exponent saturates to
    // -0 or -inf; the accuracy test checks what the formula gives there.
    in.push_back({1e200, 2.0, 1.0, "power-overflow"});
    in.push_back({1e200, 2.0, 1e300, "power-overflow"});
    in.push_back({1e-200, 2.0, 1.0, "power-underflow"});
    in.push_back({1e-200, 2.0, 1e-320, "power-underflow"});

    // The log-scale tails: the examples of the documentation, then samples.
    in.push_back({1e200, 2.0, 1.0, "log-examples"});
    in.push_back({1e-100, 2.0, 1.0, "log-examples"});
    in.push_back({50.0, 20.0, 1.0, "log-examples"});
    in.push_back({1e10, 2.0, 1.0, "log-examples"});
    Random log_rng(0x6c6f672d7461696cULL);
    log_sample(in, log_rng);

    // Where the log tails once raised flags their results do not raise, or
    // had an ulp of error beyond their bound; and the distribution's
    // examples, where x^a leaves binary64's range.
    for (const Input& r : std::initializer_list<Input>{
             {0x1.33ed0714a03f3p-698, 0x1.a464f10124116p+0, 0x1.2f4215a738b72p-122, "regression"},
             {1e300, 1e308, 1.0, "regression"},
             {0x1.e002f419a348ap+538, 0x1.7c49347eb2d56p-3, 0x1.a78c00e5be5d4p-922, "regression"},
             {1e10, 2.0, 1e-300, "regression"},
             {0x1.f396332e61a49p+77, 0x1.b9c574ca89411p+3, 0x1.067d2b30487b8p+55, "regression"},
             {0x1.d7f25a5b8d42ep-782, 0x1.10beed7d9ce3bp+0, 0x1.2eadc3503533ep+218, "regression"},
             {0x1.014ab62e216b3p+402, 0x1.d2c41a1df13ecp+1, 0x1.b5015820102c3p+437, "regression"},
             {0x1p+1023, 0x1p+30, 1.0, "regression"},
             {0x1.af98c1b533ba7p-1, 0x1.04ad095562f3fp+12, 0x1.255aa55a31363p-1019, "regression"},
             {0x1p+512, 2.0, 0x1p+998, "regression"},
             {1e7, 50.0, 0x1.249ad2594c37dp+332, "distribution-examples"},  // 100^50
             {1e155, 2.0, 1e300, "distribution-examples"},
         }) {
        in.push_back(r);
    }
    return in;
}

// The Frechet distribution with shape alpha and scale s, F(x) =
// exp(-(x/s)^-alpha), evaluated from alpha and s themselves (not through
// b = s^alpha), correctly rounded to nearest, with 1 - F.  These check that
// vorn's P(x; a, b) is F with a = alpha and b = s^alpha.
struct Frechet {
    double x, alpha, s, b, f, g, log_f, log_g;
};

Frechet frechet(double x, double alpha, double s) {
    for (mpfr_prec_t prec = kStartPrecision; prec <= kMaxPrecision; prec *= 2) {
        Real xs(53), al(53), sc(53), r(prec), f(prec), g(prec), b(prec), lg(prec);
        mpfr_set_d(xs, x, MPFR_RNDN);
        mpfr_set_d(al, alpha, MPFR_RNDN);
        mpfr_set_d(sc, s, MPFR_RNDN);
        const bool ratio_exact = mpfr_div(r, xs, sc, MPFR_RNDN) == 0;  // x / s
        mpfr_neg(al, al, MPFR_RNDN);
        const bool r_exact = mpfr_pow(r, r, al, MPFR_RNDN) == 0 && ratio_exact;  // (x / s)^-alpha
        mpfr_neg(r, r, MPFR_RNDN);
        mpfr_exp(f, r, MPFR_RNDN);
        mpfr_expm1(g, r, MPFR_RNDN);
        mpfr_neg(g, g, MPFR_RNDN);
        // log G: of G where r > -ln 2 (G < 1/2, |log G| > ln 2), else log1p(-F).
        Real ln2(prec);
        mpfr_const_log2(ln2, MPFR_RNDN);
        mpfr_neg(ln2, ln2, MPFR_RNDN);
        if (mpfr_cmp(r, ln2) > 0) {
            mpfr_log(lg, g, MPFR_RNDN);
        } else {
            mpfr_neg(lg, f, MPFR_RNDN);
            mpfr_log1p(lg, lg, MPFR_RNDN);
        }
        mpfr_neg(al, al, MPFR_RNDN);
        const bool b_exact = mpfr_pow(b, sc, al, MPFR_RNDN) == 0;  // s^alpha, exact for s = 1
        // Three roundings of relative size 2^(1-prec) before exp, amplified by
        // at most |r| (below 2^11 here) and twice for margin.
        const long err = static_cast<long>(prec) - 16;
        // log F is r itself; the relative error of log G is at most 1.45
        // times that of G or F, plus a rounding.
        Frechet out{x, alpha, s, 0.0, 0.0, 0.0, 0.0, 0.0};
        if (round_to_double(b, b_exact, static_cast<long>(prec) - 1, MPFR_RNDN, &out.b) &&
            round_to_double(f, false, err, MPFR_RNDN, &out.f) && round_to_double(g, false, err, MPFR_RNDN, &out.g) &&
            round_to_double(r, r_exact, err, MPFR_RNDN, &out.log_f) &&
            round_to_double(lg, false, err - 2, MPFR_RNDN, &out.log_g)) {
            return out;
        }
    }
    std::fprintf(stderr, "gumbel2_reference: no correct rounding for the Frechet point x=%a\n", x);
    std::exit(1);
}

bool write_frechet(const char* path) {
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(out,
                 "# Frechet distribution reference values, written by tools/gumbel2_reference.cpp with MPFR.\n"
                 "# For binary64 x, alpha and s: b = s^alpha, F = exp(-(x/s)^-alpha), G = 1 - F, and their\n"
                 "# logarithms log F = -(x/s)^-alpha and log G, each computed from x, alpha and s and\n"
                 "# correctly rounded to nearest.\n"
                 "# x alpha s b F G logF logG\n");
    for (double alpha : {0.5, 1.0, 2.5, 7.0}) {
        for (double s : {0.3, 1.0, 4.2, 1e3}) {
            for (double ratio : {0.5, 0.9, 1.0, 2.0, 10.0, 1e6}) {
                const Frechet p = frechet(s * ratio, alpha, s);
                std::fprintf(out, "%a %a %a %a %a %a %a %a\n", p.x, p.alpha, p.s, p.b, p.f, p.g, p.log_f, p.log_g);
            }
        }
    }
    if (std::fclose(out) != 0) {
        std::perror(path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: gumbel2_reference OUTPUT_FILE FRECHET_FILE DENSITY_FILE QUANTILE_FILE INTERVAL_FILE\n");
        return 2;
    }
    if (!write_frechet(argv[2]) || !write_intervals(argv[5])) {
        return 1;
    }
    const std::vector<Input> points = inputs();
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "# Type-2 Gumbel CDF reference values, written by tools/gumbel2_reference.cpp with MPFR.\n"
                 "# Each value is the exact one for the binary64 inputs x, a, b, correctly rounded to binary64:\n"
                 "#   u = x^a and t = -b/u to nearest;\n"
                 "#   exp, expm1: exp(t) and expm1(t) of that binary64 t, to nearest;\n"
                 "#   P = exp(-b/x^a) and Q = -expm1(-b/x^a) to nearest, upward, downward and toward zero;\n"
                 "#   log_Q, log1p_mP: log(Q) and log1p(-P) of those binary64 Q and P, to nearest;\n"
                 "#   logP = -b/x^a and logQ = log(1 - exp(-b/x^a)) in the four directions.\n"
                 "# group x a b u t exp expm1 P Q P_up Q_up P_down Q_down P_zero Q_zero log_Q log1p_mP"
                 " logP logQ logP_up logQ_up logP_down logQ_down logP_zero logQ_zero\n");
    for (const Input& in : points) {
        const Reference r = evaluate(in);
        std::fprintf(out, "%s %a %a %a %a %a %a %a", in.group, in.x, in.a, in.b, r.u, r.t, r.exp_t, r.expm1_t);
        for (int m = 0; m < kModeCount; ++m) {
            std::fprintf(out, " %a %a", r.p[m], r.q[m]);
        }
        std::fprintf(out, " %a %a", r.log_q, r.log1p_p);
        for (int m = 0; m < kModeCount; ++m) {
            std::fprintf(out, " %a %a", r.lp[m], r.lq[m]);
        }
        std::fprintf(out, "\n");
    }
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return write_distribution(argv[3], argv[4], points) ? 0 : 1;
}
