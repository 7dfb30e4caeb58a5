// The functions of cpp_api_other.cpp, the second translation unit of
// cpp_api_test.cpp, and what a caller's own header may hold: a type with a
// member of the API's, and an inline function that calls the API, with one
// definition in every translation unit that includes it.
#ifndef VORN_TESTS_CPP_API_OTHER_H
#define VORN_TESTS_CPP_API_OTHER_H

#include <vorn/gumbel2.hpp>

struct CallerFit {
    vorn::gumbel2::Function function;
    double a, b;
};

inline double caller_tail(double x, double a, double b) {
    return vorn::gumbel2::log_Q(x, a, b) + vorn::gumbel2::sf(x, a, b);
}

using Scalar3 = double (*)(double, double, double);

double other_log_Q(double x, double a, double b);
double other_ppf(double p, double a, double b);
// The addresses the second translation unit sees.
Scalar3 other_address_of_log_Q();
Scalar3 other_address_of_caller_tail();
CallerFit other_fit();

#endif  // VORN_TESTS_CPP_API_OTHER_H
