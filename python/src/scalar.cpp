// The scalar functions of the Python package (scalar.h), from the library's
// C++ API: the same functions, of one point, as its ufuncs.
#include "scalar.h"

#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

namespace {

namespace g = vorn::gumbel2;
namespace f = vorn::frechet;

using Three = double (*)(double, double, double) noexcept;
using Four = double (*)(double, double, double, double) noexcept;
using Five = double (*)(double, double, double, double, double) noexcept;

template <class F>
void (*erased(F fn))() {
    return reinterpret_cast<void (*)()>(fn);
}

const vorn_py_scalar kScalars[] = {
    {"cdf", "gumbel2_P", 3, erased<Three>(g::P)},
    {"cdf", "gumbel2_Q", 3, erased<Three>(g::Q)},
    {"cdf", "gumbel2_logP", 3, erased<Three>(g::log_P)},
    {"cdf", "gumbel2_logQ", 3, erased<Three>(g::log_Q)},
    {"dist", "gumbel2_pdf", 3, erased<Three>(g::pdf)},
    {"dist", "gumbel2_logpdf", 3, erased<Three>(g::log_pdf)},
    {"dist", "gumbel2_cdf", 3, erased<Three>(g::cdf)},
    {"dist", "gumbel2_sf", 3, erased<Three>(g::sf)},
    {"dist", "gumbel2_logcdf", 3, erased<Three>(g::log_cdf)},
    {"dist", "gumbel2_logsf", 3, erased<Three>(g::log_sf)},
    {"dist", "gumbel2_ppf", 3, erased<Three>(g::ppf)},
    {"dist", "gumbel2_isf", 3, erased<Three>(g::isf)},
    {"dist", "gumbel2_ppf_from_log", 3, erased<Three>(g::ppf_from_log)},
    {"dist", "gumbel2_isf_from_log", 3, erased<Three>(g::isf_from_log)},
    {"dist", "frechet_pdf", 4, erased<Four>(f::pdf)},
    {"dist", "frechet_logpdf", 4, erased<Four>(f::log_pdf)},
    {"dist", "frechet_cdf", 4, erased<Four>(f::cdf)},
    {"dist", "frechet_sf", 4, erased<Four>(f::sf)},
    {"dist", "frechet_logcdf", 4, erased<Four>(f::log_cdf)},
    {"dist", "frechet_logsf", 4, erased<Four>(f::log_sf)},
    {"dist", "frechet_ppf", 4, erased<Four>(f::ppf)},
    {"dist", "frechet_isf", 4, erased<Four>(f::isf)},
    {"dist", "frechet_ppf_from_log", 4, erased<Four>(f::ppf_from_log)},
    {"dist", "frechet_isf_from_log", 4, erased<Four>(f::isf_from_log)},
    {"dist", "gumbel2_loginterval", 4, erased<Four>(g::log_interval)},
    {"dist", "frechet_loginterval", 5, erased<Five>(f::log_interval)},
    {"dist", "gev_pdf", 4, erased<Four>(vorn::gev::pdf)},
    {"dist", "gev_logpdf", 4, erased<Four>(vorn::gev::log_pdf)},
    {"dist", "gev_cdf", 4, erased<Four>(vorn::gev::cdf)},
    {"dist", "gev_sf", 4, erased<Four>(vorn::gev::sf)},
    {"dist", "gev_logcdf", 4, erased<Four>(vorn::gev::log_cdf)},
    {"dist", "gev_logsf", 4, erased<Four>(vorn::gev::log_sf)},
    {"dist", "gev_ppf", 4, erased<Four>(vorn::gev::ppf)},
    {"dist", "gev_isf", 4, erased<Four>(vorn::gev::isf)},
    {"dist", "gev_ppf_from_log", 4, erased<Four>(vorn::gev::ppf_from_log)},
    {"dist", "gev_isf_from_log", 4, erased<Four>(vorn::gev::isf_from_log)},
    {"dist", "gev_loginterval", 5, erased<Five>(vorn::gev::log_interval)},
    {"dist", "gpd_pdf", 4, erased<Four>(vorn::gpd::pdf)},
    {"dist", "gpd_logpdf", 4, erased<Four>(vorn::gpd::log_pdf)},
    {"dist", "gpd_cdf", 4, erased<Four>(vorn::gpd::cdf)},
    {"dist", "gpd_sf", 4, erased<Four>(vorn::gpd::sf)},
    {"dist", "gpd_logcdf", 4, erased<Four>(vorn::gpd::log_cdf)},
    {"dist", "gpd_logsf", 4, erased<Four>(vorn::gpd::log_sf)},
    {"dist", "gpd_ppf", 4, erased<Four>(vorn::gpd::ppf)},
    {"dist", "gpd_isf", 4, erased<Four>(vorn::gpd::isf)},
    {"dist", "gpd_ppf_from_log", 4, erased<Four>(vorn::gpd::ppf_from_log)},
    {"dist", "gpd_isf_from_log", 4, erased<Four>(vorn::gpd::isf_from_log)},
    {"dist", "gpd_loginterval", 5, erased<Five>(vorn::gpd::log_interval)},
};

}  // namespace

extern "C" const vorn_py_scalar* VORN_PY_SCALARS(size_t* count) {
    *count = sizeof kScalars / sizeof kScalars[0];
    return kScalars;
}
