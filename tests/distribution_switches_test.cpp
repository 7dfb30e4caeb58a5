// The distribution's functions of <vorn/gumbel2.hpp> across the switches
// between their ways: at consecutive doubles on both sides of each point
// where a kernel changes its way (u = b x^-a at 2^-60, 0.0027, 6.6, 40,
// 665, 735, 746, 1096 and where e^-u leaves the normals, u below 2^-968
// and 2^-1009, x and b crossing into the subnormals, the Frechet z at the
// ends of the kernels' range, the quantiles' ways of w), each value
// monotone where the function is, and, where long double is wider than
// double, within an ulp of the exact value: of a long double reference
// from the C library, whose own error is allowed for.  A way that is wrong
// on one side of its switch shows as a step or as a distance.

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "reference_data.h"
#include "support.h"

namespace {

namespace f = vorn::frechet;
namespace g = vorn::gumbel2;
using vorn_test::show;

using Wide = long double;

// glibc's long double functions, within an ulp or so of a 64-bit or
// 113-bit significand: references with 11 bits or more to spare.
#if defined(__GLIBC__) && LDBL_MANT_DIG >= 64
constexpr bool kWideReference = true;
#else
constexpr bool kWideReference = false;
#endif

// The reference's relative error, 2^-60 per unit of the scan's condition.
constexpr Wide kWideEps = 0x1p-60L;

double next_by(double v, int k) {
    for (; k > 0; --k) {
        v = std::nextafter(v, HUGE_VAL);
    }
    for (; k < 0; ++k) {
        v = std::nextafter(v, -HUGE_VAL);
    }
    return v;
}

// A function of the scanned argument, its long double reference with a
// bound on the reference's absolute error, and its direction in that
// argument (+1 non-decreasing, -1 non-increasing, 0 neither).
struct Function {
    const char* name;
    std::function<double(double)> value;
    std::function<Wide(double, Wide*)> reference;
    int direction;
};

// The tails and the density of u = b x^-a (or c, z and s for the
// Frechet: u = z^-c, the density divided by s), given u as a long double,
// q = a / x, and an absolute error bound of each.
struct Tails {
    Wide u, q;
};

Wide tail_reference(int which, Tails t, Wide* err) {
    const Wide u = t.u;
    const Wide e = std::exp(-u);
    switch (which) {
        case 0: *err = e * kWideEps * (2 + u); return e;  // cdf
        case 1: {                                         // sf
            const Wide s = -std::expm1(-u);
            *err = s * kWideEps * (2 + u);
            return s;
        }
        case 2: *err = u * kWideEps; return -u;  // log cdf
        case 3: {                                // log sf
            const Wide l = u > 0.5L ? std::log1p(-e) : std::log(-std::expm1(-u));
            *err = std::fabs(l) * kWideEps * 2 + e * u * kWideEps;
            return l;
        }
        case 4: {  // pdf
            const Wide d = t.q * u * e;
            *err = d * kWideEps * (2 + u);
            return d;
        }
        default: {  // log pdf
            const Wide l = std::log(t.q * u) - u;
            *err = kWideEps * (2 + u + std::fabs(std::log(t.q * u)));
            return l;
        }
    }
}

const char* const kTailNames[] = {"cdf", "sf", "log_cdf", "log_sf", "pdf", "log_pdf"};
constexpr int kTailDirections[] = {+1, -1, +1, -1, 0, 0};

using Gumbel2 = double (*)(double, double, double);
constexpr Gumbel2 kGumbel2[] = {g::cdf, g::sf, g::log_cdf, g::log_sf, g::pdf, g::log_pdf};
using Frechet = double (*)(double, double, double, double);
constexpr Frechet kFrechet[] = {f::cdf, f::sf, f::log_cdf, f::log_sf, f::pdf, f::log_pdf};

// The six type-2 Gumbel functions of x, a and b fixed.
std::vector<Function> gumbel2_of_x(double a, double b) {
    std::vector<Function> out;
    for (int k = 0; k < 6; ++k) {
        out.push_back({kTailNames[k], [k, a, b](double x) { return kGumbel2[k](x, a, b); },
                       [k, a, b](double x, Wide* err) {
                           const Tails t{Wide(b) * std::pow(Wide(x), -Wide(a)), Wide(a) / Wide(x)};
                           return tail_reference(k, t, err);
                       },
                       kTailDirections[k]});
    }
    return out;
}

// The same functions of b, x and a fixed: u grows with b.
std::vector<Function> gumbel2_of_b(double x, double a) {
    std::vector<Function> out;
    for (int k = 0; k < 6; ++k) {
        out.push_back({kTailNames[k], [k, x, a](double b) { return kGumbel2[k](x, a, b); },
                       [k, x, a](double b, Wide* err) {
                           const Tails t{Wide(b) * std::pow(Wide(x), -Wide(a)), Wide(a) / Wide(x)};
                           return tail_reference(k, t, err);
                       },
                       -kTailDirections[k]});
    }
    return out;
}

// The Frechet functions of x, with loc = 0 and s = 1 (z = x).
std::vector<Function> frechet_of_x(double c) {
    std::vector<Function> out;
    for (int k = 0; k < 6; ++k) {
        out.push_back({kTailNames[k], [k, c](double x) { return kFrechet[k](x, c, 0.0, 1.0); },
                       [k, c](double x, Wide* err) {
                           const Tails t{std::pow(Wide(x), -Wide(c)), Wide(c) / Wide(x)};
                           return tail_reference(k, t, err);
                       },
                       kTailDirections[k]});
    }
    return out;
}

// x = (b / w)^(1/a) for w = -log1p(-q) or -log(1 - e^lq), a = 1/n.
Wide quantile_reference(Wide w, double a, double b, Wide* err) {
    const Wide x = std::pow(Wide(b) / w, 1 / Wide(a));
    *err = x * kWideEps * (2 + 1 / Wide(a));
    return x;
}

std::vector<Function> isf_of_q(double a, double b) {
    return {{"isf", [a, b](double q) { return g::isf(q, a, b); },
             [a, b](double q, Wide* err) { return quantile_reference(-std::log1p(-Wide(q)), a, b, err); }, -1}};
}

std::vector<Function> isf_of_log_q(double a, double b) {
    return {{"isf_from_log", [a, b](double lq) { return g::isf_from_log(lq, a, b); },
             [a, b](double lq, Wide* err) {
                 const Wide w = lq > -0.5 ? -std::log(-std::expm1(Wide(lq))) : -std::log1p(-std::exp(Wide(lq)));
                 return quantile_reference(w, a, b, err);
             },
             -1}};
}

struct Scan {
    std::string what;
    double at;  // the argument where the way changes, near enough
    std::vector<Function> functions;
};

// u = b x^-a at u_star, with a = b = 1: x = 1/u_star.
Scan tails_at_u(const char* what, double u_star) {
    return {what, 1.0 / u_star, gumbel2_of_x(1.0, 1.0)};
}

TEST(DistributionSwitches, WithinAnUlpAndMonotoneAcrossEverySwitch) {
    const double ln_min_normal = 708.39641853226410622;  // e^-u = 2^-1022
    const Scan scans[] = {
        tails_at_u("u = 2^-60 (sf and log sf: u's own way)", 0x1p-60),
        tails_at_u("u = 0.0027 (1 - e^-u from e^-u - 1)", 0.0027),
        tails_at_u("u = 6.6 (log sf: log1p(-e^-u))", 6.6),
        tails_at_u("u = 40 (log sf: -e^-u (1 + e^-u / 2))", 40.0),
        tails_at_u("u = 665 (sf rounds to 1)", 665.0),
        tails_at_u("e^-u = 2^-1022 (cdf into the subnormals)", ln_min_normal),
        tails_at_u("u = 735 (log sf: e^-u / 2 dropped)", 735.0),
        tails_at_u("u = 746 (cdf: 0)", 746.0),
        tails_at_u("u = 1096 (pdf: e^-u taken as 0)", 1096.0),
        tails_at_u("u = 2^-968 (log pdf: u dropped)", 0x1p-968),
        tails_at_u("u = 2^-1009 (-u taken as 0)", 0x1p-1009),
        {"x crossing 2^-1022, a = b = 0.01", 0x1p-1022, gumbel2_of_x(0.01, 0.01)},
        {"b crossing 2^-1022, x = 2^-1030, a = 1", 0x1p-1022, gumbel2_of_b(0x1p-1030, 1.0)},
        {"Frechet z crossing 2^-960, c = 0.005", 0x1p-960, frechet_of_x(0.005)},
        {"Frechet z crossing 2^1000, c = 0.005", 0x1p1000, frechet_of_x(0.005)},
        {"isf: q = 2^-9.5 (w from log1p)", 0x1.6a09e667f3bcdp-10, isf_of_q(1.0, 1.0)},
        {"isf_from_log: log q = -0.0027 (1 - q from expm1)", -0.0027, isf_of_log_q(1.0, 1.0)},
        {"isf_from_log: log q = -6.6 (w from log1p)", -6.6, isf_of_log_q(1.0, 1.0)},
        {"isf_from_log: log q = -40 (w = q (1 + q/2))", -40.0, isf_of_log_q(1.0, 1.0)},
        {"isf_from_log: log q = -700 (q/2 dropped)", -700.0, isf_of_log_q(1.0, 1.0)},
        {"isf_from_log: log q = -2700 (w beyond), a = 8", -2700.0, isf_of_log_q(8.0, 1.0)},
    };
    constexpr int kSteps = 64;
    for (const Scan& s : scans) {
        for (const Function& fn : s.functions) {
            double last = 0.0;
            for (int k = -kSteps; k <= kSteps; ++k) {
                const double v = next_by(s.at, k);
                const double got = fn.value(v);
                const std::string where = s.what + ", " + fn.name + " at " + show(v);
                if (k > -kSteps && fn.direction != 0) {
                    if (fn.direction > 0) {
                        EXPECT_GE(got, last) << where << ": a step down from " << show(last);
                    } else {
                        EXPECT_LE(got, last) << where << ": a step up from " << show(last);
                    }
                }
                last = got;
                if constexpr (kWideReference) {
                    Wide err = 0;
                    const Wide want = fn.reference(v, &err);
                    const double rounded = static_cast<double>(want);
                    if (std::isinf(rounded)) {  // beyond the largest double: it or the infinity
                        EXPECT_TRUE(got == rounded || got == std::copysign(DBL_MAX, rounded)) << where;
                        continue;
                    }
                    const Wide spacing = Wide(vorn_test::ulp(rounded));
                    const Wide distance = std::fabs(Wide(got) - want) / spacing;
                    EXPECT_LT(distance, 1 + err / spacing)
                        << where << " = " << show(got) << ", the reference " << show(rounded) << " within "
                        << static_cast<double>(err / spacing) << " ulp";
                }
            }
        }
    }
}

}  // namespace
