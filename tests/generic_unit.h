// The functions of <vorn/gumbel2.hpp> compiled for the generic
// floating-point unit (generic_unit.cpp), by their index in
// vorn_test::kFunctions3 (functions3.h).
#ifndef VORN_TESTS_GENERIC_UNIT_H
#define VORN_TESTS_GENERIC_UNIT_H

double generic_unit_function(int function, double x, double a, double b);

#endif  // VORN_TESTS_GENERIC_UNIT_H
