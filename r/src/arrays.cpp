// The kernels of arrays.h, from the library's C++ API.
#include "arrays.h"

// An unknown VORN_SIMD is reported on R's console (the tests that compile
// this file outside R keep the library's stderr).
#if __has_include(<R_ext/Print.h>)
#  include <R_ext/Print.h>
#  define VORN_REPORT(text) REprintf("%s", text)
#endif

#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

namespace {

namespace g = vorn::gumbel2;
namespace f = vorn::frechet;

using Kernel3 = void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t, const void*,
                         std::ptrdiff_t, void*, std::ptrdiff_t);
using Kernel4 = void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t, const void*,
                         std::ptrdiff_t, const void*, std::ptrdiff_t, void*, std::ptrdiff_t);

const Kernel3 kKernels3[] = {
    g::apply<g::Function::pdf>,          g::apply<g::Function::log_pdf>, g::apply<g::Function::cdf>,
    g::apply<g::Function::sf>,           g::apply<g::Function::log_cdf>, g::apply<g::Function::log_sf>,
    g::apply<g::Function::ppf>,          g::apply<g::Function::isf>,     g::apply<g::Function::ppf_from_log>,
    g::apply<g::Function::isf_from_log>,
};

const Kernel4 kKernels4[] = {
    f::apply<f::Function::pdf>,          f::apply<f::Function::log_pdf>, f::apply<f::Function::cdf>,
    f::apply<f::Function::sf>,           f::apply<f::Function::log_cdf>, f::apply<f::Function::log_sf>,
    f::apply<f::Function::ppf>,          f::apply<f::Function::isf>,     f::apply<f::Function::ppf_from_log>,
    f::apply<f::Function::isf_from_log>,
};

const Kernel4 kGev[] = {
    vorn::gev::apply<vorn::gev::Function::pdf>,          vorn::gev::apply<vorn::gev::Function::log_pdf>,
    vorn::gev::apply<vorn::gev::Function::cdf>,          vorn::gev::apply<vorn::gev::Function::sf>,
    vorn::gev::apply<vorn::gev::Function::log_cdf>,      vorn::gev::apply<vorn::gev::Function::log_sf>,
    vorn::gev::apply<vorn::gev::Function::ppf>,          vorn::gev::apply<vorn::gev::Function::isf>,
    vorn::gev::apply<vorn::gev::Function::ppf_from_log>, vorn::gev::apply<vorn::gev::Function::isf_from_log>,
};

const Kernel4 kGpd[] = {
    vorn::gpd::apply<vorn::gpd::Function::pdf>,          vorn::gpd::apply<vorn::gpd::Function::log_pdf>,
    vorn::gpd::apply<vorn::gpd::Function::cdf>,          vorn::gpd::apply<vorn::gpd::Function::sf>,
    vorn::gpd::apply<vorn::gpd::Function::log_cdf>,      vorn::gpd::apply<vorn::gpd::Function::log_sf>,
    vorn::gpd::apply<vorn::gpd::Function::ppf>,          vorn::gpd::apply<vorn::gpd::Function::isf>,
    vorn::gpd::apply<vorn::gpd::Function::ppf_from_log>, vorn::gpd::apply<vorn::gpd::Function::isf_from_log>,
};

static_assert(sizeof kGev / sizeof kGev[0] == VORN_R_LOG_INTERVAL &&
                  sizeof kGpd / sizeof kGpd[0] == VORN_R_LOG_INTERVAL,
              "a kernel for each function of arrays.h");
static_assert(static_cast<int>(vorn::gev::Function::isf_from_log) == VORN_R_ISF_FROM_LOG &&
                  static_cast<int>(vorn::gpd::Function::isf_from_log) == VORN_R_ISF_FROM_LOG,
              "arrays.h numbers the functions as vorn::gev's and vorn::gpd's Function do");

static_assert(sizeof kKernels3 / sizeof kKernels3[0] == VORN_R_LOG_INTERVAL, "a kernel for each function of arrays.h");
static_assert(sizeof kKernels4 / sizeof kKernels4[0] == VORN_R_LOG_INTERVAL, "a kernel for each function of arrays.h");
static_assert(static_cast<int>(f::Function::isf_from_log) - static_cast<int>(f::Function::pdf) ==
                  VORN_R_ISF_FROM_LOG - VORN_R_PDF,
              "arrays.h numbers the functions as the Frechet's Function does");

}  // namespace

extern "C" void VORN_R_KERNEL3(int function, ptrdiff_t n, const double* x, ptrdiff_t x_step, const double* a,
                               ptrdiff_t a_step, const double* b, ptrdiff_t b_step, double* out) {
    kKernels3[function](n, x, x_step, a, a_step, b, b_step, out, sizeof(double));
}

extern "C" void VORN_R_KERNEL4(int function, ptrdiff_t n, const double* x, ptrdiff_t x_step, const double* shape,
                               ptrdiff_t shape_step, const double* loc, ptrdiff_t loc_step, const double* scale,
                               ptrdiff_t scale_step, double* out) {
    kKernels4[function](n, x, x_step, shape, shape_step, loc, loc_step, scale, scale_step, out, sizeof(double));
}

extern "C" void VORN_R_INTERVAL4(ptrdiff_t n, const double* lo, ptrdiff_t lo_step, const double* hi, ptrdiff_t hi_step,
                                 const double* a, ptrdiff_t a_step, const double* b, ptrdiff_t b_step, double* out) {
    g::log_interval(n, lo, lo_step, hi, hi_step, a, a_step, b, b_step, out, sizeof(double));
}

extern "C" void VORN_R_INTERVAL5(ptrdiff_t n, const double* lo, ptrdiff_t lo_step, const double* hi, ptrdiff_t hi_step,
                                 const double* shape, ptrdiff_t shape_step, const double* loc, ptrdiff_t loc_step,
                                 const double* scale, ptrdiff_t scale_step, double* out) {
    f::log_interval(n, lo, lo_step, hi, hi_step, shape, shape_step, loc, loc_step, scale, scale_step, out,
                    sizeof(double));
}

extern "C" void VORN_R_EV_KERNEL(int family, int function, ptrdiff_t n, const double* x, ptrdiff_t x_step,
                                 const double* shape, ptrdiff_t shape_step, const double* loc, ptrdiff_t loc_step,
                                 const double* scale, ptrdiff_t scale_step, double* out) {
    const Kernel4* table = family == VORN_R_GEV ? kGev : kGpd;
    table[function](n, x, x_step, shape, shape_step, loc, loc_step, scale, scale_step, out, sizeof(double));
}

extern "C" void VORN_R_EV_INTERVAL(int family, ptrdiff_t n, const double* lo, ptrdiff_t lo_step, const double* hi,
                                   ptrdiff_t hi_step, const double* shape, ptrdiff_t shape_step, const double* loc,
                                   ptrdiff_t loc_step, const double* scale, ptrdiff_t scale_step, double* out) {
    if (family == VORN_R_GEV) {
        vorn::gev::log_interval(n, lo, lo_step, hi, hi_step, shape, shape_step, loc, loc_step, scale, scale_step, out,
                                sizeof(double));
    } else {
        vorn::gpd::log_interval(n, lo, lo_step, hi, hi_step, shape, shape_step, loc, loc_step, scale, scale_step, out,
                                sizeof(double));
    }
}
