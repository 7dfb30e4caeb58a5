// The Frechet distribution with shape c, location loc and scale s,
//
//     F(x) = exp(-((x - loc) / s)^-c)   for x > loc,
//
// is the type-2 Gumbel distribution of z = (x - loc) / s with a = c and
// b = 1; its density is (c / d) |t| e^t with d = x - loc.  Its semantics
// are the distribution's: c and s positive and finite and loc finite, else
// NaN; any NaN argument, NaN; the limits at x <= loc and x = +inf.
//
// z is formed as (x - loc) / s, rounded once each (the subtraction exact
// for loc = 0), and the type-2 Gumbel functions take it over.  Where z is
// not a normal number, it is carried as m 2^e instead (and d too, should
// x - loc overflow), and |t| = z^-c from z^c = m^c 2^(e c): e c is split
// exactly into an integer and a fraction f (e has at most 12 bits, and c
// is cut into 41 bits and the rest), m^c = pow(m, c) and 2^f = exp2(f).
// There c |e| > 4200 means |t| beyond 2^+-4200, where every function has
// saturated but log sf and log pdf, which take log|t| = -c log z.
#ifndef VORN_SRC_FRECHET_FRECHET_H
#define VORN_SRC_FRECHET_FRECHET_H

#include <cstddef>
#include <cstdint>

#include "../array/blocks.h"
#include "../cdf/gumbel2_domain.h"
#include "../cdf/gumbel2_log.h"
#include "../cdf/gumbel2_tails.h"
#include "../fp/binary64.h"
#include "../fp/scaled.h"
#include "../pdf/gumbel2.h"
#include "../quantile/gumbel2.h"

namespace vorn {
namespace frechet {
// Internal linkage: every translation unit that includes this has its own
// copy, and no symbol of it reaches an archive or a shared object.
namespace {

namespace g = gumbel2;

// The functions and the quantiles, by one number each.
enum Kind : int { kPdf, kLogPdf, kCdf, kSf, kLogCdf, kLogSf, kPpf, kIsf, kPpfFromLog, kIsfFromLog };

constexpr g::Limits kLimits[] = {{0.0, 0.0}, {-g::kInfinity, -g::kInfinity}, {0.0, 1.0},
                                 {1.0, 0.0}, {-g::kInfinity, 0.0},           {0.0, -g::kInfinity}};

inline bool finite_bits(std::uint64_t v) noexcept {
    return fp::exponent_field(v) != 0x7ff;
}

inline bool parameters_valid(double c, double loc, double s) noexcept {
    return g::parameters_valid(fp::bits_of(c), fp::bits_of(s)) && finite_bits(fp::bits_of(loc));
}

// Where x - loc may overflow: both at least 2^1022 in magnitude, of
// opposite signs.
inline bool difference_may_overflow(std::uint64_t x, std::uint64_t loc) noexcept {
    return ((x ^ loc) >> 63) != 0 && fp::exponent_field(x) >= 2045 && fp::exponent_field(loc) >= 2045;
}

// d = x - loc > 0 as m 2^e, x and loc finite: from the halves where the
// difference may overflow (halving is exact there).
inline fp::Scaled difference(double x, double loc) noexcept {
    if (!difference_may_overflow(fp::bits_of(x), fp::bits_of(loc))) {
        return fp::decompose(fp::pin(x - loc));
    }
    fp::Scaled half = fp::decompose(fp::pin(fp::pin(x * 0.5) - fp::pin(loc * 0.5)));
    half.e += 1.0;
    return half;
}

// Where d / s may not be a normal number, from their exponent fields: the
// quotient lies in (2^(k-1), 2^(k+1)), k their difference.
inline bool quotient_may_leave_range(std::uint64_t d, std::uint64_t s) noexcept {
    const int k = fp::exponent_field(d) - fp::exponent_field(s);
    return k <= -1021 || k >= 1023 || fp::exponent_field(d) == 0 || fp::exponent_field(s) == 0;
}

// |t| = z^-c for z = m 2^e; false where c |e| > 4200 (|t| beyond 2^+-4200).
inline bool exponent_of(fp::Scaled z, double c, fp::Scaled* t) noexcept {
    if (!(c * (z.e < 0.0 ? -z.e : z.e) <= 4200.0)) {
        return false;
    }
    const double c_hi = fp::from_bits(fp::bits_of(c) & ~UINT64_C(0xfff));
    const double c_lo = fp::pin(c - c_hi);
    const double p1 = fp::pin(z.e * c_hi);  // exact
    const double p2 = fp::pin(z.e * c_lo);  // exact
    const double k1 = fp::round_to_integer(p1);
    const double k2 = fp::round_to_integer(p2);
    const double f = fp::pin(fp::pin(p1 - k1) + fp::pin(p2 - k2));
    fp::Scaled power = fp::product(fp::decompose(fp::pow(z.m, c)), fp::decompose(fp::exp2(f)));
    power.e += k1 + k2;
    *t = fp::quotient({1.0, 0.0}, power);
    return true;
}

// log|t| = -c log z where |t| is beyond 2^-4200.
inline double log_exponent(fp::Scaled z, double c) noexcept {
    const double power = fp::pin(c * fp::log_of(z));
    return power < 0x1.fffffffffffffp1023 ? fp::negate(power) : g::huge_negative();
}

// |t| = z^-c for a z in binary64's normal range, through the type-2 Gumbel
// power; false where it is beyond level 2.
inline bool exponent_at(double z, double c, fp::Scaled* t) noexcept {
    const g::Located p = g::locate(z, c, 1.0);
    if (p.level == g::kFormula) {
        *t = fp::quotient({1.0, 0.0}, fp::decompose(p.u));
        return true;
    }
    if (p.level == g::kBeyond) {
        return false;
    }
    *t = g::exponent_of(p);
    return true;
}

// z = d / s as m 2^e.
inline fp::Scaled scaled_z(fp::Scaled d, double s) noexcept {
    const fp::Binary64 binary64;
    return fp::quotient_positive(d, fp::decompose(s));
}

// A function at a point whose z (and maybe d) is carried as m 2^e.  (A z
// in range after all goes to the type-2 Gumbel tails outside the scope of
// binary64 arithmetic, in which the formula's pow must not run: an x87
// math library computes in extended precision.)
template <int kFunction>
__attribute__((__noinline__)) double scaled_point(fp::Scaled d, double c, double s) noexcept {
    const fp::Scaled z = scaled_z(d, s);
    const bool z_normal = z.e >= -1022.0 && z.e <= 1023.0;  // after all
    if (z_normal && kFunction != kPdf && kFunction != kLogPdf) {
        const fp::value zv = fp::value_of(fp::scale(z.m, z.e));
        const fp::value cv = fp::value_of(c);
        const fp::value one = fp::value_of(1.0);
        switch (kFunction) {
            case kCdf: return g::Cdf::point(zv, cv, one);
            case kSf: return g::Sf::point(zv, cv, one);
            case kLogCdf: return g::evaluate_log<g::LogLower>(zv, cv, one);
            default: return g::evaluate_log<g::LogUpper>(zv, cv, one);
        }
    }
    const fp::Binary64 binary64;
    fp::Scaled t;
    if (z_normal ? exponent_at(fp::scale(z.m, z.e), c, &t) : exponent_of(z, c, &t)) {
        switch (kFunction) {
            case kPdf: return g::density_scaled(d, c, t);
            case kLogPdf: return g::log_density_scaled(d, c, t);
            case kCdf: return g::lower_scaled(t);
            case kSf: return g::upper_scaled(t);
            case kLogCdf: return fp::scale(-t.m, t.e);
            default: return g::log_upper_scaled(t);
        }
    }
    const bool large = z.e > 0.0;  // |t| tiny
    switch (kFunction) {
        case kPdf: return g::tiny_positive();
        case kLogPdf:
            return large ? fp::pin(fp::pin(fp::log(c) - fp::log_of(d)) + log_exponent(z, c)) : g::huge_negative();
        case kCdf: return large ? g::nearly_one() : g::tiny_positive();
        case kSf: return large ? g::tiny_positive() : g::nearly_one();
        case kLogCdf: return large ? g::tiny_negative() : g::huge_negative();
        default: return large ? log_exponent(z, c) : g::tiny_negative();
    }
}

// One point of a function.
template <int kFunction>
inline double point(fp::value xv, fp::value cv, fp::value locv, fp::value sv) noexcept {
    const double x = fp::double_of(xv);
    const double c = fp::double_of(cv);
    const double loc = fp::double_of(locv);
    const double s = fp::double_of(sv);
    if (fp::is_nan_bits(fp::bits_of(xv)) || !parameters_valid(c, loc, s)) {
        return g::kNaN;
    }
    const std::uint64_t xb = fp::bits_of(xv);
    if (!finite_bits(xb)) {
        return (xb >> 63) != 0 ? kLimits[kFunction].below : kLimits[kFunction].at_infinity;
    }
    if (!(x > loc)) {
        return kLimits[kFunction].below;
    }
    if (difference_may_overflow(xb, fp::bits_of(locv))) {
        return scaled_point<kFunction>(difference(x, loc), c, s);
    }
    const double d = fp::pin(x - loc);
    if (quotient_may_leave_range(fp::bits_of(d), fp::bits_of(sv))) {
        return scaled_point<kFunction>(fp::decompose(d), c, s);
    }
    const double z = fp::pin(d / s);
    const fp::value zv = fp::value_of(z);
    const fp::value one = fp::value_of(1.0);
    switch (kFunction) {
        case kPdf:
        case kLogPdf: {
            using D = g::Density<kFunction == kLogPdf>;
            double v;
            return D::first_inside(zv, d, cv, one, &v) ? v : D::second(v, d, c);
        }
        case kCdf: return g::Cdf::point(zv, cv, one);
        case kSf: return g::Sf::point(zv, cv, one);
        case kLogCdf: return g::evaluate_log<g::LogLower>(zv, cv, one);
        default: return g::evaluate_log<g::LogUpper>(zv, cv, one);
    }
}

// The quantiles: x = loc + s (b / w)^(1/c) with b = 1, (b / w)^(1/c) rounded
// only once it is multiplied by s.
template <int kGiven>
inline double quantile(fp::value pv, fp::value cv, fp::value locv, fp::value sv) noexcept {
    const double c = fp::double_of(cv);
    const double loc = fp::double_of(locv);
    const double s = fp::double_of(sv);
    if (fp::is_nan_bits(fp::bits_of(pv)) || !parameters_valid(c, loc, s)) {
        return g::kNaN;
    }
    const fp::Binary64 binary64;
    g::W w;
    double x;
    if (!g::w_of<kGiven>(fp::double_of(pv), &w, &x)) {
        return x == 0.0 ? loc : x;
    }
    const fp::Scaled r = fp::product(g::quantile_unrounded(w, c, {1.0, 0.0}), fp::decompose(s));
    const double d = fp::scale(r.m, r.e);
    return loc == 0.0 ? d : fp::pin(loc + d);
}

template <int kKind>
inline double evaluate(fp::value x, fp::value c, fp::value loc, fp::value s) noexcept {
    if constexpr (kKind <= kLogSf) {
        return point<kKind>(x, c, loc, s);
    } else {
        return quantile<kKind - kPpf>(x, c, loc, s);
    }
}

// A block of quantiles in the passes of the type-2 Gumbel quantiles' blocks,
// each point through quantile()'s steps in its order.
template <int kGiven>
void quantile_block(std::ptrdiff_t count, const array::Arrays4& arrays) noexcept {
    g::W w[array::kBlock];
    g::Split split[array::kBlock];
    std::ptrdiff_t index[array::kBlock];
    std::ptrdiff_t m = 0;
    const auto in = [&arrays](int k, std::ptrdiff_t i) { return fp::load(arrays.in[k] + i * arrays.step[k]); };
    char* const out = arrays.out;
    const std::ptrdiff_t out_step = arrays.out_step;
    const fp::Binary64 binary64;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const fp::value pv = in(0, i);
        const double loc = fp::double_of(in(2, i));
        double x = g::kNaN;
        if (!fp::is_nan_bits(fp::bits_of(pv)) &&
            parameters_valid(fp::double_of(in(1, i)), loc, fp::double_of(in(3, i)))) {
            if (g::w_of<kGiven>(fp::double_of(pv), &w[m], &x)) {
                index[m++] = i;
                continue;
            }
            x = x == 0.0 ? loc : x;
        }
        fp::store(out + i * out_step, x);
    }
    for (std::ptrdiff_t j = 0; j < m; ++j) {
        split[j] = g::split_of(g::log2_of(w[j], {1.0, 0.0}), fp::double_of(in(1, index[j])));
    }
    for (std::ptrdiff_t j = 0; j < m; ++j) {
        const std::ptrdiff_t i = index[j];
        const double loc = fp::double_of(in(2, i));
        const fp::Scaled r = fp::product(g::power_of_split(split[j]), fp::decompose(fp::double_of(in(3, i))));
        const double d = fp::scale(r.m, r.e);
        fp::store(out + i * out_step, loc == 0.0 ? d : fp::pin(loc + d));
    }
}

// The type-2 Gumbel block that point() hands a tail over to, z = (x - loc)
// / s in range.
template <int kFunction>
inline void gumbel2_block(std::ptrdiff_t count, const char* z, const char* c, char* out) noexcept {
    static const double one = 1.0;
    const char* const b = reinterpret_cast<const char*>(&one);
    constexpr std::ptrdiff_t kStep = sizeof(double);
    switch (kFunction) {
        case kCdf: g::Cdf::block(count, z, kStep, c, kStep, b, 0, out, kStep); break;
        case kSf: g::Sf::block(count, z, kStep, c, kStep, b, 0, out, kStep); break;
        default: g::evaluate_log_block<g::LogUpper>(count, z, kStep, c, kStep, b, 0, out, kStep);
    }
}

// A block of tails in passes: z for the points where point() forms it in
// range, every other point on its own; the type-2 Gumbel block over those
// z; their results put in place.
template <int kFunction>
void tail_block(std::ptrdiff_t count, const array::Arrays4& arrays) noexcept {
    double z[array::kBlock];
    double c[array::kBlock];
    double v[array::kBlock];
    std::ptrdiff_t index[array::kBlock];
    std::ptrdiff_t m = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const fp::value xv = fp::load(arrays.in[0] + i * arrays.step[0]);
        const fp::value cv = fp::load(arrays.in[1] + i * arrays.step[1]);
        const fp::value locv = fp::load(arrays.in[2] + i * arrays.step[2]);
        const fp::value sv = fp::load(arrays.in[3] + i * arrays.step[3]);
        const double x = fp::double_of(xv);
        const double loc = fp::double_of(locv);
        const double s = fp::double_of(sv);
        const std::uint64_t xb = fp::bits_of(xv);
        if (!fp::is_nan_bits(xb) && parameters_valid(fp::double_of(cv), loc, s) && finite_bits(xb) && x > loc &&
            !difference_may_overflow(xb, fp::bits_of(locv))) {
            const double d = fp::pin(x - loc);
            if (!quotient_may_leave_range(fp::bits_of(d), fp::bits_of(sv))) {
                z[m] = fp::pin(d / s);
                c[m] = fp::double_of(cv);
                index[m++] = i;
                continue;
            }
        }
        fp::store(arrays.out + i * arrays.out_step, point<kFunction>(xv, cv, locv, sv));
    }
    gumbel2_block<kFunction>(m, reinterpret_cast<const char*>(z), reinterpret_cast<const char*>(c),
                             reinterpret_cast<char*>(v));
    for (std::ptrdiff_t j = 0; j < m; ++j) {
        fp::store(arrays.out + index[j] * arrays.out_step, v[j]);
    }
}

template <int kKind>
void block(std::ptrdiff_t count, const array::Arrays4& arrays) noexcept {
    if constexpr (kKind >= kPpf) {
        quantile_block<kKind - kPpf>(count, arrays);
    } else if constexpr (kKind >= kCdf && kKind != kLogCdf) {
        tail_block<kKind>(count, arrays);  // (log cdf's scalar way measured faster)
    } else {
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            fp::store(
                arrays.out + i * arrays.out_step,
                point<kKind>(fp::load(arrays.in[0] + i * arrays.step[0]), fp::load(arrays.in[1] + i * arrays.step[1]),
                             fp::load(arrays.in[2] + i * arrays.step[2]), fp::load(arrays.in[3] + i * arrays.step[3])));
        }
    }
}

}  // namespace
}  // namespace frechet
}  // namespace vorn

#endif  // VORN_SRC_FRECHET_FRECHET_H
