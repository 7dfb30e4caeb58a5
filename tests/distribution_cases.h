// The reference points of every distribution function of
// <vorn/gumbel2.hpp>, from the MPFR tables: each point's computation and
// its exact value's roundings in the four modes, by function.  Shared by
// the accuracy and the flags tests.
#ifndef VORN_TESTS_DISTRIBUTION_CASES_H
#define VORN_TESTS_DISTRIBUTION_CASES_H

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <vorn/gumbel2.hpp>

#include "reference_data.h"
#include "support.h"

namespace vorn_test {

constexpr int kNearest = 0, kUp = 1, kDown = 2;

// One point of one function: its inputs as text, the computation, and the
// exact value's roundings in the four modes.
struct Case {
    std::string what;
    std::function<double()> compute;
    double want[kModes];
    double scale = 0.0;  // a Frechet quantile's |s v|, where x = loc + s v cancels
};

inline std::string args(std::initializer_list<double> values) {
    std::string s = "(";
    for (const double v : values) {
        s += (s.size() > 1 ? ", " : "") + show(v);
    }
    return s + ")";
}

inline void copy(double (&to)[kModes], const double* from) {
    for (int m = 0; m < kModes; ++m) {
        to[m] = from[m];
    }
}

// Every case, by function name.
inline std::vector<std::pair<std::string, std::vector<Case>>> all_cases() {
    namespace f = vorn::frechet;
    namespace g = vorn::gumbel2;
    std::vector<std::pair<std::string, std::vector<Case>>> out;
    const auto add = [&out](const std::string& name, Case c) {
        for (auto& [n, cases] : out) {
            if (n == name) {
                cases.push_back(std::move(c));
                return;
            }
        }
        out.push_back({name, {std::move(c)}});
    };
    // The type-2 Gumbel's tails and density at the reference points.
    static const std::vector<vorn_test::DensityPoint> density = vorn_test::load_density();
    const std::vector<Point>& ref = reference();
    EXPECT_EQ(density.size(), ref.size()) << "the density file's points are the reference file's";
    for (std::size_t i = 0; i < ref.size() && i < density.size(); ++i) {
        const vorn_test::Point& p = ref[i];
        const vorn_test::DensityPoint& d = density[i];
        EXPECT_TRUE(d.x == p.x && d.a == p.a && d.b == p.b);
        const double x = p.x, a = p.a, b = p.b;
        if (!(x > 0.0 && a > 0.0 && b > 0.0 && std::isfinite(x) && std::isfinite(a) && std::isfinite(b))) {
            continue;  // the semantics' own values (distribution_test.cpp)
        }
        const std::string at = args({x, a, b});
        Case c{at, nullptr, {}};
        c.compute = [=] { return g::cdf(x, a, b); };
        copy(c.want, p.p);
        add("gumbel2 cdf", c);
        c.compute = [=] { return g::sf(x, a, b); };
        copy(c.want, p.q);
        add("gumbel2 sf", c);
        c.compute = [=] { return g::log_cdf(x, a, b); };
        copy(c.want, p.lp);
        add("gumbel2 log_cdf", c);
        c.compute = [=] { return g::log_sf(x, a, b); };
        copy(c.want, p.lq);
        add("gumbel2 log_sf", c);
        c.compute = [=] { return g::pdf(x, a, b); };
        copy(c.want, d.f);
        add("gumbel2 pdf", c);
        c.compute = [=] { return g::log_pdf(x, a, b); };
        copy(c.want, d.lf);
        add("gumbel2 log_pdf", c);
    }
    static const vorn_test::Distribution dist = vorn_test::load_distribution();
    using Quantile = double (*)(double, double, double);
    const std::pair<const char*, Quantile> gumbel2_quantiles[] = {
        {"ppf", g::ppf}, {"isf", g::isf}, {"ppf_from_log", g::ppf_from_log}, {"isf_from_log", g::isf_from_log}};
    for (const auto& q : dist.quantiles) {
        for (const auto& [name, fn] : gumbel2_quantiles) {
            if (q.kind == name) {
                Case c{args({q.v, q.a, q.b}), [fn = fn, q] { return fn(q.v, q.a, q.b); }, {}};
                copy(c.want, q.x);
                add(std::string("gumbel2 ") + name, c);
            }
        }
    }
    using FrechetFn = double (*)(double, double, double, double);
    const std::pair<const char*, FrechetFn> frechet_functions[] = {{"pdf", f::pdf},         {"log_pdf", f::log_pdf},
                                                                   {"cdf", f::cdf},         {"sf", f::sf},
                                                                   {"log_cdf", f::log_cdf}, {"log_sf", f::log_sf}};
    for (const auto& p : dist.frechet) {
        for (int k = 0; k < 6; ++k) {
            const FrechetFn fn = frechet_functions[k].second;
            Case c{args({p.x, p.c, p.loc, p.s}), [fn, p] { return fn(p.x, p.c, p.loc, p.s); }, {}};
            copy(c.want, p.value[k]);
            add(std::string("frechet ") + frechet_functions[k].first, c);
        }
    }
    const std::pair<const char*, FrechetFn> frechet_quantiles[] = {
        {"ppf", f::ppf}, {"isf", f::isf}, {"ppf_from_log", f::ppf_from_log}, {"isf_from_log", f::isf_from_log}};
    for (const auto& q : dist.frechet_quantiles) {
        for (const auto& [name, fn] : frechet_quantiles) {
            if (q.kind == name) {
                Case c{args({q.v, q.c, q.loc, q.s}), [fn = fn, q] { return fn(q.v, q.c, q.loc, q.s); }, {}};
                copy(c.want, q.x);
                c.scale = std::fabs(q.x[kNearest] - q.loc);
                add(std::string("frechet ") + name, c);
            }
        }
    }
    return out;
}

inline const std::vector<std::pair<std::string, std::vector<Case>>>& cases() {
    static const auto all = all_cases();
    return all;
}

}  // namespace vorn_test

#endif  // VORN_TESTS_DISTRIBUTION_CASES_H
