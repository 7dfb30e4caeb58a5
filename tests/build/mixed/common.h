// One function of the C++ API's scalar and array forms, compiled in each
// of two files with different instruction sets (mixed_instruction_sets.sh).
#ifndef VORN_TESTS_BUILD_MIXED_COMMON_H
#define VORN_TESTS_BUILD_MIXED_COMMON_H

double baseline_values();
double haswell_values();

#endif
