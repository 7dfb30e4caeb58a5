// The second translation unit of cpp_api_test.cpp: the header's functions
// compiled again in the same program.
#include "cpp_api_other.h"

double other_log_Q(double x, double a, double b) {
    return vorn::gumbel2::log_Q(x, a, b);
}

double other_ppf(double p, double a, double b) {
    return vorn::gumbel2::ppf(p, a, b);
}

Scalar3 other_address_of_log_Q() {
    return &vorn::gumbel2::log_Q;
}

Scalar3 other_address_of_caller_tail() {
    return &caller_tail;
}

CallerFit other_fit() {
    return {vorn::gumbel2::Function::sf, 2.0, 1.5};
}
