// Compiled with -march=haswell (AVX2, FMA, BMI): the same headers' inline
// functions, which a processor without AVX must never run.
#include <vorn/extremes.hpp>
#include <vorn/gumbel2.hpp>

#include "common.h"

double haswell_values()
#include "values.inc"
