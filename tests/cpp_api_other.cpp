// The second translation unit of cpp_api_test.cpp: the header's functions
// compiled again, with internal linkage, in the same program.
#include "cpp_api_other.h"

#include <vorn/gumbel2.hpp>

double other_log_Q(double x, double a, double b) {
    return vorn::gumbel2::log_Q(x, a, b);
}

double other_ppf(double p, double a, double b) {
    return vorn::gumbel2::ppf(p, a, b);
}
