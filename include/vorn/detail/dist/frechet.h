// The distribution's functions one point at a time: their semantics (NaN,
// invalid parameters, the limits off the support and the quantiles' ends),
// the kernels of lanes.inc on the scalar unit for the points they take,
// and careful ways for the rest (subnormal parameters, shapes beyond 2^900,
// a Frechet z outside [2^-960, 2^1000], x - loc beyond binary64, sums out of
// range).  A vector unit's lanes that the kernels cannot take come here
// too, so that every point has the bits of its scalar function.  They
// compute in round to nearest with every trap masked (include/vorn/detail/arith/env.h sets
// that up) and return the flags their result raises.
#ifndef VORN_DETAIL_DIST_FRECHET_H
#define VORN_DETAIL_DIST_FRECHET_H

#include <cstdint>
#include <cstring>

#include "../formula/binary64.h"
#include "scalar_unit.h"
#include "table.h"

VORN_HEADER_PUSH

namespace vorn {
inline namespace VORN_ABI {
namespace dist {

namespace s = simd::scalar;

// The flags of a computed result: inexact, underflow below 2^-1022 (zero
// included), overflow at an infinity.
inline int flags_of(double v) noexcept {
    const double m = v < 0.0 ? -v : v;
    return fp::kInexact | (m < 0x1p-1022 ? fp::kUnderflow : 0) | (m == kInf ? fp::kOverflow : 0);
}

inline bool is_nan(double v) noexcept {
    return v != v;
}
inline bool positive_finite(double v) noexcept {
    return v > 0.0 && v < kInf;
}
inline bool finite(double v) noexcept {
    return v < kInf && v > -kInf;
}

// A positive finite double as m 2^k, subnormals included (scaled to the
// normals first, exactly).
inline s::Scaled scaled_any(double v) noexcept {
    if (v >= 0x1p-1022) {
        return s::scaled_of(v);
    }
    return s::normalized(s::D{v * 0x1p54, 0.0}, -54.0);
}

inline s::Scaled scaled_any(s::D v) noexcept {
    if (v.hi >= 0x1p-1022) {
        return s::normalized(v, 0.0);
    }
    return s::normalized(s::D{v.hi * 0x1p54, v.lo * 0x1p54}, -54.0);
}

// a / d as m 2^k, both positive (d a pair), subnormals included.
inline s::Scaled quotient_any(double a, s::D d) noexcept {
    const s::Scaled sa = scaled_any(a);
    const s::Scaled sd = scaled_any(d);
    return s::normalized(s::dd_div(sa.m, sd.m), sa.k - sd.k);
}

// -c l as a pair for any c up to the largest double: the factors scaled
// apart by 2^-200 and 2^200 where c is beyond 2^900 (Dekker's splitting
// needs it below 2^996); an infinity where the product is beyond binary64.
inline s::D minus_shape_times(s::D l, double c) noexcept {
    if (c <= 0x1p900) {
        return s::dd_neg(s::dd_mul(l, c));
    }
    const s::D p = s::two_prod(c * 0x1p-200, l.hi * 0x1p200);
    if (!finite(p.hi)) {
        return {-p.hi, 0.0};
    }
    return s::dd_neg(s::fast_two_sum(p.hi, p.lo + c * l.lo));
}

// The functions that need q = a/x (or c/(x - loc), 1/sigma): the density
// is q u e^-u, the hazard q u / (e^u - 1).
inline bool uses_q(int kind) noexcept {
    return is_density(kind) || is_hazard(kind);
}

// log h = log q - R(u) where u is below 2^-968, beyond the pairs' range:
// R = u/2 (its next term is below 2^-1000 of it), summed once with log q.
inline double log_hazard_tiny(const s::Scaled& u, s::D log_q) noexcept;

// The hazard or its log from the exponent t (u = factor e^t), q and log q.
inline double hazard_from_tails(int kind, s::D t, const s::Scaled& factor, const s::Scaled& q, s::D log_q) noexcept {
    if (!finite(t.hi)) {
        const bool none = t.hi < 0.0;  // u = 0: h = q; u = +inf: h = 0
        if (kind == kHazard) {
            return none ? s::round_scaled(q.m, q.k) : 0.0;
        }
        return none ? s::dd_value(log_q) : -kInf;
    }
    const s::Tails tails = s::tails_from_exponent(t, factor);
    if (kind == kHazard) {
        return s::hazard_of(tails, log_q);
    }
    return tails.u.k < -968.0 ? log_hazard_tiny(tails.u, log_q) : s::log_hazard_of(tails, log_q);
}

// The tails, the density and the hazard at a point of the support, from
// the exponent t (u = factor e^t), q = a/x (or c/(x - loc)) and log b.
template <class LogB>
inline double from_tails(int kind, s::D t, const s::Scaled& factor, const s::Scaled& q, LogB log_b) noexcept {
    if (!finite(t.hi)) {
        // t beyond binary64 (a shape beyond 2^900): u is 0 or +inf, and log
        // pdf beyond -2^1024.
        const bool none = t.hi < 0.0;  // u = 0
        switch (static_cast<Kind>(kind)) {
            case kPdf: return 0.0;
            case kLogPdf: return -kInf;
            case kCdf: return none ? 1.0 : 0.0;
            case kSf: return none ? 0.0 : 1.0;
            case kLogCdf: return none ? -0.0 : -kInf;
            case kLogSf: return none ? -kInf : -0.0;
            case kHazard:
            case kLogHazard: return hazard_from_tails(kind, t, factor, q, s::log_scaled(q));
            case kPpf:
            case kIsf:
            case kPpfFromLog:
            case kIsfFromLog: break;
        }
        return kNaN;
    }
    const s::Tails tails = s::tails_from_exponent(t, factor);
    switch (static_cast<Kind>(kind)) {
        case kPdf: return s::pdf_of(tails, q);
        case kLogPdf: return s::log_pdf_of(tails, q, log_b);
        case kCdf: return s::cdf_of(tails);
        case kSf: return s::sf_of(tails);
        case kLogCdf: return s::log_cdf_of(tails);
        case kLogSf: return s::log_sf_of(tails, log_b);
        case kHazard:
        case kLogHazard: return hazard_from_tails(kind, t, factor, q, s::log_scaled(q));
        case kPpf:
        case kIsf:
        case kPpfFromLog:
        case kIsfFromLog: break;
    }
    return kNaN;
}

// --- The type-2 Gumbel distribution ---

inline double gumbel2_inside(int kind, double x, double a, double b) noexcept {
    const s::D l = s::log_dd(x);
    const s::D t = minus_shape_times(l, a);
    const s::Scaled q = uses_q(kind) ? quotient_any(a, s::dd(x)) : s::one_scaled();
    return from_tails(kind, t, scaled_any(b), q, [b] { return s::log_dd(b); });
}

// The value, or false where the point is not a computed one (then v is
// its limit or NaN, with no flags).
inline bool gumbel2_special(int kind, double x, double a, double b, double* v) noexcept {
    if (is_nan(x) || !positive_finite(a) || !positive_finite(b)) {
        *v = kNaN;
        return true;
    }
    if (!is_quantile(kind)) {
        if (!(x > 0.0) || x == kInf) {
            *v = x == kInf ? kKindInfo[kind].at_infinity : kKindInfo[kind].below;
            return true;
        }
        return false;
    }
    // The quantiles' first argument: p or q in [0, 1], log p in [-inf, 0].
    const bool logs = from_log(kind);
    const bool lower = is_lower(kind);
    if (logs ? !(x <= 0.0) : !(x >= 0.0 && x <= 1.0)) {
        *v = kNaN;
        return true;
    }
    const bool zero_end = logs ? x == -kInf : x == 0.0;  // p = 0 (log p = -inf)
    const bool one_end = logs ? x == 0.0 : x == 1.0;
    if (zero_end || one_end) {
        *v = (zero_end == lower) ? 0.0 : kInf;
        return true;
    }
    return false;
}

inline s::Scaled w_of(int kind, double v) noexcept {
    switch (static_cast<Kind>(kind)) {
        case kPpf: return s::w_ppf(v);
        case kIsf: return s::w_isf(v);
        case kPpfFromLog: return s::w_ppf_from_log(v);
        case kIsfFromLog: return s::w_isf_from_log(v);
        case kPdf:
        case kLogPdf:
        case kCdf:
        case kSf:
        case kLogCdf:
        case kLogSf:
        case kHazard:
        case kLogHazard: break;
    }
    return s::Scaled{s::D{kNaN, 0.0}, 0.0};
}

// log w beyond e^-2700 of isf_from_log: lq itself, plus q/2 = 0 there.
inline bool w_beyond(int kind, double v) noexcept {
    return kind == kIsfFromLog && v < -2700.0;
}

// The kernels' quantiles take shapes in [2^-900, 2^900].
inline bool shape_inside(double a) noexcept {
    return a >= 0x1p-900 && a <= 0x1p900;
}

// E = -l / a as a pair for a shape of any size, held at -+2700 where it is
// beyond (e^E is 0 or +inf there): outside [2^-900, 2^900], l and a both
// scaled by 2^-+512 first, so that the quotient's products stay in range
// (l's low bits lost to the scaling where l is below 2^-500 leave e^E = 1
// as it is).
inline s::D minus_over_shape(s::D l, double a) noexcept {
    if ((l.hi < 0.0 ? -l.hi : l.hi) > a * 2700.0) {
        return {l.hi > 0.0 ? -2700.0 : 2700.0, 0.0};
    }
    const double k = shape_inside(a) ? 1.0 : (a > 1.0 ? 0x1p-512 : 0x1p512);
    return s::dd_neg(s::dd_div(s::D{l.hi * k, l.lo * k}, a * k));
}

inline double gumbel2_quantile(int kind, double p, double a, double b) noexcept {
    const s::Scaled sb = scaled_any(b);
    s::D l;
    if (!w_beyond(kind, p)) {
        const s::Scaled w = w_of(kind, p);
        if (shape_inside(a)) {
            return s::gumbel2_quantile_of(w, a, sb);
        }
        l = s::log_scaled(s::normalized(s::dd_div(w.m, sb.m), w.k - sb.k));
    } else {
        l = s::dd_sub(s::dd(p), s::log_dd(b));  // log w = lq there
    }
    // x = e^(-log(w / b) / a).
    const s::Scaled x = s::exp_dd(minus_over_shape(l, a));
    return s::round_scaled(x.m, x.k);
}

inline double gumbel2(int kind, double x, double a, double b, int* flags) noexcept {
    double v;
    if (gumbel2_special(kind, x, a, b, &v)) {
        *flags = 0;
        return v;
    }
    v = is_quantile(kind) ? gumbel2_quantile(kind, x, a, b) : gumbel2_inside(kind, x, a, b);
    *flags = flags_of(v);
    return v;
}

// --- The Frechet distribution ---

inline bool frechet_params_valid(double c, double loc, double sc) noexcept {
    return positive_finite(c) && positive_finite(sc) && finite(loc);
}

// log z = log(x - loc) - log s where z is outside [2^-960, 2^1000] or x - loc beyond
// binary64 (then halved, exactly, and log 2 added back): no cancellation
// there, |log z| > 665; and d = x - loc as m 2^k.
inline s::D frechet_log_z_apart(double x, double loc, double sc, s::Scaled* d) noexcept {
    const bool halve = !(s::sub(x, loc) < kInf);
    const s::D dd = halve ? s::two_sum(x * 0.5, -(loc * 0.5)) : s::two_sum(x, -loc);
    *d = scaled_any(dd);
    if (halve) {
        d->k += 1.0;
    }
    return s::dd_sub(s::log_scaled(*d), s::log_dd(sc));
}

// -c log z for z = d / s, with d = x - loc as a pair and s scaled by the
// power of two that takes s to [1, 2) (dh + dl and ss), z their quotient.
// Within 2^-9 of z = 1, log z = log1p(r), r = (d - s) / s with d - s exact
// (dh and ss lie within a factor of two of each other), so that c log z
// keeps its digits for any c, where the quotient's own error (near 2^-106
// of z) would be multiplied by c.  Where d - s is below 2^-800, log z is r
// to within 2^-800 of itself, formed at 2^200 times its size.
inline s::D frechet_exponent(s::D z, double dh, double dl, double ss, double c) noexcept {
    if (!(z.hi > 1.0 - 0x1p-9 && z.hi < 1.0 + 0x1p-9)) {
        return minus_shape_times(s::log_dd(z), c);
    }
    const s::D t = s::two_sum(dh - ss, dl);
    if (t.hi != 0.0 && t.hi > -0x1p-800 && t.hi < 0x1p-800) {
        const s::D r = s::dd_div(s::D{t.hi * 0x1p200, t.lo * 0x1p200}, ss);
        return s::dd_neg(s::dd_mul(r, c * 0x1p-200));
    }
    return minus_shape_times(s::log1p_small(s::dd_div(t, ss)), c);
}

// -c log z at x > loc, and d = x - loc as m 2^k where q is needed: z as a
// pair where it lies within [2^-960, 2^1000] (as the kernels take it; an s
// that is subnormal or beyond 2^1023 only within 2^-9 of z = 1, d and s
// first scaled by 2^54 or 2^-54), else log(x - loc) - log s.
inline s::D frechet_exponent_at(double x, double c, double loc, double sc, bool need_d, s::Scaled* d) noexcept {
    const s::D dd = s::two_sum(x, -loc);
    const bool apart = sc < 0x1p-1022 || sc >= 0x1p1023;
    if (finite(dd.hi) && (sc >= 0x1p-1022 || (dd.hi < 0x1p-900 && dd.hi > -0x1p-900))) {
        const double pre = sc < 0x1p-1022 ? 0x1p54 : (sc >= 0x1p1023 ? 0x1p-54 : 1.0);
        const double scale = s::power_down(sc * pre);
        const double dh = dd.hi * pre * scale, dl = dd.lo * pre * scale, ss = sc * pre * scale;
        const s::D z = s::dd_div(s::D{dh, dl}, ss);
        const bool near = z.hi > 1.0 - 0x1p-9 && z.hi < 1.0 + 0x1p-9;
        if ((!apart || near) && z.hi > 0x1p-960 && z.hi < 0x1p1000) {
            *d = need_d ? scaled_any(dd) : s::one_scaled();
            return frechet_exponent(z, dh, dl, ss, c);
        }
    }
    return minus_shape_times(frechet_log_z_apart(x, loc, sc, d), c);
}

inline double frechet_inside(int kind, double x, double c, double loc, double sc) noexcept {
    s::Scaled d;
    const s::D t = frechet_exponent_at(x, c, loc, sc, uses_q(kind), &d);
    s::Scaled q = s::one_scaled();
    if (uses_q(kind)) {
        const s::Scaled sc_ = scaled_any(c);
        q = s::normalized(s::dd_div(sc_.m, d.m), sc_.k - d.k);
    }
    return from_tails(kind, t, s::one_scaled(), q, [] { return s::dd_zero(); });
}

// The exponent of a nonzero finite double: |v| in [2^e, 2^(e+1)).
inline int exponent_int(double v) noexcept {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    const int field = static_cast<int>((u >> 52) & 0x7ff);
    if (field != 0) {
        return field - 1023;
    }
    return exponent_int(v * 0x1p54) - 54;
}

// A power of two's exponent as an int, held within +-4096: beyond, 2^k
// takes any double to 0 or an infinity as it does there (and the cast
// stays in the range of an int).
inline int exponent_shift(double k) noexcept {
    return k < -4096.0 ? -4096 : (k > 4096.0 ? 4096 : static_cast<int>(k));
}

// v 2^k exactly where the result is normal (steps of at most 2^1000).
inline double scale2(double v, int k) noexcept {
    while (k > 1000) {
        v *= 0x1p1000;
        k -= 1000;
    }
    while (k < -1000) {
        v *= 0x1p-1000;
        k += 1000;
    }
    return v * s::pow2(static_cast<double>(k));
}

// m1 2^k1 + m2 2^k2 as m 2^k, unrounded, with the terms scaled to the
// larger's exponent: what is rounded away in the smaller (below 2^-1074 of
// its scaled size) is far below the sum's last bit.
inline s::Scaled scaled_sum(const s::Scaled& a, const s::Scaled& b) noexcept {
    if (a.m.hi == 0.0) {
        return b;
    }
    if (b.m.hi == 0.0) {
        return a;
    }
    const double ea = a.k + exponent_int(a.m.hi), eb = b.k + exponent_int(b.m.hi);
    const double t = ea > eb ? ea : eb;
    const int sa = exponent_shift(a.k - t), sb = exponent_shift(b.k - t);
    const s::D sum =
        s::dd_add(s::D{scale2(a.m.hi, sa), scale2(a.m.lo, sa)}, s::D{scale2(b.m.hi, sb), scale2(b.m.lo, sb)});
    if (sum.hi == 0.0) {
        return {s::D{0.0, 0.0}, 0.0};
    }
    const int es = exponent_int(sum.hi);
    return {s::D{scale2(sum.hi, -es), scale2(sum.lo, -es)}, t + es};
}

// The sum rounded once.
inline double add_scaled(s::D m1, double k1, s::D m2, double k2) noexcept {
    const s::Scaled v = scaled_sum(s::Scaled{m1, k1}, s::Scaled{m2, k2});
    return v.m.hi == 0.0 ? 0.0 : s::round_scaled(v.m, v.k);
}

inline s::Scaled negated(s::Scaled v) noexcept {
    v.m = s::dd_neg(v.m);
    return v;
}

// m 2^k as a pair: an infinity beyond binary64, the rounded double below
// 2^-968 (where the pair's low part would leave the normals).
inline s::D pair_of(const s::Scaled& v) noexcept {
    if (v.m.hi == 0.0) {
        return s::dd_zero();
    }
    if (v.k > 1023.0) {
        return {v.m.hi > 0.0 ? kInf : -kInf, 0.0};
    }
    if (v.k < -968.0) {
        return {s::round_scaled(v.m, v.k), 0.0};
    }
    return s::scaled_to_dd(v);
}

// e^lp rounded once, lp a pair.
inline double exp_rounded(s::D lp) noexcept {
    if (!(lp.hi > -2700.0)) {
        return 0.0;
    }
    if (lp.hi > 2700.0) {
        return kInf;
    }
    const s::Scaled e = s::exp_dd(lp);
    return s::round_scaled(e.m, e.k);
}

inline double log_hazard_tiny(const s::Scaled& u, s::D log_q) noexcept {
    return add_scaled(log_q, 0.0, s::D{-0.5 * u.m.hi, -0.5 * u.m.lo}, u.k);
}

inline double frechet_quantile(int kind, double p, double c, double loc, double sc) noexcept {
    s::Scaled r;
    if (w_beyond(kind, p)) {
        // e^(-lq / c) s.
        r = s::scaled_mul(s::exp_dd(minus_over_shape(s::dd(p), c)), scaled_any(sc));
    } else {
        const s::Scaled w = w_of(kind, p);
        if (shape_inside(c)) {
            const s::Value fast = s::frechet_quantile_of(w, c, loc, sc);
            if (!fast.careful && sc >= 0x1p-1022) {
                return fast.v;
            }
        }
        // loc + s e^E out of the pairs' range, or c out of the kernel's:
        // e^E as in the kernel, then the sum scaled.
        r = s::scaled_mul(s::exp_dd(minus_over_shape(s::log_scaled(w), c)), scaled_any(sc));
    }
    return add_scaled(r.m, r.k, s::dd(loc), 0.0);
}

inline double frechet(int kind, double x, double c, double loc, double sc, int* flags) noexcept {
    *flags = 0;
    if (is_nan(x) || !frechet_params_valid(c, loc, sc)) {
        return kNaN;
    }
    double v;
    if (!is_quantile(kind)) {
        if (!(x > loc) || x == kInf) {
            return x == kInf ? kKindInfo[kind].at_infinity : kKindInfo[kind].below;
        }
        v = frechet_inside(kind, x, c, loc, sc);
    } else {
        // The ends as the type-2 Gumbel's, 0 moved to loc.
        if (gumbel2_special(kind, x, c, 1.0, &v)) {
            return v == 0.0 ? loc : v;
        }
        v = frechet_quantile(kind, x, c, loc, sc);
    }
    *flags = flags_of(v);
    return v;
}

// --- The probability of an interval ---
//
// log(F(hi) - F(lo)) = log F(hi) + log(1 - e^-w), w = u_lo - u_hi >= 0,
// with u = -log F at each end: two terms of one sign.  d = log(u_lo / u_hi)
// = a L, L = log((hi - loc) / (lo - loc)) = log1p(gap / base) from the gap
// hi - lo and the base lo - loc as pairs (exact where the ends are close),
// and log w = log u_hi + log(expm1(d)) up to d = ln 2, log u_lo +
// log(1 - e^-d) beyond: so log(1 - e^-w) is the log upper tail at u = w,
// which the tails' arithmetic gives from log w whatever its size.

// log(expm1(d)) for d in [2^-60, ln 2]: from the pair expm1(d), its
// reduction's own e^r - 1 below 0.0027.
inline s::D log_expm1(s::D d) noexcept {
    if (d.hi < 0.0027) {
        return s::log_dd(s::expm1_small(d));
    }
    const s::Scaled e = s::exp_dd(d);
    return s::log_dd(s::dd_add(s::scaled_to_dd(e), -1.0));
}

// log(1 - e^-v) as m 2^k for v = e^l, l as a pair: the log upper tail at u = v.
inline s::Scaled log_upper_at(s::D l) noexcept {
    const s::Tails t = s::tails_from_exponent(l, s::one_scaled());
    return s::log_sf_scaled(t, [] { return s::dd_zero(); });
}

// L = log((hi - loc) / (lo - loc)) = log(1 + r) as m 2^k, from the gap hi -
// lo and the base lo - loc as pairs, r = gap / base from their mantissas
// (so that neither the quotient nor its products leave the range): log r
// beyond r = 2^1000 (1/r is nothing beside it), r (1 - r/2) below 2^-60.
inline s::Scaled log_ratio(s::D gap, s::D base) noexcept {
    const s::Scaled g = scaled_any(gap);
    const s::Scaled b = scaled_any(base);
    const s::Scaled r = s::normalized(s::dd_div(g.m, b.m), g.k - b.k);
    if (r.k > 1000.0) {
        return s::normalized(s::log_scaled(r), 0.0);
    }
    if (r.k < -60.0) {
        const double rv = r.k < -1000.0 ? 0.0 : s::round_scaled(r.m, r.k);
        return s::normalized(s::dd_mul(r.m, 1.0 - 0.5 * rv), r.k);
    }
    const s::D rd = s::scaled_to_dd(r);
    return s::normalized(rd.hi < 0x1p-9 ? s::log1p_small(rd) : s::log_dd(s::dd_add(rd, 1.0)), 0.0);
}

// The interval's result from its log a + b as m 2^k: the log rounded once,
// or (probability) e to the power of the unrounded log rounded once, which
// keeps the digits that rounding the log first would lose where the log
// is large (12 ulp at log P = -46).
inline double interval_value(const s::Scaled& a, const s::Scaled& b, bool probability) noexcept {
    const s::Scaled v = scaled_sum(a, b);
    if (!probability) {
        return v.m.hi == 0.0 ? 0.0 : s::round_scaled(v.m, v.k);
    }
    return exp_rounded(pair_of(v));
}

// The interval's log probability (or the probability) from the ends' log
// u, u_hi as m 2^k, and L, lo < hi inside the support and hi finite.  With
// d = a L as m 2^k: log w is log u_lo + log(1 - e^-d) beyond d = ln 2, log
// u_hi + log(expm1(d)) from 2^-60 up, and log u_hi + log d + d/2 below.
inline double interval_inside(double shape, s::D y_lo, s::D y_hi, const s::Scaled& u_hi, const s::Scaled& L,
                              bool probability) noexcept {
    const s::Scaled ds = s::scaled_mul(scaled_any(shape), L);
    s::D log_w;
    if (ds.k > 1023.0 || !finite(y_lo.hi)) {
        log_w = y_lo;  // u_hi is nothing beside u_lo
    } else {
        const s::D d = ds.k < -968.0 ? s::dd_zero() : s::scaled_to_dd(ds);
        if (d.hi > 0.6931471805599453) {
            // log(1 - e^-d), the log upper tail at u = d.
            log_w = s::dd_add(y_lo, s::scaled_to_dd(log_upper_at(s::log_dd(d))));
        } else if (d.hi >= 0x1p-60) {
            log_w = s::dd_add(y_hi, log_expm1(d));
        } else {
            log_w = s::dd_add(y_hi, s::dd_add(s::log_scaled(ds), 0.5 * d.hi));
        }
    }
    if (!finite(log_w.hi)) {
        if (log_w.hi > 0.0) {
            return interval_value(negated(u_hi), s::Scaled{s::dd_zero(), 0.0}, probability);
        }
        return probability ? 0.0 : -kInf;
    }
    return interval_value(negated(u_hi), log_upper_at(log_w), probability);
}

// The cases every parameterisation shares, from where lo and hi lie
// against the support's start: true with the value in *v (and its flags)
// where the interval is not (lo, hi] inside the support with hi finite;
// at(kind, x, flags) is the family's function at x.
template <class At>
inline bool interval_outside(double lo, double hi, bool lo_below, bool hi_below, At at, bool probability, double* v,
                             int* flags) noexcept {
    *flags = 0;
    if (!(lo <= hi)) {
        *v = kNaN;
    } else if (lo == hi || hi_below) {
        *v = probability ? 0.0 : -kInf;
    } else if (lo_below) {
        *v = at(probability ? kCdf : kLogCdf, hi, flags);  // the lower tail at hi, +inf included
    } else if (hi == kInf) {
        *v = at(probability ? kSf : kLogSf, lo, flags);
    } else {
        return false;
    }
    return true;
}

// log u at an end, and u as m 2^k.
struct End {
    s::D y;
    s::Scaled u;
};

inline End end_of(s::D t, const s::Scaled& factor, s::D log_b) noexcept {
    if (!finite(t.hi)) {
        return {t, {s::D{1.0, 0.0}, t.hi > 0.0 ? 1e300 : -1e300}};
    }
    const s::Tails tails = s::tails_from_exponent(t, factor);
    return {s::dd_add(log_b, t), tails.u};
}

// log(F(hi) - F(lo)), or (probability) F(hi) - F(lo).
inline double gumbel2_interval(double lo, double hi, double a, double b, bool probability, int* flags) noexcept {
    *flags = 0;
    if (is_nan(lo) || is_nan(hi) || !positive_finite(a) || !positive_finite(b)) {
        return kNaN;
    }
    double v;
    const auto at = [a, b](int kind, double x, int* f) { return gumbel2(kind, x, a, b, f); };
    if (interval_outside(lo, hi, !(lo > 0.0), !(hi > 0.0), at, probability, &v, flags)) {
        return v;
    }
    const s::D lb = s::log_dd(b);
    const s::Scaled sb = scaled_any(b);
    const End e_lo = end_of(minus_shape_times(s::log_dd(lo), a), sb, lb);
    const End e_hi = end_of(minus_shape_times(s::log_dd(hi), a), sb, lb);
    const s::Scaled L = log_ratio(s::two_sum(hi, -lo), s::dd(lo));
    v = interval_inside(a, e_lo.y, e_hi.y, e_hi.u, L, probability);
    *flags = flags_of(v);
    return v;
}

inline double frechet_interval(double lo, double hi, double c, double loc, double sc, bool probability,
                               int* flags) noexcept {
    *flags = 0;
    if (is_nan(lo) || is_nan(hi) || !frechet_params_valid(c, loc, sc)) {
        return kNaN;
    }
    double v;
    const auto at = [c, loc, sc](int kind, double x, int* f) { return frechet(kind, x, c, loc, sc, f); };
    if (interval_outside(lo, hi, !(lo > loc), !(hi > loc), at, probability, &v, flags)) {
        return v;
    }
    s::Scaled d;
    const End e_lo = end_of(frechet_exponent_at(lo, c, loc, sc, false, &d), s::one_scaled(), s::dd_zero());
    const End e_hi = end_of(frechet_exponent_at(hi, c, loc, sc, false, &d), s::one_scaled(), s::dd_zero());
    // The gap and the base halved where either difference may overflow:
    // their ratio stays.
    const bool halve = !(s::sub(hi, lo) < kInf) || !(s::sub(lo, loc) < kInf);
    const double h = halve ? 0.5 : 1.0;
    const s::Scaled L = log_ratio(s::two_sum(hi * h, -(lo * h)), s::two_sum(lo * h, -(loc * h)));
    v = interval_inside(c, e_lo.y, e_hi.y, e_hi.u, L, probability);
    *flags = flags_of(v);
    return v;
}

}  // namespace dist
}  // namespace VORN_ABI
}  // namespace vorn
VORN_HEADER_POP

#endif  // VORN_DETAIL_DIST_FRECHET_H
