/* Entry points of the C translation unit c_api.c. */
#ifndef VORN_TESTS_C_API_H
#define VORN_TESTS_C_API_H

#if defined(__cplusplus)
extern "C" {
#endif

double vorn_test_c_P(double x, double a, double b);
double vorn_test_c_Q(double x, double a, double b);
double vorn_test_c_P_through_pointer(double x, double a, double b);
double vorn_test_c_Q_through_pointer(double x, double a, double b);

#if defined(__cplusplus)
}
#endif

#endif
