// The MPFR reference points (tests/data/gumbel2_reference.txt, written by
// tools/gumbel2_reference.cpp), the platform's measured math library
// (tests/data/mathlib_ulps.txt), and what the accuracy tests of P, Q, log P
// and log Q share: distances in ulps, and how far the computed exponent t'
// can lie from the exact one.
#ifndef VORN_TESTS_REFERENCE_DATA_H
#define VORN_TESTS_REFERENCE_DATA_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform.h"

namespace vorn_test {

constexpr int kModes = 4;  // in the order of kRoundingModes
inline const char* const kModeKeys[kModes] = {"nearest", "upward", "downward", "toward-zero"};

// The lines of a data file that are neither empty nor comments.
inline std::vector<std::string> data_lines(const char* path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// The next fields of a line as binary64 values, through strtod: operator>>
// of libstdc++ reads neither the hexadecimal form nor inf and nan.
inline bool read_values(std::istream& fields, std::initializer_list<double*> out) {
    for (double* v : out) {
        std::string text;
        if (!(fields >> text)) {
            return false;
        }
        *v = std::strtod(text.c_str(), nullptr);
    }
    return true;
}

// One line of the reference file: the inputs, u and t to nearest, the math
// library's references, and P, Q, log P and log Q in each mode.
struct Point {
    std::string group;
    double x, a, b, u, t, exp_t, expm1_t;
    double p[kModes], q[kModes];
    double log_q, log1p_p;  // log(Q) and log1p(-P) of the binary64 Q and P to nearest
    double lp[kModes], lq[kModes];
};

inline std::vector<Point> load_reference() {
    std::vector<Point> points;
    for (const std::string& line : data_lines(VORN_REFERENCE_DATA)) {
        std::istringstream fields(line);
        Point pt;
        if (!(fields >> pt.group) ||
            !read_values(fields, {&pt.x,     &pt.a,     &pt.b,       &pt.u,     &pt.t,     &pt.exp_t, &pt.expm1_t,
                                  &pt.p[0],  &pt.q[0],  &pt.p[1],    &pt.q[1],  &pt.p[2],  &pt.q[2],  &pt.p[3],
                                  &pt.q[3],  &pt.log_q, &pt.log1p_p, &pt.lp[0], &pt.lq[0], &pt.lp[1], &pt.lq[1],
                                  &pt.lp[2], &pt.lq[2], &pt.lp[3],   &pt.lq[3]})) {
            ADD_FAILURE() << "malformed reference line: " << line;
            continue;
        }
        points.push_back(pt);
    }
    return points;
}

inline const std::vector<Point>& reference() {
    static const std::vector<Point> points = load_reference();
    return points;
}

// One line of tests/data/frechet_reference.txt: the Frechet distribution
// with shape alpha and scale s at x, from MPFR: b = s^alpha, F, G = 1 - F and
// their logarithms, each correctly rounded to nearest.
struct FrechetPoint {
    double x, alpha, s, b, f, g, log_f, log_g;
};

inline std::vector<FrechetPoint> load_frechet() {
    std::vector<FrechetPoint> points;
    for (const std::string& line : data_lines(VORN_FRECHET_DATA)) {
        std::istringstream fields(line);
        FrechetPoint pt{};
        if (!read_values(fields, {&pt.x, &pt.alpha, &pt.s, &pt.b, &pt.f, &pt.g, &pt.log_f, &pt.log_g})) {
            ADD_FAILURE() << "malformed Frechet reference line: " << line;
            continue;
        }
        points.push_back(pt);
    }
    return points;
}

// One line of tests/data/gumbel2_density.txt: f and log f in each mode.
struct DensityPoint {
    double x, a, b;
    double f[kModes], lf[kModes];
};

inline std::vector<DensityPoint> load_density() {
    std::vector<DensityPoint> points;
    for (const std::string& line : data_lines(VORN_DENSITY_DATA)) {
        std::istringstream fields(line);
        DensityPoint pt;
        if (!read_values(fields, {&pt.x, &pt.a, &pt.b, &pt.f[0], &pt.f[1], &pt.f[2], &pt.f[3], &pt.lf[0], &pt.lf[1],
                                  &pt.lf[2], &pt.lf[3]})) {
            ADD_FAILURE() << "malformed density reference line: " << line;
            continue;
        }
        points.push_back(pt);
    }
    return points;
}

// The lines of tests/data/gumbel2_distribution.txt: the quantiles and the
// Frechet distribution's functions and quantiles, in each mode.
struct QuantilePoint {
    std::string kind;  // ppf, isf, ppf_from_log, isf_from_log
    double v, a, b;
    double x[kModes];
};

// pdf, log_pdf, cdf, sf, log_cdf, log_sf: each in the four modes.
struct FrechetFarPoint {
    double x, c, loc, s;
    double value[6][kModes];
};

struct FrechetQuantilePoint {
    std::string kind;
    double v, c, loc, s;
    double x[kModes];
};

struct Distribution {
    std::vector<QuantilePoint> quantiles;
    std::vector<FrechetFarPoint> frechet;
    std::vector<FrechetQuantilePoint> frechet_quantiles;
};

inline Distribution load_distribution() {
    Distribution d;
    for (const std::string& line : data_lines(VORN_DISTRIBUTION_DATA)) {
        std::istringstream fields(line);
        std::string what;
        fields >> what;
        bool ok = false;
        if (what == "quantile") {
            QuantilePoint q;
            ok = static_cast<bool>(fields >> q.kind) &&
                 read_values(fields, {&q.v, &q.a, &q.b, &q.x[0], &q.x[1], &q.x[2], &q.x[3]});
            d.quantiles.push_back(q);
        } else if (what == "frechet") {
            FrechetFarPoint f;
            ok = read_values(fields, {&f.x, &f.c, &f.loc, &f.s});
            for (auto& v : f.value) {
                ok = ok && read_values(fields, {&v[0], &v[1], &v[2], &v[3]});
            }
            d.frechet.push_back(f);
        } else if (what == "frechet_quantile") {
            FrechetQuantilePoint q;
            ok = static_cast<bool>(fields >> q.kind) &&
                 read_values(fields, {&q.v, &q.c, &q.loc, &q.s, &q.x[0], &q.x[1], &q.x[2], &q.x[3]});
            d.frechet_quantiles.push_back(q);
        }
        if (!ok) {
            ADD_FAILURE() << "malformed distribution reference line: " << line;
        }
    }
    return d;
}

// Largest distances of the math functions from the value rounded to
// nearest, in ulps.
struct MathLibrary {
    double pow, exp, expm1, log, log1p;
};

// This platform's row for each mode, from tests/data/mathlib_ulps.txt.
inline std::map<std::string, MathLibrary> load_math_library_bounds() {
    std::map<std::string, MathLibrary> rows;
    for (const std::string& line : data_lines(VORN_MATHLIB_ULPS)) {
        std::istringstream fields(line);
        std::string platform, mode;
        MathLibrary m{};
        if (!(fields >> platform >> mode >> m.pow >> m.exp >> m.expm1 >> m.log >> m.log1p)) {
            continue;
        }
        if (platform == vorn_test::platform()) {
            rows[mode] = m;
        }
    }
    return rows;
}

inline const MathLibrary* math_library(int mode) {
    static const std::map<std::string, MathLibrary> rows = load_math_library_bounds();
    const auto it = rows.find(kModeKeys[mode]);
    return it == rows.end() ? nullptr : &it->second;
}

// Spacing of binary64 numbers at y: 2^(e - 52) for |y| in [2^e, 2^(e+1)),
// and 2^-1074 among the subnormals (and at zero).
inline double ulp(double y) {
    if (y == 0.0 || std::fabs(y) < 0x1p-1022) {
        return 0x1p-1074;
    }
    if (std::isinf(y)) {
        return std::ldexp(1.0, 1024 - 53);
    }
    int e;
    std::frexp(y, &e);  // |y| in [2^(e-1), 2^e)
    return std::ldexp(1.0, e - 53);
}

inline double ulp_error(double computed, double exact) {
    if (std::isnan(computed) != std::isnan(exact)) {
        return std::numeric_limits<double>::infinity();
    }
    if (std::isnan(computed) || computed == exact) {
        return 0.0;  // infinities included
    }
    return std::fabs(computed - exact) / ulp(exact);
}

inline bool saturated(const Point& pt) {
    return pt.u == 0.0 || std::isinf(pt.u);
}

// How far the computed exponent t' can lie from t, below and above: pow is
// within du = (D_pow + 1/2) ulp(u) of u, and the division adds a relative
// error of 2^-53 to nearest and 2^-52 in a directed mode (or an absolute one
// of half or one 2^-1074 where t is subnormal).  below is infinite where du
// >= u: the computed power may be zero and t' -inf.
struct Spread {
    double below, above;
};

inline Spread exponent_spread(const Point& pt, bool nearest, const MathLibrary& m) {
    const double u = std::fabs(pt.u);
    const double at = std::fabs(pt.t);
    const double du = (m.pow + 0.5) * ulp(u);
    const double relative = nearest ? 0x1p-53 : 0x1p-52;
    const double absolute = nearest ? 0x1p-1074 / 2 : 0x1p-1074;
    const double spread = du + u * relative;
    const double below = u - du > 0.0 ? at * (spread / (u - du)) + absolute : std::numeric_limits<double>::infinity();
    const double above = at * (spread / (u + du)) + absolute;
    return {below, above};
}

// What an exponent moved by -below or +above does to the tails: both have
// derivative e^t = P, so P and Q move by at most P max(-expm1(-below),
// expm1(above)).  No first-order approximation: where pow's error is a
// large part of a subnormal x^a, the bound says so.
inline double moved_by(const Point& pt, const Spread& s) {
    if (std::isinf(pt.t)) {
        return 0.0;  // |t| beyond binary64: P is zero either way
    }
    const double down = pt.p[0] * -std::expm1(-s.below);
    // exp(t + above) - P, without 0 * inf where P itself rounds to zero.
    const double up = s.above < 700.0 ? pt.p[0] * std::expm1(s.above) : std::exp(pt.t + s.above);
    return std::max(down, up);
}

inline std::string mode_name(const ::testing::TestParamInfo<int>& info) {
    std::string name = kModeKeys[info.param];
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
}

}  // namespace vorn_test

#endif  // VORN_TESTS_REFERENCE_DATA_H
