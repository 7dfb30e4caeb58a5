// The tests' route to the log-scale tails as the library's C++ API computes
// them, one point at a time (the C library does not export them).
#include <cstddef>
#include <vorn/gumbel2.hpp>

extern "C" void vorn_test_logP(std::size_t n, const double* x, const double* a, const double* b, double* out) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = vorn::gumbel2::log_P(x[i], a[i], b[i]);
    }
}

extern "C" void vorn_test_logQ(std::size_t n, const double* x, const double* a, const double* b, double* out) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = vorn::gumbel2::log_Q(x[i], a[i], b[i]);
    }
}
