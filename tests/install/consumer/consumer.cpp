// C++ consumer of the installed library and of the installed header-only
// C++ API: exits non-zero on a wrong answer.
#include <vorn/cdf/gumbel2.h>

#include <cmath>
#include <cstdio>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

// Within two ulps: this checks the link and the formula, not the math library.
static bool close_to(double got, double want) {
    return std::fabs(got - want) <= 0x1p-51 * std::fabs(want);
}

static_assert(noexcept(vorn_cdf_gumbel2_P(1.0, 1.0, 1.0)), "declared noexcept for C++");
static_assert(noexcept(vorn_cdf_gumbel2_Q(1.0, 1.0, 1.0)), "declared noexcept for C++");

int main() {
    const double p = vorn_cdf_gumbel2_P(10.0, 1.0, 1.0);
    const double q = vorn_cdf_gumbel2_Q(10.0, 1.0, 1.0);
    const bool ok = close_to(p, 0x1.cf46d99d52b3ap-1) && close_to(q, 0x1.85c933156a62cp-4) &&
                    close_to(vorn_cdf_gumbel2_Q(1e10, 2.0, 1.0), 1e-20);
    // The C++ API: P is the library's, bit for bit; log Q and the upper tail
    // beyond the power's range, within 1e-12 (the math library's pow is a
    // few ulps off on some platforms, and counts twice there).
    const auto near = [](double got, double want) { return std::fabs(got - want) <= 1e-12 * std::fabs(want); };
    const bool api = vorn::gumbel2::P(10.0, 1.0, 1.0) == p && near(vorn::gumbel2::sf(1e7, 50.0, 1e100), 1e-250) &&
                     near(vorn::gumbel2::log_Q(1e200, 2.0, 1.0), -921.0340371976183) &&
                     vorn::gev::log_sf(800.0, 0.0, 0.0, 1.0) == -800.0 &&
                     near(vorn::gpd::log_sf(1e300, 0.5, 0.0, 1.0), -1380.1647614353076);
    std::printf("C++ consumer: P = %.17g, Q = %.17g: %s; the C++ API: %s\n", p, q, ok ? "ok" : "WRONG",
                api ? "ok" : "WRONG");
    return ok && api ? 0 : 1;
}
