// Generates reference values of the generalized extreme-value (GEV) and
// generalized Pareto (GPD) distributions for tests/extremes_accuracy_test.
//
// For binary64 x, xi, loc and s, with z = (x - loc) / s, sigma = s + xi (x
// - loc) and y = log1p(xi z) / xi (z at xi = 0), it evaluates in MPFR
//
//   GEV  u = e^-y, cdf = e^-u, sf = -expm1(-u), log cdf = -u,
//        log sf = log(-expm1(-u)), pdf = u e^-u / sigma,
//        log pdf = -log sigma - y - u;
//   GPD  sf = e^-y, cdf = -expm1(-y), log sf = -y, log cdf =
//        log(-expm1(-y)), pdf = e^-y / sigma, log pdf = -y - log sigma;
//
// the quantiles x = loc + s expm1(xi y) / xi (loc + s y at xi = 0) from y
// of p, q, log p or log q, and F(hi) - F(lo) of intervals and its log, all from
// the exact inputs (x - loc and sigma exactly, the rest at a working
// precision), and writes each value rounded down and up to binary64
// (subnormals included).  A value is written once the roundings agree at
// two working precisions, the second twice the first, from 320 bits up.
//
// The inputs are fixed: shapes from 0 and the subnormals to 1e300 of both
// signs, points spread over each support from probabilities, the far
// tails, and points next to the end loc - s/xi.  Everything, the inputs
// included, is computed in MPFR, so that the output is the same on every
// machine.
//
//     extremes_reference OUTPUT_FILE

#include <mpfr.h>
#include <vorn/detail/dist/table.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kExact = 4600;  // x - loc, xi (x - loc) and sigma exactly

class Real {
  public:
    explicit Real(mpfr_prec_t prec) { mpfr_init2(v_, prec); }
    ~Real() { mpfr_clear(v_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    operator mpfr_ptr() { return v_; }

  private:
    mpfr_t v_;
};

// The functions by the table of functions' numbers, the log interval and
// the interval's probability.
using namespace vorn::dist;
constexpr int kInterval = -1;
constexpr int kProbability = -2;

const char* name_of(int kind) {
    return kind == kInterval ? "loginterval" : (kind == kProbability ? "interval" : kKindInfo[kind].python);
}

// The families: the GEV and GPD, and the type-2 Gumbel's and Frechet's
// hazards, which the other generator does not give (a type-2 Gumbel's a
// and b are carried as xi and s).
enum Family { kGevFamily, kGpdFamily, kGumbel2Family, kFrechetFamily };
const char* const kFamilyNames[] = {"gev", "gpd", "gumbel2", "frechet"};

struct Case {
    bool gpd;
    int kind;
    double x, hi, xi, loc, s;  // hi: the interval's upper end
    int family;
};

// R(u) = log(expm1(u) / u) for u > 0, so that log h = log q - R(u): from
// its series in v = u/2 below u = 2^-20, u/2 + log(sinh v / v) = v + v^2/6
// - v^4/180 + v^6/2835 - v^8/37800 + v^10/467775 - 691 v^12/1915538625
// (the next term is below 2^-270 of it), where expm1(u)/u would keep only
// the working precision of R's distance to 1; +inf for u = +inf.
void log_expm1_ratio(mpfr_srcptr u, mpfr_prec_t prec, mpfr_ptr out) {
    if (mpfr_inf_p(u)) {
        mpfr_set_inf(out, 1);
        return;
    }
    if (mpfr_cmp_d(u, 0x1p-20) < 0) {
        Real v(prec), w(prec), t(prec);
        mpfr_div_2ui(v, u, 1, MPFR_RNDN);
        mpfr_sqr(w, v, MPFR_RNDN);
        // Horner in w: 1/6 - w/180 + ..., then times w, plus v.
        const double num[] = {1.0, -1.0, 1.0, -1.0, 1.0, -691.0};
        const double den[] = {6.0, 180.0, 2835.0, 37800.0, 467775.0, 1915538625.0};
        mpfr_set_zero(out, 1);
        for (int i = 5; i >= 0; --i) {
            mpfr_mul(out, out, w, MPFR_RNDN);
            mpfr_set_d(t, num[i], MPFR_RNDN);
            mpfr_div_d(t, t, den[i], MPFR_RNDN);
            mpfr_add(out, out, t, MPFR_RNDN);
        }
        mpfr_mul(out, out, w, MPFR_RNDN);
        mpfr_add(out, out, v, MPFR_RNDN);
        return;
    }
    Real t(prec);
    if (mpfr_cmp_ui(u, 1000) > 0) {
        // log(expm1(u)) = u + log1p(-e^-u), where e^u may leave MPFR's range.
        mpfr_neg(t, u, MPFR_RNDN);
        mpfr_exp(t, t, MPFR_RNDN);
        mpfr_neg(t, t, MPFR_RNDN);
        mpfr_log1p(t, t, MPFR_RNDN);
        mpfr_add(out, t, u, MPFR_RNDN);
        mpfr_log(t, u, MPFR_RNDN);
        mpfr_sub(out, out, t, MPFR_RNDN);
        return;
    }
    mpfr_expm1(t, u, MPFR_RNDN);
    mpfr_div(t, t, u, MPFR_RNDN);
    mpfr_log(out, t, MPFR_RNDN);
}

// The hazard q u / (e^u - 1) of F = e^-u, or its log, from log q and u.
void hazard_from(int kind, mpfr_srcptr log_q, mpfr_srcptr u, mpfr_prec_t prec, mpfr_ptr out) {
    Real t(prec);
    log_expm1_ratio(u, prec, t);
    mpfr_sub(out, log_q, t, MPFR_RNDN);
    if (kind == kHazard) {
        mpfr_exp(out, out, MPFR_RNDN);
    }
}

// The type-2 Gumbel's (u = b x^-a, q = a/x) or the Frechet's (u =
// ((x - loc)/s)^-c, q = c/(x - loc)) hazard; false off the support.
bool type2_hazard(const Case& c, mpfr_prec_t prec, mpfr_ptr out) {
    Real d(kExact), q(prec), u(prec);
    mpfr_set_d(d, c.x, MPFR_RNDN);
    mpfr_sub_d(d, d, c.loc, MPFR_RNDN);  // exact
    if (mpfr_sgn(static_cast<mpfr_ptr>(d)) <= 0) {
        return false;
    }
    mpfr_d_div(q, c.xi, d, MPFR_RNDN);
    mpfr_log(q, q, MPFR_RNDN);
    // log u = log b - a log x, or -c log((x - loc)/s).
    mpfr_div_d(u, d, c.family == kGumbel2Family ? 1.0 : c.s, MPFR_RNDN);
    mpfr_log(u, u, MPFR_RNDN);
    mpfr_mul_d(u, u, -c.xi, MPFR_RNDN);
    if (c.family == kGumbel2Family) {
        Real lb(prec);
        mpfr_set_d(lb, c.s, MPFR_RNDN);
        mpfr_log(lb, lb, MPFR_RNDN);
        mpfr_add(u, u, lb, MPFR_RNDN);
    }
    mpfr_exp(u, u, MPFR_RNDN);
    hazard_from(c.kind, q, u, prec, out);
    return true;
}

// y at x, and sigma, at precision prec; false off the support's inside.
bool y_of(const Case& c, double x, mpfr_prec_t prec, mpfr_ptr y, mpfr_ptr sigma) {
    Real d(kExact), w(prec);
    mpfr_set_d(d, x, MPFR_RNDN);
    mpfr_sub_d(d, d, c.loc, MPFR_RNDN);  // exact
    mpfr_set_prec(sigma, kExact);
    mpfr_mul_d(sigma, d, c.xi, MPFR_RNDN);  // exact
    mpfr_add_d(sigma, sigma, c.s, MPFR_RNDN);
    if (mpfr_sgn(sigma) <= 0 || (c.gpd && mpfr_sgn(static_cast<mpfr_ptr>(d)) < 0)) {
        return false;
    }
    if (c.xi == 0.0) {
        mpfr_div_d(y, d, c.s, MPFR_RNDN);
        return true;
    }
    mpfr_mul_d(w, d, c.xi, MPFR_RNDN);
    mpfr_div_d(w, w, c.s, MPFR_RNDN);
    if (mpfr_cmp_d(w, -0.5) > 0) {
        mpfr_log1p(y, w, MPFR_RNDN);
    } else {
        mpfr_div_d(w, sigma, c.s, MPFR_RNDN);
        mpfr_log(y, w, MPFR_RNDN);
    }
    mpfr_div_d(y, y, c.xi, MPFR_RNDN);
    return true;
}

// The GEV's or GPD's function of kind at x, from y and sigma.
void tail_of(const Case& c, int kind, mpfr_srcptr y, mpfr_srcptr sigma, mpfr_prec_t prec, mpfr_ptr out) {
    Real u(prec), t(prec);
    if (c.gpd) {
        mpfr_set(u, y, MPFR_RNDN);  // the GPD's sf is the GEV's cdf at u = y
    } else {
        mpfr_neg(u, y, MPFR_RNDN);
        mpfr_exp(u, u, MPFR_RNDN);
    }
    const bool lower = kind == kCdf || kind == kLogCdf;
    const bool upper = kind == kSf || kind == kLogSf;
    // e^-u is the GEV's lower tail and the GPD's upper one.
    if ((c.gpd ? upper : lower)) {
        mpfr_neg(out, u, MPFR_RNDN);
        if (kind == kCdf || kind == kSf) {
            mpfr_exp(out, out, MPFR_RNDN);
        }
        return;
    }
    if (lower || upper) {
        mpfr_neg(t, u, MPFR_RNDN);
        if (kind == kCdf || kind == kSf) {
            mpfr_expm1(out, t, MPFR_RNDN);
            mpfr_neg(out, out, MPFR_RNDN);
            return;
        }
        // log(1 - e^-u): log1p(-e^-u) beyond u = 1, where 1 - e^-u is near
        // 1; and where e^-y leaves even MPFR's range, log u - u/2 below
        // log u = -y, marked by a step below it.
        if (!c.gpd && mpfr_zero_p(u)) {
            mpfr_neg(out, y, MPFR_RNDN);
            mpfr_nextbelow(out);
        } else if (mpfr_cmp_ui(u, 1) > 0) {
            mpfr_exp(out, t, MPFR_RNDN);
            mpfr_neg(out, out, MPFR_RNDN);
            mpfr_log1p(out, out, MPFR_RNDN);
        } else {
            mpfr_expm1(out, t, MPFR_RNDN);
            mpfr_neg(out, out, MPFR_RNDN);
            mpfr_log(out, out, MPFR_RNDN);
        }
        return;
    }
    // log pdf = -log sigma - y (- u for the GEV).
    mpfr_log(t, sigma, MPFR_RNDN);
    mpfr_neg(t, t, MPFR_RNDN);
    mpfr_sub(t, t, y, MPFR_RNDN);
    if (!c.gpd) {
        mpfr_sub(t, t, u, MPFR_RNDN);
    }
    if (is_hazard(kind)) {
        // h = 1/sigma (GPD), u / (sigma (e^u - 1)) (GEV): from log q = -log
        // sigma; where e^-y leaves even MPFR's range, -log sigma - u/2 below
        // -log sigma, marked by a step below it.
        Real lq(prec);
        mpfr_log(lq, sigma, MPFR_RNDN);
        mpfr_neg(lq, lq, MPFR_RNDN);
        if (c.gpd) {
            mpfr_set(out, lq, MPFR_RNDN);
        } else if (mpfr_zero_p(u)) {
            mpfr_set(out, lq, MPFR_RNDN);
            mpfr_nextbelow(out);
        } else {
            hazard_from(kLogHazard, lq, u, prec, out);
        }
        if (kind == kHazard) {
            mpfr_exp(out, out, MPFR_RNDN);
        }
    } else if (kind == kPdf) {
        mpfr_exp(out, t, MPFR_RNDN);
    } else if (kind == kLogPdf) {
        mpfr_set(out, t, MPFR_RNDN);
    } else {
        std::fprintf(stderr, "extremes_reference: no reference for %s\n", name_of(kind));
        std::exit(1);
    }
}

// The quantile's y from its argument.
void quantile_y(const Case& c, mpfr_prec_t prec, mpfr_ptr y) {
    Real w(prec), a(prec);
    mpfr_set_d(a, c.x, MPFR_RNDN);
    // -log F for the GEV, -log(1 - F) for the GPD: of p, q, log p, log q.
    const int k = c.gpd ? other_tail(c.kind) : c.kind;
    switch (k) {
        case kPpf: mpfr_log(w, a, MPFR_RNDN); break;
        case kIsf:
            mpfr_neg(w, a, MPFR_RNDN);
            mpfr_log1p(w, w, MPFR_RNDN);
            break;
        case kPpfFromLog: mpfr_set(w, a, MPFR_RNDN); break;
        case kIsfFromLog:
            // log(1 - e^lq): log1p(-e^lq) below lq = -1.
            if (mpfr_cmp_si(a, -1) < 0) {
                mpfr_exp(w, a, MPFR_RNDN);
                mpfr_neg(w, w, MPFR_RNDN);
                mpfr_log1p(w, w, MPFR_RNDN);
            } else {
                mpfr_expm1(w, a, MPFR_RNDN);
                mpfr_neg(w, w, MPFR_RNDN);
                mpfr_log(w, w, MPFR_RNDN);
            }
            break;
        default: std::fprintf(stderr, "extremes_reference: no quantile %s\n", name_of(c.kind)); std::exit(1);
    }
    mpfr_neg(w, w, MPFR_RNDN);  // w > 0
    if (c.gpd) {
        mpfr_set(y, w, MPFR_RNDN);
    } else {
        mpfr_log(y, w, MPFR_RNDN);
        mpfr_neg(y, y, MPFR_RNDN);
    }
}

bool value(const Case& c, mpfr_prec_t prec, mpfr_ptr out) {
    if (c.family == kGumbel2Family || c.family == kFrechetFamily) {
        return type2_hazard(c, prec, out);
    }
    Real y(prec), sigma(kExact);
    if (c.kind >= 0 && !is_quantile(c.kind)) {
        if (!y_of(c, c.x, prec, y, sigma)) {
            return false;
        }
        tail_of(c, c.kind, y, sigma, prec, out);
        return true;
    }
    if (c.kind == kInterval || c.kind == kProbability) {
        // F(hi) - F(lo) as the difference of the tail that is smaller at
        // both ends.
        Real y2(prec), sigma2(kExact), a(prec), b(prec);
        if (!y_of(c, c.x, prec, y, sigma) || !y_of(c, c.hi, prec, y2, sigma2)) {
            return false;
        }
        tail_of(c, kCdf, y2, sigma2, prec, a);
        tail_of(c, kCdf, y, sigma, prec, b);
        Real sa(prec), sb(prec);
        tail_of(c, kSf, y2, sigma2, prec, sa);
        tail_of(c, kSf, y, sigma, prec, sb);
        if (mpfr_cmp_d(a, 0.5) > 0) {
            mpfr_sub(out, sb, sa, MPFR_RNDN);
        } else {
            mpfr_sub(out, a, b, MPFR_RNDN);
        }
        if (mpfr_sgn(out) <= 0) {
            return false;
        }
        if (c.kind == kInterval) {
            mpfr_log(out, out, MPFR_RNDN);
        }
        return true;
    }
    // A quantile at the probability of a finite end: the end, loc - s/xi
    // (the GPD's lower end is loc itself, taken by the formula below).
    const bool at_one =
        (c.kind == kPpf && c.x == 1.0) || (c.kind == kIsf && c.x == 0.0) || (c.kind == kPpfFromLog && c.x == 0.0);
    const bool at_zero =
        (c.kind == kPpf && c.x == 0.0) || (c.kind == kIsf && c.x == 1.0) || (c.kind == kIsfFromLog && c.x == 0.0);
    if ((at_one && c.xi < 0.0) || (at_zero && c.xi > 0.0 && !c.gpd)) {
        mpfr_set_d(out, c.s, MPFR_RNDN);
        mpfr_div_d(out, out, c.xi, MPFR_RNDN);
        mpfr_d_sub(out, c.loc, out, MPFR_RNDN);
        return true;
    }
    quantile_y(c, prec, y);
    Real m(prec);
    if (c.xi == 0.0) {
        mpfr_set(m, y, MPFR_RNDN);
    } else {
        mpfr_mul_d(m, y, c.xi, MPFR_RNDN);
        mpfr_expm1(m, m, MPFR_RNDN);
        mpfr_div_d(m, m, c.xi, MPFR_RNDN);
    }
    mpfr_mul_d(m, m, c.s, MPFR_RNDN);
    mpfr_add_d(out, m, c.loc, MPFR_RNDN);
    return true;
}

// Rounded down and up, once two precisions agree; false off the domain.
bool bounds(const Case& c, double* down, double* up) {
    double last[3] = {0.0, 0.0, 0.0};
    for (mpfr_prec_t prec = 320; prec <= (1 << 16); prec *= 2) {
        Real v(prec);
        if (!value(c, prec, v)) {
            return false;
        }
        double d = mpfr_get_d(v, MPFR_RNDD), u = mpfr_get_d(v, MPFR_RNDU);
        // A double to within the working precision's error is the exact
        // value (such as log pdf = -v of the GEV at xi = -1): both bounds.
        Real gap(prec);
        const double n = mpfr_get_d(v, MPFR_RNDN);
        mpfr_sub_d(gap, v, n, MPFR_RNDN);
        if (prec > 320 && !mpfr_zero_p(v) && std::isfinite(n) &&
            (mpfr_zero_p(gap) || mpfr_get_exp(gap) < mpfr_get_exp(v) - static_cast<long>(prec) + 24) &&
            std::memcmp(&n, &last[2], sizeof n) == 0) {
            d = u = n;
            last[0] = d;
            last[1] = u;
        }
        last[2] = n;
        if (prec > 320 && std::memcmp(&d, &last[0], sizeof d) == 0 && std::memcmp(&u, &last[1], sizeof u) == 0) {
            *down = d;
            *up = u;
            return true;
        }
        last[0] = d;
        last[1] = u;
    }
    std::fprintf(stderr, "extremes_reference: no agreement at %s %s %a %a\n", kFamilyNames[c.family], name_of(c.kind),
                 c.x, c.xi);
    std::exit(1);
}

// The quantile x of probability p (GEV's or GPD's lower tail), rounded to
// nearest: the points of the support are spread by it.
double point_at(bool gpd, double p, double xi, double loc, double s) {
    Case c{gpd, kPpf, p, 0.0, xi, loc, s, gpd ? kGpdFamily : kGevFamily};
    Real v(400);
    value(c, 400, v);
    return mpfr_get_d(v, MPFR_RNDN);
}

double end_of(double xi, double loc, double s) {
    Real v(kExact);
    mpfr_set_d(v, s, MPFR_RNDN);
    mpfr_div_d(v, v, xi, MPFR_RNDN);
    mpfr_d_sub(v, loc, v, MPFR_RNDN);
    return mpfr_get_d(v, MPFR_RNDN);
}

std::vector<Case> cases() {
    const double shapes[] = {0.0,  0x1p-1074, -0x1p-1074, 1e-310, -1e-310, 1e-300, -1e-300, 1e-17, -1e-17,
                             1e-8, -1e-8,     1e-3,       -1e-3,  0.1,     -0.1,   0.5,     -0.5,  1.0,
                             -1.0, 2.0,       -2.0,       10.0,   -10.0,   1e10,   -1e10,   1e300, -1e300};
    struct Frame {
        double loc, s;
    };
    const Frame frames[] = {{0.0, 1.0}, {-3.25, 0.0125}, {1e-300, 1e-305}, {2.0, 1e200}};
    const double probabilities[] = {1e-300, 1e-8, 0.01, 0.2, 0.5, 0.99, 1 - 1e-8, 1 - 0x1p-50};
    const double logs[] = {-1e6, -2000.0, -745.5, -40.0, -1.0, -1e-5, -1e-20, -1e-300};
    std::vector<Case> out;
    for (int g = 0; g < 2; ++g) {
        const bool gpd = g == 1;
        for (double xi : shapes) {
            for (const Frame& f : frames) {
                std::vector<double> xs;
                for (double p : probabilities) {
                    xs.push_back(point_at(gpd, p, xi, f.loc, f.s));
                }
                // Far tails: x - loc at the scale times large factors.
                for (double k : {40.0, 800.0, 1e10, 1e100}) {
                    xs.push_back(f.loc + f.s * k);
                    if (!gpd) {
                        xs.push_back(f.loc - f.s * k);
                    }
                }
                // Next to the end, from either side.
                if (xi != 0.0) {
                    const double e = end_of(xi, f.loc, f.s);
                    if (std::isfinite(e)) {
                        double lo = e, hi = e;
                        for (int i = 0; i < 3; ++i) {
                            lo = std::nextafter(lo, -HUGE_VAL);
                            hi = std::nextafter(hi, HUGE_VAL);
                            xs.push_back(lo);
                            xs.push_back(hi);
                        }
                    }
                }
                for (double x : xs) {
                    if (!std::isfinite(x)) {
                        continue;
                    }
                    for (int kind = 0; kind < kKinds; ++kind) {
                        if (is_quantile(kind)) {
                            continue;
                        }
                        out.push_back({gpd, kind, x, 0.0, xi, f.loc, f.s, g});
                    }
                }
                for (int kind = 0; kind < kKinds; ++kind) {
                    if (!is_quantile(kind) || from_log(kind)) {
                        continue;
                    }
                    for (double p : probabilities) {
                        out.push_back({gpd, kind, p, 0.0, xi, f.loc, f.s, g});
                    }
                }
                for (int kind = 0; kind < kKinds; ++kind) {
                    if (!from_log(kind)) {
                        continue;
                    }
                    for (double lp : logs) {
                        out.push_back({gpd, kind, lp, 0.0, xi, f.loc, f.s, g});
                    }
                }
                // Intervals: neighbours, a relative gap of 1e-9, and wide.
                for (std::size_t i = 0; i + 1 < sizeof probabilities / sizeof probabilities[0]; ++i) {
                    const double lo = xs[i];
                    if (!std::isfinite(lo)) {
                        continue;
                    }
                    const double near = lo + (lo == 0.0 ? 1e-300 : std::fabs(lo) * 1e-9);
                    for (double hi : {std::nextafter(lo, HUGE_VAL), near, xs[i + 1]}) {
                        if (std::isfinite(hi) && hi > lo) {
                            out.push_back({gpd, kInterval, lo, hi, xi, f.loc, f.s, g});
                            out.push_back({gpd, kProbability, lo, hi, xi, f.loc, f.s, g});
                        }
                    }
                }
            }
        }
    }
    // The quantiles at and next to a finite end where loc and s/xi cancel:
    // loc the double nearest s/xi and its neighbours, so that the end is
    // 2^-53 of loc or less.
    for (int g = 0; g < 2; ++g) {
        const bool gpd = g == 1;
        for (double xi : {0x1.d70e37d92e6b4p-1, 0.3, 3.0, 1e-3, -0x1.d70e37d92e6b4p-1, -0.3, -3.0, -1e-3}) {
            if (gpd && xi > 0.0) {
                continue;  // the GPD's lower end is loc
            }
            for (double s : {0x1.29fb3d2e57370p-11, 1.0, 0x1.5p+700, 0x1.9p-700}) {
                double loc = s / xi;
                for (int i = 0; i < 3; ++i) {
                    // The end itself: the upper for xi < 0, the GEV's lower for xi > 0.
                    const bool upper = xi < 0.0;
                    out.push_back({gpd, kPpf, upper ? 1.0 : 0.0, 0.0, xi, loc, s, g});
                    out.push_back({gpd, kIsf, upper ? 0.0 : 1.0, 0.0, xi, loc, s, g});
                    out.push_back({gpd, upper ? kPpfFromLog : kIsfFromLog, 0.0, 0.0, xi, loc, s, g});
                    for (const double p : {1e-300, 1e-8, 1 - 1e-8, 1 - 0x1p-50}) {
                        out.push_back({gpd, kPpf, p, 0.0, xi, loc, s, g});
                        out.push_back({gpd, kIsf, p, 0.0, xi, loc, s, g});
                    }
                    for (const double lp : {-1e-20, -800.0}) {
                        out.push_back({gpd, kPpfFromLog, lp, 0.0, xi, loc, s, g});
                        out.push_back({gpd, kIsfFromLog, lp, 0.0, xi, loc, s, g});
                    }
                    loc = std::nextafter(loc, HUGE_VAL);
                }
            }
        }
    }
    // The type-2 Gumbel's and the Frechet's hazards: shapes a (c) and
    // factors b (scales s) over the range, x where u = b x^-a (or
    // ((x - loc)/s)^-c) takes values from 1e-300 to 1e300.
    const double us[] = {1e-300, 1e-40, 1e-9, 0x1p-9, 0.01, 0.3, 1.0, 2.5, 40.0, 700.0, 1e5, 1e20, 1e300};
    for (const int family : {kGumbel2Family, kFrechetFamily}) {
        for (double a : {1e-3, 0.5, 1.0, 2.0, 50.0, 1e10}) {
            for (double b : {1e-300, 0.25, 1.0, 1e300}) {
                for (double loc : {0.0, -3.25, 2.0}) {
                    if (family == kGumbel2Family && loc != 0.0) {
                        continue;
                    }
                    for (double u : us) {
                        // x = (b/u)^(1/a), or loc + s u^(-1/c).
                        Real v(400);
                        mpfr_set_d(v, family == kGumbel2Family ? b : 1.0, MPFR_RNDN);
                        mpfr_div_d(v, v, u, MPFR_RNDN);
                        mpfr_log(v, v, MPFR_RNDN);
                        mpfr_div_d(v, v, a, MPFR_RNDN);
                        mpfr_exp(v, v, MPFR_RNDN);
                        if (family == kFrechetFamily) {
                            mpfr_mul_d(v, v, b, MPFR_RNDN);
                            mpfr_add_d(v, v, loc, MPFR_RNDN);
                        }
                        const double x = mpfr_get_d(v, MPFR_RNDN);
                        if (!(x > loc) || !std::isfinite(x)) {
                            continue;
                        }
                        for (int kind = 0; kind < kKinds; ++kind) {
                            if (is_hazard(kind)) {
                                out.push_back({false, kind, x, 0.0, a, loc, b, family});
                            }
                        }
                    }
                }
            }
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: extremes_reference OUTPUT_FILE\n");
        return 2;
    }
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "# GEV and GPD reference values, and the type-2 Gumbel's and Frechet's hazards, written\n"
                 "# by tools/extremes_reference.cpp with MPFR: each function's exact value at the binary64\n"
                 "# arguments rounded down and up.\n"
                 "# family function x hi xi loc s down up  (hi: the interval's upper end, else 0; for the\n"
                 "# type-2 Gumbel, xi and s are a and b)\n");
    for (const Case& c : cases()) {
        double down, up;
        if (!bounds(c, &down, &up)) {
            continue;
        }
        std::fprintf(out, "%s %s %a %a %a %a %a %a %a\n", kFamilyNames[c.family], name_of(c.kind), c.x, c.hi, c.xi,
                     c.loc, c.s, down, up);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
