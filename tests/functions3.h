// The fourteen functions of x, a and b in <vorn/gumbel2.hpp>, by name, in
// their scalar and array forms, in vorn::gumbel2::Function's order.  The
// table has internal linkage, and the formula's functions live in their
// unit's inline namespace: a translation unit that includes this after
// choosing a floating-point unit (generic_unit.cpp) gets that unit's.
#ifndef VORN_TESTS_FUNCTIONS3_H
#define VORN_TESTS_FUNCTIONS3_H

#include <cstddef>
#include <vorn/gumbel2.hpp>

namespace vorn_test {
namespace {

using Scalar3 = double (*)(double, double, double);
using Array3 = void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t, const void*,
                        std::ptrdiff_t, void*, std::ptrdiff_t);

struct Function3 {
    const char* name;
    Scalar3 scalar;
    Array3 array;
};

namespace g = vorn::gumbel2;

const Function3 kFunctions3[] = {
    {"P", g::P, g::apply<g::Function::P>},
    {"Q", g::Q, g::apply<g::Function::Q>},
    {"log_P", g::log_P, g::apply<g::Function::log_P>},
    {"log_Q", g::log_Q, g::apply<g::Function::log_Q>},
    {"pdf", g::pdf, g::apply<g::Function::pdf>},
    {"log_pdf", g::log_pdf, g::apply<g::Function::log_pdf>},
    {"cdf", g::cdf, g::apply<g::Function::cdf>},
    {"sf", g::sf, g::apply<g::Function::sf>},
    {"log_cdf", g::log_cdf, g::apply<g::Function::log_cdf>},
    {"log_sf", g::log_sf, g::apply<g::Function::log_sf>},
    {"ppf", g::ppf, g::apply<g::Function::ppf>},
    {"isf", g::isf, g::apply<g::Function::isf>},
    {"ppf_from_log", g::ppf_from_log, g::apply<g::Function::ppf_from_log>},
    {"isf_from_log", g::isf_from_log, g::apply<g::Function::isf_from_log>},
};

constexpr int kFunctionCount = static_cast<int>(sizeof kFunctions3 / sizeof kFunctions3[0]);

}  // namespace
}  // namespace vorn_test

#endif  // VORN_TESTS_FUNCTIONS3_H
