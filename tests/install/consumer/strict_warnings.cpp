// The installed C++ API under a caller's strict warnings: every header, the
// scalar and array forms of the formula and of the distributions.
#include <vorn/cdf/gumbel2.h>

#include <cstdio>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

int main() {
    double x[4] = {0.5, 1.0, 2.0, 4.0}, out[4];
    vorn::gev::apply<vorn::gev::Function::log_sf>(4, x, x, x, x, out);
    vorn::gumbel2::apply<vorn::gumbel2::Function::Q>(4, x, x, x, out);
    vorn::frechet::log_interval(4, x, x, x, x, x, out);
    std::printf("%g %g %g %s\n", vorn::gpd::ppf(0.5, 0.1, 0.0, 1.0), vorn::gumbel2::log_P(2.0, 1.0, 1.0), out[0],
                vorn::vector_unit());
    return 0;
}
