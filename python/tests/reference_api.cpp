// The tests' route to the library's C++ API, one point at a time (the C
// library exports only P and Q): the log-scale tails, and every function
// of vorn::gumbel2 and vorn::frechet by its index in their Function enums.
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

extern "C" void vorn_test_gumbel2(int function, std::size_t n, const double* x, const double* a, const double* b,
                                  double* out) {
    namespace g = vorn::gumbel2;
    using Fn = double (*)(double, double, double);
    static const Fn kFunctions[] = {g::P,  g::Q,       g::log_P,  g::log_Q, g::pdf, g::log_pdf,      g::cdf,
                                    g::sf, g::log_cdf, g::log_sf, g::ppf,   g::isf, g::ppf_from_log, g::isf_from_log};
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = kFunctions[function](x[i], a[i], b[i]);
    }
}

extern "C" void vorn_test_frechet(int function, std::size_t n, const double* x, const double* c, const double* loc,
                                  const double* s, double* out) {
    namespace f = vorn::frechet;
    using Fn = double (*)(double, double, double, double);
    static const Fn kFunctions[] = {f::pdf,    f::log_pdf, f::cdf, f::sf,           f::log_cdf,
                                    f::log_sf, f::ppf,     f::isf, f::ppf_from_log, f::isf_from_log};
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = kFunctions[function](x[i], c[i], loc[i], s[i]);
    }
}

// log_interval of both parameterisations, point by point: the type-2
// Gumbel's with p3 unused.
extern "C" void vorn_test_log_interval(int frechet, std::size_t n, const double* lo, const double* hi, const double* p1,
                                       const double* p2, const double* p3, double* out) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = frechet != 0 ? vorn::frechet::log_interval(lo[i], hi[i], p1[i], p2[i], p3[i])
                              : vorn::gumbel2::log_interval(lo[i], hi[i], p1[i], p2[i]);
    }
}
