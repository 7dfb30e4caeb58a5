// The distributions' functions by family, in their scalar and array forms,
// for the tests that go through all of them.  Written by table/generate.py from table/functions.toml: do not edit.
#ifndef VORN_TESTS_FUNCTIONS_H
#define VORN_TESTS_FUNCTIONS_H

#include <cstddef>
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

// A program that calls only the scalar functions leaves the array forms
// out (and so compiles none of the vector units).
#if defined(VORN_TEST_SCALARS_ONLY)
#  define VORN_TEST_ARRAY(f) nullptr
#else
#  define VORN_TEST_ARRAY(f) f
#endif

namespace vorn_test {

// What a function's first argument is.
enum class First { x, p, q, log_p, log_q };

template <class Scalar, class Array, class Strided>
struct FunctionOf {
    const char* name;    // in C++
    const char* python;  // the ufunc's suffix
    int kind;            // vorn::dist::Kind
    First first;
    Scalar scalar;
    Array array;      // contiguous arrays
    Strided strided;  // strided arrays, strides in bytes
};

using Function3 = FunctionOf<double (*)(double, double, double) noexcept,
                             void (*)(std::ptrdiff_t, const double*, const double*, const double*, double*) noexcept,
                             void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t,
                                      const void*, std::ptrdiff_t, void*, std::ptrdiff_t) noexcept>;
using Function4 =
    FunctionOf<double (*)(double, double, double, double) noexcept,
               void (*)(std::ptrdiff_t, const double*, const double*, const double*, const double*, double*) noexcept,
               void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t, const void*,
                        std::ptrdiff_t, const void*, std::ptrdiff_t, void*, std::ptrdiff_t) noexcept>;

// The type-2 Gumbel distribution's functions.
const Function3 kGumbel2Functions[] = {
    {"pdf", "pdf", vorn::dist::kPdf, First::x, vorn::gumbel2::pdf,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::pdf>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::pdf>)},
    {"log_pdf", "logpdf", vorn::dist::kLogPdf, First::x, vorn::gumbel2::log_pdf,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::log_pdf>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::log_pdf>)},
    {"cdf", "cdf", vorn::dist::kCdf, First::x, vorn::gumbel2::cdf,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::cdf>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::cdf>)},
    {"sf", "sf", vorn::dist::kSf, First::x, vorn::gumbel2::sf,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::sf>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::sf>)},
    {"log_cdf", "logcdf", vorn::dist::kLogCdf, First::x, vorn::gumbel2::log_cdf,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::log_cdf>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::log_cdf>)},
    {"log_sf", "logsf", vorn::dist::kLogSf, First::x, vorn::gumbel2::log_sf,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::log_sf>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::log_sf>)},
    {"ppf", "ppf", vorn::dist::kPpf, First::p, vorn::gumbel2::ppf,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::ppf>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::ppf>)},
    {"isf", "isf", vorn::dist::kIsf, First::q, vorn::gumbel2::isf,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::isf>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::isf>)},
    {"ppf_from_log", "ppf_from_log", vorn::dist::kPpfFromLog, First::log_p, vorn::gumbel2::ppf_from_log,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::ppf_from_log>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::ppf_from_log>)},
    {"isf_from_log", "isf_from_log", vorn::dist::kIsfFromLog, First::log_q, vorn::gumbel2::isf_from_log,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::isf_from_log>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::isf_from_log>)},
    {"hazard", "hazard", vorn::dist::kHazard, First::x, vorn::gumbel2::hazard,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::hazard>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::hazard>)},
    {"log_hazard", "loghazard", vorn::dist::kLogHazard, First::x, vorn::gumbel2::log_hazard,
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::log_hazard>),
     VORN_TEST_ARRAY(vorn::gumbel2::apply<vorn::gumbel2::Function::log_hazard>)},
};

// Its log probability of an interval (lo, hi, then the parameters), and
// the probability.
inline constexpr double (*kGumbel2Interval)(double, double, double, double) noexcept = vorn::gumbel2::log_interval;
inline constexpr double (*kGumbel2Probability)(double, double, double, double) noexcept = vorn::gumbel2::interval;

// The Frechet distribution's functions.
const Function4 kFrechetFunctions[] = {
    {"pdf", "pdf", vorn::dist::kPdf, First::x, vorn::frechet::pdf,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::pdf>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::pdf>)},
    {"log_pdf", "logpdf", vorn::dist::kLogPdf, First::x, vorn::frechet::log_pdf,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::log_pdf>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::log_pdf>)},
    {"cdf", "cdf", vorn::dist::kCdf, First::x, vorn::frechet::cdf,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::cdf>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::cdf>)},
    {"sf", "sf", vorn::dist::kSf, First::x, vorn::frechet::sf,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::sf>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::sf>)},
    {"log_cdf", "logcdf", vorn::dist::kLogCdf, First::x, vorn::frechet::log_cdf,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::log_cdf>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::log_cdf>)},
    {"log_sf", "logsf", vorn::dist::kLogSf, First::x, vorn::frechet::log_sf,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::log_sf>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::log_sf>)},
    {"ppf", "ppf", vorn::dist::kPpf, First::p, vorn::frechet::ppf,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::ppf>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::ppf>)},
    {"isf", "isf", vorn::dist::kIsf, First::q, vorn::frechet::isf,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::isf>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::isf>)},
    {"ppf_from_log", "ppf_from_log", vorn::dist::kPpfFromLog, First::log_p, vorn::frechet::ppf_from_log,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::ppf_from_log>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::ppf_from_log>)},
    {"isf_from_log", "isf_from_log", vorn::dist::kIsfFromLog, First::log_q, vorn::frechet::isf_from_log,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::isf_from_log>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::isf_from_log>)},
    {"hazard", "hazard", vorn::dist::kHazard, First::x, vorn::frechet::hazard,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::hazard>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::hazard>)},
    {"log_hazard", "loghazard", vorn::dist::kLogHazard, First::x, vorn::frechet::log_hazard,
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::log_hazard>),
     VORN_TEST_ARRAY(vorn::frechet::apply<vorn::frechet::Function::log_hazard>)},
};

// Its log probability of an interval (lo, hi, then the parameters), and
// the probability.
inline constexpr double (*kFrechetInterval)(double, double, double, double,
                                            double) noexcept = vorn::frechet::log_interval;
inline constexpr double (*kFrechetProbability)(double, double, double, double,
                                               double) noexcept = vorn::frechet::interval;

// The generalized extreme-value distribution's functions.
const Function4 kGevFunctions[] = {
    {"pdf", "pdf", vorn::dist::kPdf, First::x, vorn::gev::pdf,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::pdf>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::pdf>)},
    {"log_pdf", "logpdf", vorn::dist::kLogPdf, First::x, vorn::gev::log_pdf,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::log_pdf>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::log_pdf>)},
    {"cdf", "cdf", vorn::dist::kCdf, First::x, vorn::gev::cdf,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::cdf>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::cdf>)},
    {"sf", "sf", vorn::dist::kSf, First::x, vorn::gev::sf, VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::sf>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::sf>)},
    {"log_cdf", "logcdf", vorn::dist::kLogCdf, First::x, vorn::gev::log_cdf,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::log_cdf>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::log_cdf>)},
    {"log_sf", "logsf", vorn::dist::kLogSf, First::x, vorn::gev::log_sf,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::log_sf>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::log_sf>)},
    {"ppf", "ppf", vorn::dist::kPpf, First::p, vorn::gev::ppf,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::ppf>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::ppf>)},
    {"isf", "isf", vorn::dist::kIsf, First::q, vorn::gev::isf,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::isf>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::isf>)},
    {"ppf_from_log", "ppf_from_log", vorn::dist::kPpfFromLog, First::log_p, vorn::gev::ppf_from_log,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::ppf_from_log>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::ppf_from_log>)},
    {"isf_from_log", "isf_from_log", vorn::dist::kIsfFromLog, First::log_q, vorn::gev::isf_from_log,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::isf_from_log>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::isf_from_log>)},
    {"hazard", "hazard", vorn::dist::kHazard, First::x, vorn::gev::hazard,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::hazard>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::hazard>)},
    {"log_hazard", "loghazard", vorn::dist::kLogHazard, First::x, vorn::gev::log_hazard,
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::log_hazard>),
     VORN_TEST_ARRAY(vorn::gev::apply<vorn::gev::Function::log_hazard>)},
};

// Its log probability of an interval (lo, hi, then the parameters), and
// the probability.
inline constexpr double (*kGevInterval)(double, double, double, double, double) noexcept = vorn::gev::log_interval;
inline constexpr double (*kGevProbability)(double, double, double, double, double) noexcept = vorn::gev::interval;

// The generalized Pareto distribution's functions.
const Function4 kGpdFunctions[] = {
    {"pdf", "pdf", vorn::dist::kPdf, First::x, vorn::gpd::pdf,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::pdf>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::pdf>)},
    {"log_pdf", "logpdf", vorn::dist::kLogPdf, First::x, vorn::gpd::log_pdf,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::log_pdf>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::log_pdf>)},
    {"cdf", "cdf", vorn::dist::kCdf, First::x, vorn::gpd::cdf,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::cdf>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::cdf>)},
    {"sf", "sf", vorn::dist::kSf, First::x, vorn::gpd::sf, VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::sf>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::sf>)},
    {"log_cdf", "logcdf", vorn::dist::kLogCdf, First::x, vorn::gpd::log_cdf,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::log_cdf>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::log_cdf>)},
    {"log_sf", "logsf", vorn::dist::kLogSf, First::x, vorn::gpd::log_sf,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::log_sf>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::log_sf>)},
    {"ppf", "ppf", vorn::dist::kPpf, First::p, vorn::gpd::ppf,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::ppf>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::ppf>)},
    {"isf", "isf", vorn::dist::kIsf, First::q, vorn::gpd::isf,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::isf>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::isf>)},
    {"ppf_from_log", "ppf_from_log", vorn::dist::kPpfFromLog, First::log_p, vorn::gpd::ppf_from_log,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::ppf_from_log>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::ppf_from_log>)},
    {"isf_from_log", "isf_from_log", vorn::dist::kIsfFromLog, First::log_q, vorn::gpd::isf_from_log,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::isf_from_log>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::isf_from_log>)},
    {"hazard", "hazard", vorn::dist::kHazard, First::x, vorn::gpd::hazard,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::hazard>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::hazard>)},
    {"log_hazard", "loghazard", vorn::dist::kLogHazard, First::x, vorn::gpd::log_hazard,
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::log_hazard>),
     VORN_TEST_ARRAY(vorn::gpd::apply<vorn::gpd::Function::log_hazard>)},
};

// Its log probability of an interval (lo, hi, then the parameters), and
// the probability.
inline constexpr double (*kGpdInterval)(double, double, double, double, double) noexcept = vorn::gpd::log_interval;
inline constexpr double (*kGpdProbability)(double, double, double, double, double) noexcept = vorn::gpd::interval;

enum class Role { shape, signed_shape, location, scale };

struct FamilyInfo {
    const char* name;
    int arity;
    Role roles[3];  // of the parameters, in order
};

const FamilyInfo kFamilyInfo[] = {
    {"gumbel2", 3, {Role::shape, Role::scale}},
    {"frechet", 4, {Role::shape, Role::location, Role::scale}},
    {"gev", 4, {Role::signed_shape, Role::location, Role::scale}},
    {"gpd", 4, {Role::signed_shape, Role::location, Role::scale}},
};

// visit(family, functions, log_interval, interval) for each family: its
// FamilyInfo, the table of its functions, its log interval and its
// interval's probability.
template <class Visit>
void for_each_family(Visit visit) {
    visit(kFamilyInfo[0], kGumbel2Functions, kGumbel2Interval, kGumbel2Probability);
    visit(kFamilyInfo[1], kFrechetFunctions, kFrechetInterval, kFrechetProbability);
    visit(kFamilyInfo[2], kGevFunctions, kGevInterval, kGevProbability);
    visit(kFamilyInfo[3], kGpdFunctions, kGpdInterval, kGpdProbability);
}

}  // namespace vorn_test

#endif  // VORN_TESTS_FUNCTIONS_H
