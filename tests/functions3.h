// The functions of x, a and b in <vorn/gumbel2.hpp>, by name, in their
// scalar and strided array forms: the formula's four (P, Q, log_P, log_Q:
// the C library's semantics), then the distribution's, from the table of
// functions (functions.h).  The table has internal linkage, and the
// formula's functions live in their unit's inline namespace: a translation
// unit that includes this after choosing a floating-point unit
// (generic_unit.cpp) gets that unit's.
#ifndef VORN_TESTS_FUNCTIONS3_H
#define VORN_TESTS_FUNCTIONS3_H

#include <cstddef>
#include <vorn/gumbel2.hpp>

#include "functions.h"

namespace vorn_test {
namespace {

using Scalar3 = double (*)(double, double, double) noexcept;
using Array3 = void (*)(std::ptrdiff_t, const void*, std::ptrdiff_t, const void*, std::ptrdiff_t, const void*,
                        std::ptrdiff_t, void*, std::ptrdiff_t) noexcept;

struct Formula3 {
    const char* name;
    Scalar3 scalar;
    Array3 array;
    First first;
};

// The number of the formula's functions, which come first.
constexpr int kFormulaCount = 4;

constexpr std::size_t kCount3 = kFormulaCount + sizeof kGumbel2Functions / sizeof kGumbel2Functions[0];

struct Table3 {
    Formula3 functions[kCount3];
};

const Table3 kTable3 = [] {
    namespace g = vorn::gumbel2;
    Table3 t = {{
        {"P", g::P, g::apply<g::Function::P>, First::x},
        {"Q", g::Q, g::apply<g::Function::Q>, First::x},
        {"log_P", g::log_P, g::apply<g::Function::log_P>, First::x},
        {"log_Q", g::log_Q, g::apply<g::Function::log_Q>, First::x},
    }};
    std::size_t i = kFormulaCount;
    for (const Function3& f : kGumbel2Functions) {
        t.functions[i++] = {f.name, f.scalar, f.strided, f.first};
    }
    return t;
}();

const Formula3 (&kFunctions3)[kCount3] = kTable3.functions;

constexpr int kFunctionCount = static_cast<int>(kCount3);

}  // namespace
}  // namespace vorn_test

#endif  // VORN_TESTS_FUNCTIONS3_H
