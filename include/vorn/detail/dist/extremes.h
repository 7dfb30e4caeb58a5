// The generalized extreme-value (GEV) and generalized Pareto (GPD)
// distributions, one point at a time, on the scalar unit's double-double
// arithmetic: shape xi, location loc, scale s, z = (x - loc) / s, and
//
//   y = log1p(xi z) / xi        (z at xi = 0, as its limit)
//   GEV  F = exp(-e^-y)         GPD  1 - F = e^-y
//
// so that one value, y, carries both families and every shape: y = z h(w),
// h(w) = log1p(w) / w with w = xi z, is continuous and monotone in xi
// through 0 (h(0) = 1), with no switch in xi that shows.  The support is
// sigma = s (1 + w) > 0; near its end loc - s/xi (w near -1) sigma is
// summed exactly from s and the products xi (x - loc) (x - loc an exact
// pair), so that 1 + w keeps its digits however close x is to the end.
//
// The quantiles invert y: z = expm1(xi y) / xi = y g(m), g(m) = expm1(m) /
// m with m = xi y, and near the end x = (loc - s/xi) + (s/xi) e^m, the end
// as an unrounded pair.  Every result is rounded once.
//
// They compute in round to nearest with every trap masked (the callers set
// that up) and return the flags their result raises, as scalar.h's do.
#ifndef VORN_DETAIL_DIST_EXTREMES_H
#define VORN_DETAIL_DIST_EXTREMES_H

#include <cstddef>

#include "frechet.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace dist {

// Where a point lies: below the support, on it, at its finite end loc - s/xi
// (sigma = 0 exactly), or above it.
enum Place : int { kBelow, kOnSupport, kAtEnd, kAbove };

inline bool ev_params_valid(double xi, double loc, double sc) noexcept {
    return finite(xi) && finite(loc) && positive_finite(sc);
}

// A signed value as m 2^k (m carries the sign; m = 0 is zero).
inline s::Scaled signed_scaled(s::D v) noexcept {
    if (v.hi == 0.0) {
        return {s::D{0.0, 0.0}, 0.0};
    }
    if (v.hi > 0.0) {
        return scaled_any(v);
    }
    s::Scaled r = scaled_any(s::dd_neg(v));
    r.m = s::dd_neg(r.m);
    return r;
}

inline s::Scaled signed_scaled(double v) noexcept {
    return signed_scaled(s::dd(v));
}

inline double rounded(const s::Scaled& v) noexcept {
    return v.m.hi == 0.0 ? 0.0 : s::round_scaled(v.m, v.k);
}

inline double rounded_sum(const s::Scaled& a, const s::Scaled& b) noexcept {
    return add_scaled(a.m, a.k, b.m, b.k);
}

// The sum of n doubles as a pair, whatever their cancellation: passes of
// error-free additions (Ogita, Rump and Oishi's VecSum) until the terms are
// an expansion of non-overlapping parts, whose two largest are the pair.
template <std::size_t N>
inline s::D exact_sum(double (&t)[N]) noexcept {
    for (std::size_t pass = 0; pass < N; ++pass) {
        for (std::size_t i = 1; i < N; ++i) {
            const s::D e = s::two_sum(t[i], t[i - 1]);
            t[i] = e.hi;
            t[i - 1] = e.lo;
        }
    }
    double rest = 0.0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        rest = s::add(rest, t[i]);
    }
    return s::fast_two_sum(t[N - 1], rest);
}

// h(w) = log1p(w) / w for w > -1 as m 2^k (w as m 2^k and rounded, wd),
// with v = 1 + w: where w is at most -1/2, v is given (exact from the
// caller's sum), else it is formed here.
struct Log1pRatio {
    s::Scaled h, v;
};

inline Log1pRatio log1p_ratio(const s::Scaled& w, double wd, const s::Scaled* near_v) noexcept {
    const double aw = wd < 0.0 ? -wd : wd;
    if (aw < 0x1p-60) {
        // 1 - w/2: w^2/3 is below 2^-120.
        const s::D h = s::fast_two_sum(1.0, s::mul(wd, -0.5));
        return {s::normalized(h, 0.0), s::normalized(s::fast_two_sum(1.0, wd), 0.0)};
    }
    if (aw < 0x1p-9) {
        const s::D wp = s::scaled_to_dd(w);
        const s::D l = s::log1p_small(wp);
        return {s::normalized(s::dd_div(l, wp), 0.0), s::normalized(s::dd_add(wp, 1.0), 0.0)};
    }
    s::Scaled v;
    s::D l;
    if (near_v != nullptr) {
        v = *near_v;
        l = s::log_scaled(v);
    } else if (wd > 0x1p200) {
        v = w;  // 1 is below 2^-200 of w: log1p(1/w) < 2^-200 beside log w
        l = s::log_scaled(w);
    } else {
        const s::D vp = s::dd_add(s::scaled_to_dd(w), 1.0);
        v = scaled_any(vp);
        l = s::log_dd(vp);
    }
    return {s::normalized(s::dd_div(l, w.m), -w.k), v};
}

// A point of the support's arithmetic: z, y and log1p(xi z) signed,
// sigma positive.
struct EvPoint {
    int place;
    s::Scaled z, y, sigma, l;
};

// sigma' = S + xi (x - loc) 2^-k exactly, for xi (x - loc) within a few
// powers of two of S = s 2^-k: the products' parts are doubles near 1 and
// 2^-53 (the two_prods exact), summed without rounding.
inline s::D end_sum(double xi, const s::Scaled& d, const s::Scaled& ss) noexcept {
    const s::Scaled sx = scaled_any(xi < 0.0 ? -xi : xi);
    const int e = exponent_shift(sx.k + d.k - ss.k);
    const double dh = scale2(d.m.hi, e), dl = scale2(d.m.lo, e);
    const s::D p = s::two_prod(sx.m.hi, dh);
    const s::D q = s::two_prod(sx.m.hi, dl);
    const double sign = xi < 0.0 ? -1.0 : 1.0;
    double t[5] = {ss.m.hi, sign * p.hi, sign * p.lo, sign * q.hi, sign * q.lo};
    return exact_sum(t);
}

// x - loc as m 2^k, signed: halved where it overflows.
inline s::Scaled difference(double x, double loc) noexcept {
    const bool halve = !(s::abs(s::sub(x, loc)) < kInf);
    const s::D d = halve ? s::two_sum(x * 0.5, -(loc * 0.5)) : s::two_sum(x, -loc);
    s::Scaled r = signed_scaled(d);
    if (halve) {
        r.k += 1.0;
    }
    return r;
}

// The side of the support beyond its finite end: below for xi > 0, above
// for xi < 0.
inline int beyond_end(double xi) noexcept {
    return xi > 0.0 ? kBelow : kAbove;
}

// The part of x - loc that d, its m 2^k, does not carry: the exact pair's
// low part where it is below 2^-1074 of the high part's scale (loc tiny
// beside a large x), which the normalization drops.
inline double lost_part(double x, double loc, const s::Scaled& d) noexcept {
    if (!(s::abs(s::sub(x, loc)) < kInf)) {
        return 0.0;  // halved: the pair keeps its parts
    }
    const s::D raw = s::two_sum(x, -loc);
    return s::sub(raw.lo, scale2(d.m.lo, exponent_shift(d.k)));
}

inline EvPoint ev_point(double x, double xi, double loc, double sc) noexcept {
    EvPoint p{};
    const s::Scaled ss = scaled_any(sc);
    const s::Scaled d = difference(x, loc);
    p.place = kOnSupport;
    p.sigma = ss;
    if (d.m.hi == 0.0) {
        p.z = p.y = d;
        return p;
    }
    p.z = s::normalized(s::dd_div(d.m, ss.m), d.k - ss.k);
    if (xi == 0.0) {
        p.y = p.z;
        return p;
    }
    const s::Scaled w = s::scaled_mul(signed_scaled(xi), p.z);
    const double wd = rounded(w);
    Log1pRatio r;
    if (wd <= -0.5) {
        if (wd < -2.5) {
            p.place = beyond_end(xi);  // 1 + w < -1.5
            return p;
        }
        const s::D sum = end_sum(xi, d, ss);
        const double lost = sum.hi == 0.0 ? lost_part(x, loc, d) : 0.0;
        s::Scaled v;
        if (lost != 0.0) {
            // The parts d carries sum to 0: sigma is xi times what it does
            // not carry, far below s.
            p.sigma = s::scaled_mul(signed_scaled(xi), signed_scaled(lost));
            if (!(p.sigma.m.hi > 0.0)) {
                p.place = beyond_end(xi);
                return p;
            }
            v = s::normalized(s::dd_div(p.sigma.m, ss.m.hi), p.sigma.k - ss.k);
        } else {
            if (!(sum.hi > 0.0)) {
                p.place = sum.hi == 0.0 ? kAtEnd : beyond_end(xi);
                return p;
            }
            v = scaled_any(s::dd_div(sum, ss.m.hi));
            p.sigma = s::normalized(sum, ss.k);
        }
        r = log1p_ratio(w, wd, &v);
    } else {
        r = log1p_ratio(w, wd, nullptr);
        p.sigma = s::scaled_mul(ss, r.v);
    }
    p.y = s::scaled_mul(p.z, r.h);
    p.l = s::scaled_mul(w, r.h);
    return p;
}

// -log sigma - y = -log s - (1 + 1/xi) log1p(xi z) as a pair: from the
// second form for xi near -1, where the first's terms cancel (at xi = -1
// exactly to -log s).
inline s::D minus_log_sigma_minus_y(const EvPoint& p, double xi, double sc) noexcept {
    const s::D y = pair_of(p.y);
    if (y.hi == kInf) {
        return {-kInf, 0.0};
    }
    if (xi > -1.5 && xi < -0.5) {
        const s::D c = s::dd_div(s::two_sum(xi, 1.0), xi);  // 1 + 1/xi
        const s::D l = pair_of(p.l);
        return s::dd_sub(s::dd_neg(s::log_dd(sc)), s::dd_mul(c, l));
    }
    return s::dd_sub(s::dd_neg(y), s::log_scaled(p.sigma));
}

// The density's limit at the finite end of a negative shape: v^(-1/xi - 1)
// / s as v = 1 + w goes to 0, for both families.
inline double end_density(int kind, double xi, double sc, int* flags) noexcept {
    if (xi == -1.0) {
        const double v = kind == kPdf ? s::div(1.0, sc) : -s::dd_value(s::log_dd(sc));
        *flags = flags_of(v);
        return v;
    }
    const bool zero = xi > -1.0;
    if (kind == kPdf) {
        return zero ? 0.0 : kInf;
    }
    return zero ? -kInf : kInf;
}

// 1/sigma as m 2^k.
inline s::Scaled reciprocal_of(const s::Scaled& sigma) noexcept {
    return s::normalized(s::dd_div(s::D{1.0, 0.0}, sigma.m), -sigma.k);
}

// -log sigma = -log s - log1p(xi z) as a pair, with log1p(xi z) the
// point's own (relative to itself where sigma is near s, which log sigma
// taken whole would not be).
inline s::D minus_log_sigma(const EvPoint& p, double sc) noexcept {
    return s::dd_neg(s::dd_add(s::log_dd(sc), pair_of(p.l)));
}

// The GPD's hazard h = 1/sigma, or its log.
inline double hazard_of_sigma(int kind, const EvPoint& p, double sc) noexcept {
    if (kind == kHazard) {
        const s::Scaled r = reciprocal_of(p.sigma);
        return s::round_scaled(r.m, r.k);
    }
    return s::dd_value(minus_log_sigma(p, sc));
}

// The hazard's limit above the support, and at x = +inf: +inf beyond a
// negative shape's end (where the upper tail has none left), 1/s at xi = 0
// (the exponential tail's), 0 for a positive shape.
inline double hazard_above(int kind, double xi, double sc, int* flags) noexcept {
    if (xi < 0.0) {
        return kInf;
    }
    if (xi > 0.0) {
        return kKindInfo[kind].at_infinity;
    }
    const double v = kind == kHazard ? s::div(1.0, sc) : -s::dd_value(s::log_dd(sc));
    *flags = flags_of(v);
    return v;
}

inline double limit_of(int kind, int place) noexcept {
    return place == kBelow ? kKindInfo[kind].below : kKindInfo[kind].at_infinity;
}

// --- GEV ---

// log pdf = -log sigma - y - e^-y as a pair (-inf where e^-y is beyond
// binary64).
inline s::D gev_log_pdf(const EvPoint& p, double xi, double sc) noexcept {
    const s::D t = s::dd_neg(pair_of(p.y));
    if (t.hi > 2700.0 || t.hi == -kInf) {
        return {-kInf, 0.0};
    }
    s::D lp = minus_log_sigma_minus_y(p, xi, sc);
    if (t.hi > -745.0 * 2.0) {
        const s::Scaled e = s::exp_dd(t);
        const s::D u = pair_of(s::normalized(e.m, e.k));
        if (!finite(u.hi)) {
            return {-kInf, 0.0};
        }
        lp = s::dd_sub(lp, u);
    }
    return lp;
}

inline double gev_inside(int kind, const EvPoint& p, double xi, double sc) noexcept {
    if (is_density(kind)) {
        const s::D lp = gev_log_pdf(p, xi, sc);
        return kind == kPdf ? exp_rounded(lp) : s::dd_value(lp);
    }
    const s::D t = s::dd_neg(pair_of(p.y));
    if (is_hazard(kind)) {
        // f = u e^-u / sigma with u = e^-y: log q = -log sigma.
        return hazard_from_tails(kind, t, s::one_scaled(), reciprocal_of(p.sigma), minus_log_sigma(p, sc));
    }
    return from_tails(kind, t, s::one_scaled(), s::one_scaled(), [] { return s::dd_zero(); });
}

// The support's place of x, with the point where it lies on it.
inline EvPoint ev_place(double x, double xi, double loc, double sc) noexcept {
    if (x == kInf || x == -kInf) {
        EvPoint p{};
        p.place = x > 0.0 ? kAbove : kBelow;
        return p;
    }
    return ev_point(x, xi, loc, sc);
}

inline double gev_at(int kind, const EvPoint& p, double xi, double sc, int* flags) noexcept {
    *flags = 0;
    switch (p.place) {
        case kOnSupport: {
            const double v = gev_inside(kind, p, xi, sc);
            *flags = flags_of(v);
            return v;
        }
        case kAtEnd:
            if (xi < 0.0) {
                if (is_hazard(kind)) {
                    return kInf;
                }
                return is_density(kind) ? end_density(kind, xi, sc, flags) : kKindInfo[kind].at_infinity;
            }
            return kKindInfo[kind].below;
        default:
            if (p.place == kAbove && is_hazard(kind)) {
                return hazard_above(kind, xi, sc, flags);
            }
            return limit_of(kind, p.place);
    }
}

// --- GPD ---

// The tails with u = y itself (y positive): cdf_of, sf_of, log_cdf_of and
// log_sf_of of these are GPD's sf, cdf, log sf and log cdf.
inline s::Tails gpd_tails(const s::Scaled& y) noexcept {
    const s::Scaled u = s::normalized(y.m, y.k);
    const double ud = s::mul(u.m.hi, s::pow2(u.k < -1022.0 ? -1022.0 : (u.k > 1023.0 ? 1023.0 : u.k)));
    return {u, ud, s::dd_zero(), false};
}

inline double gpd_inside(int kind, const EvPoint& p, double xi, double sc) noexcept {
    if (p.z.m.hi == 0.0) {
        // x = loc: y = 0.
        switch (static_cast<Kind>(kind)) {
            case kPdf: return s::div(1.0, sc);
            case kLogPdf: return -s::dd_value(s::log_dd(sc));
            case kCdf:
            case kSf:
            case kLogCdf:
            case kLogSf: return kKindInfo[kind].below;
            case kHazard:
            case kLogHazard: return hazard_of_sigma(kind, p, sc);
            case kPpf:
            case kIsf:
            case kPpfFromLog:
            case kIsfFromLog: break;
        }
        return kNaN;
    }
    if (is_density(kind)) {
        const s::D lp = minus_log_sigma_minus_y(p, xi, sc);
        return kind == kPdf ? exp_rounded(lp) : s::dd_value(lp);
    }
    if (is_hazard(kind)) {
        return hazard_of_sigma(kind, p, sc);
    }
    const s::Tails t = gpd_tails(p.y);
    switch (static_cast<Kind>(kind)) {
        case kCdf: return s::sf_of(t);
        case kSf: return s::cdf_of(t);
        case kLogCdf: return s::log_sf_of(t, [] { return s::dd_zero(); });
        case kLogSf: return s::log_cdf_of(t);
        case kPdf:
        case kLogPdf:
        case kHazard:
        case kLogHazard:
        case kPpf:
        case kIsf:
        case kPpfFromLog:
        case kIsfFromLog: break;
    }
    return kNaN;
}

inline double gpd_at(int kind, const EvPoint& p, double xi, double sc, int* flags) noexcept {
    *flags = 0;
    switch (p.place) {
        case kOnSupport: {
            if (p.z.m.hi < 0.0) {
                return kKindInfo[kind].below;  // x < loc
            }
            const double v = gpd_inside(kind, p, xi, sc);
            if (!(p.z.m.hi == 0.0 && !is_density(kind) && !is_hazard(kind))) {
                *flags = flags_of(v);
            }
            return v;
        }
        case kAtEnd:
            if (xi > 0.0) {
                return kKindInfo[kind].below;  // the GEV's end, below loc
            }
            if (is_hazard(kind)) {
                return kInf;
            }
            return is_density(kind) ? end_density(kind, xi, sc, flags) : kKindInfo[kind].at_infinity;
        default:
            if (p.place == kAbove && is_hazard(kind)) {
                return hazard_above(kind, xi, sc, flags);
            }
            return limit_of(kind, p.place);
    }
}

// --- The quantiles ---

// The finite end loc - s/xi as (loc xi - s) / xi: loc xi exact as a pair,
// its difference from s a pair too (exact where they cancel, Sterbenz), so
// that the end keeps its digits where loc and s/xi cancel, where the
// quotient's own error (2^-106 of s/xi) was what was left of it.
inline s::Scaled ev_end_scaled(double xi, double loc, const s::Scaled& ss) noexcept {
    const s::Scaled n = scaled_sum(s::scaled_mul(signed_scaled(loc), signed_scaled(xi)), negated(ss));
    if (n.m.hi == 0.0) {
        return n;
    }
    const s::Scaled sx = scaled_any(xi < 0.0 ? -xi : xi);
    const s::Scaled e = s::normalized(s::dd_div(n.m.hi < 0.0 ? s::dd_neg(n.m) : n.m, sx.m.hi), n.k - sx.k);
    return (n.m.hi < 0.0) != (xi < 0.0) ? negated(e) : e;
}

// x = loc + s z, z = expm1(m) / xi with m = xi y (y signed, m 2^k): y (1 +
// m/2) below |m| = 2^-60, y expm1(m)/m below 2^-9, (s/xi) expm1(m) beyond,
// and near the end (m below -1/2) (loc - s/xi) + (s/xi) e^m.
inline double ev_from_y(const s::Scaled& y, double xi, double loc, double sc) noexcept {
    if (y.m.hi == 0.0) {
        return loc;
    }
    const s::Scaled ss = scaled_any(sc);
    const s::Scaled loc_s = signed_scaled(loc);
    if (xi == 0.0) {
        return rounded_sum(s::scaled_mul(ss, y), loc_s);
    }
    const s::Scaled m = s::scaled_mul(signed_scaled(xi), y);
    const double md = rounded(m);
    const double am = md < 0.0 ? -md : md;
    if (am < 0x1p-9) {
        s::D g;
        if (am < 0x1p-60) {
            g = s::fast_two_sum(1.0, s::mul(md, 0.5));
        } else {
            const s::D mp = s::scaled_to_dd(m);
            g = s::dd_div(s::expm1_small(mp), mp);
        }
        return rounded_sum(s::scaled_mul(s::scaled_mul(ss, y), s::normalized(g, 0.0)), loc_s);
    }
    // a = s / xi, signed.
    const s::Scaled sx = scaled_any(xi < 0.0 ? -xi : xi);
    s::Scaled a = s::normalized(s::dd_div(ss.m, sx.m.hi), ss.k - sx.k);
    if (xi < 0.0) {
        a = negated(a);
    }
    if (md > 2700.0) {
        return xi > 0.0 ? kInf : -kInf;
    }
    if (md > -0.5) {
        const s::Scaled e = s::exp_dd(s::scaled_to_dd(m));
        const s::Scaled em1 = e.k > 110.0 ? e : signed_scaled(s::dd_add(s::scaled_to_dd(e), -1.0));
        return rounded_sum(s::scaled_mul(a, em1), loc_s);
    }
    const s::Scaled end = ev_end_scaled(xi, loc, ss);
    if (md < -2700.0) {
        return rounded(end);
    }
    const s::Scaled e = s::exp_dd(s::scaled_to_dd(m));
    return rounded_sum(end, s::scaled_mul(a, s::normalized(e.m, e.k)));
}

// The finite end loc - s/xi, rounded once.
inline double ev_end(double xi, double loc, double sc) noexcept {
    return rounded(ev_end_scaled(xi, loc, scaled_any(sc)));
}

// The quantiles' first argument and ends: true with *v where it is NaN or
// an end (*lower: the support's lower end).
inline bool quantile_end(int kind, double p, bool* lower, double* v) noexcept {
    double e;
    if (!gumbel2_special(kind, p, 1.0, 1.0, &e)) {
        return false;
    }
    *lower = e == 0.0;
    *v = e;
    return true;
}

inline double gev_quantile(int kind, double p, double xi, double loc, double sc) noexcept {
    s::D y;
    if (w_beyond(kind, p)) {
        y = s::dd(-p);  // log w = log q there
    } else {
        y = s::dd_neg(s::log_scaled(w_of(kind, p)));
    }
    return ev_from_y(signed_scaled(y), xi, loc, sc);
}

// GPD's y = -log(1 - F) is the GEV's w of the other tail.
inline double gpd_quantile(int kind, double p, double xi, double loc, double sc) noexcept {
    return ev_from_y(w_of(other_tail(kind), p), xi, loc, sc);
}

// --- The functions ---

inline double gev(int kind, double x, double xi, double loc, double sc, int* flags) noexcept {
    *flags = 0;
    if (is_nan(x) || !ev_params_valid(xi, loc, sc)) {
        return kNaN;
    }
    if (!is_quantile(kind)) {
        return gev_at(kind, ev_place(x, xi, loc, sc), xi, sc, flags);
    }
    bool lower;
    double v;
    if (quantile_end(kind, x, &lower, &v)) {
        if (is_nan(v)) {
            return v;
        }
        if (lower ? xi > 0.0 : xi < 0.0) {
            v = ev_end(xi, loc, sc);
            *flags = flags_of(v);
            return v;
        }
        return lower ? -kInf : kInf;
    }
    v = gev_quantile(kind, x, xi, loc, sc);
    *flags = flags_of(v);
    return v;
}

inline double gpd(int kind, double x, double xi, double loc, double sc, int* flags) noexcept {
    *flags = 0;
    if (is_nan(x) || !ev_params_valid(xi, loc, sc)) {
        return kNaN;
    }
    if (!is_quantile(kind)) {
        return gpd_at(kind, ev_place(x, xi, loc, sc), xi, sc, flags);
    }
    bool lower;
    double v;
    if (quantile_end(kind, x, &lower, &v)) {
        if (is_nan(v)) {
            return v;
        }
        if (lower) {
            return loc;
        }
        if (xi < 0.0) {
            v = ev_end(xi, loc, sc);
            *flags = flags_of(v);
            return v;
        }
        return kInf;
    }
    v = gpd_quantile(kind, x, xi, loc, sc);
    *flags = flags_of(v);
    return v;
}

// --- The probability of an interval ---
//
// y_hi - y_lo = log1p(xi r) / xi = r h(xi r), r = (hi - lo) / sigma_lo,
// with 1 + xi r = sigma_hi / sigma_lo where xi r is near -1: so that a
// narrow interval keeps its digits.  GEV: log(F(hi) - F(lo)) as the
// Frechet's, from log u = -y at the ends; GPD: -y_lo + log(1 - e^-(y_hi -
// y_lo)).

inline s::Scaled ev_gap(double lo, double hi, double xi, const EvPoint& p_lo, const EvPoint& p_hi) noexcept {
    const s::Scaled gap = difference(hi, lo);
    const s::Scaled r = s::normalized(s::dd_div(gap.m, p_lo.sigma.m), gap.k - p_lo.sigma.k);
    if (xi == 0.0) {
        return r;
    }
    const s::Scaled w = s::scaled_mul(signed_scaled(xi), r);
    const double wd = rounded(w);
    s::Scaled v;
    const s::Scaled* near = nullptr;
    if (wd <= -0.5) {
        v = s::normalized(s::dd_div(p_hi.sigma.m, p_lo.sigma.m), p_hi.sigma.k - p_lo.sigma.k);
        near = &v;
    }
    return s::scaled_mul(r, log1p_ratio(w, wd, near).h);
}

// F(x) = 0 at x, and F(x) = 1 at x, from the place of x.
inline bool none_below(const EvPoint& p, bool gpd, double xi) noexcept {
    return p.place == kBelow || (p.place == kAtEnd && xi > 0.0) || (gpd && p.place == kOnSupport && !(p.z.m.hi > 0.0));
}
inline bool all_below(const EvPoint& p, double xi) noexcept {
    return p.place == kAbove || (p.place == kAtEnd && xi < 0.0);
}

// log(F(hi) - F(lo)), or (probability) F(hi) - F(lo).
template <bool kGpd>
inline double ev_interval(double lo, double hi, double xi, double loc, double sc, bool probability,
                          int* flags) noexcept {
    *flags = 0;
    if (is_nan(lo) || is_nan(hi) || !ev_params_valid(xi, loc, sc)) {
        return kNaN;
    }
    if (!(lo <= hi)) {
        return kNaN;
    }
    const double none = probability ? 0.0 : -kInf;
    if (lo == hi) {
        return none;
    }
    const EvPoint p_lo = ev_place(lo, xi, loc, sc);
    const EvPoint p_hi = ev_place(hi, xi, loc, sc);
    const auto at = [&](int kind, const EvPoint& p) {
        return kGpd ? gpd_at(kind, p, xi, sc, flags) : gev_at(kind, p, xi, sc, flags);
    };
    const bool lo_none = none_below(p_lo, kGpd, xi), hi_all = all_below(p_hi, xi);
    if (none_below(p_hi, kGpd, xi) || all_below(p_lo, xi)) {
        return none;
    }
    if (lo_none) {
        return hi_all ? (probability ? 1.0 : 0.0) : at(probability ? kCdf : kLogCdf, p_hi);
    }
    if (hi_all) {
        return at(probability ? kSf : kLogSf, p_lo);
    }
    const s::Scaled delta = ev_gap(lo, hi, xi, p_lo, p_hi);
    double v;
    if (kGpd) {
        const s::Scaled tail = log_upper_at(s::log_scaled(delta));
        v = interval_value(negated(p_lo.y), tail, probability);
    } else {
        const End e_lo = end_of(s::dd_neg(pair_of(p_lo.y)), s::one_scaled(), s::dd_zero());
        const End e_hi = end_of(s::dd_neg(pair_of(p_hi.y)), s::one_scaled(), s::dd_zero());
        v = interval_inside(1.0, e_lo.y, e_hi.y, e_hi.u, delta, probability);
    }
    *flags = flags_of(v);
    return v;
}

inline double gev_interval(double lo, double hi, double xi, double loc, double sc, bool probability,
                           int* flags) noexcept {
    return ev_interval<false>(lo, hi, xi, loc, sc, probability, flags);
}
inline double gpd_interval(double lo, double hi, double xi, double loc, double sc, bool probability,
                           int* flags) noexcept {
    return ev_interval<true>(lo, hi, xi, loc, sc, probability, flags);
}

}  // namespace dist
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_DIST_EXTREMES_H
