// The functions of cpp_api_other.cpp, the second translation unit of
// cpp_api_test.cpp.
#ifndef VORN_TESTS_CPP_API_OTHER_H
#define VORN_TESTS_CPP_API_OTHER_H

double other_log_Q(double x, double a, double b);
double other_ppf(double p, double a, double b);

#endif  // VORN_TESTS_CPP_API_OTHER_H
